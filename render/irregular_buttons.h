#pragma once
// The hit test of irregular picture buttons. A button whose Up action is "<pulsante irregolare>"
// is hit only where its picture is not white: white pixels are the background that the button
// painting leaves out.
#include <string>

#include "platform/gui/gui_types.h"

namespace render {

// The colour of the button picture `picture_file` at `point` (relative to the top-left corner of
// the button rectangle), the picture drawn at its natural size into a hidden off-screen picture
// window. Only when `marker` is exactly "<pulsante irregolare>" and the file's extension (from its
// last dot, compared exactly) is not ".ani"; otherwise, and when the picture cannot be loaded or
// the off-screen window cannot be made, 255, which callers take as a hit. The bitmap becomes a
// picture directly: the user's clipboard is left alone.
platform::Colour crea_finestra_nascosta(const std::string& picture_file, platform::Pnt point, const std::string& marker);

inline constexpr platform::Colour kColoreMancato = 16777215;  // white: the pointer is off the button

}  // namespace render
