#pragma once
// Painting a picture file at its own size with its top-left corner at a point, as streams and
// voice-stream marks show their pictures.
#include <optional>
#include <string>

#include "platform/gui/gui_types.h"

namespace media {

// Paints the picture file `found` (a resolved name) at (x, y) with the transition `effect`,
// `grain` and `delay`; gives the rectangle it covers. Nothing, and nothing painted, when the file
// cannot be loaded.
std::optional<platform::Rct> paint_picture(platform::Window w, const std::string& found, int x, int y, int effect,
                                           int grain, int delay);

}  // namespace media
