#pragma once
// The gradient text of a background entry: "start end style steps", four numbers separated by
// blanks. A background entry whose text is not a gradient text names a picture file.
#include <optional>
#include <string_view>

#include "platform/gui/gui_types.h"

namespace render {

struct GradientText {
    platform::Colour start = 0;
    platform::Colour end = 0;
    int style = 0;
    int steps = 0;
};

// Reads a gradient text. The first three fields are tokens taken from the front of the text
// (blanks between them skipped): a number is one token, a name (a letter followed by letters,
// digits or underscores) is one token, any other character is a token by itself. The colours are
// read as real numbers and truncated to whole ones; the style is a whole number; the steps are the
// whole rest of the text, a whole number with blanks around it allowed. Nothing when any of the
// four is not such a number, so a picture path such as "C:\sfondi\prato.bmp" is never a gradient.
std::optional<GradientText> leggi_gradiente(std::string_view text);

}  // namespace render
