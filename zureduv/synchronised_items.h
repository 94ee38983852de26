#pragma once
// The items a voice stream or a video shows as it plays (its marks): the reader shows them with
// the shared step, telling a page from a picture by ".pag" exactly as written, so an item named
// with ".PAG" in capitals is taken for a picture.
#include <string>

#include "platform/gui/gui_types.h"

namespace zureduv {

using platform::Window;

// A page item (".pag" as written) in the stream's zone window; any other item a picture at
// (x, y), registered as a zone whose click runs `action`.
bool produci(Window w, const std::string& item, int x, int y, const std::string& text, const std::string& action);

}  // namespace zureduv
