#pragma once
// The redraw of a linked page's image maps and absolute pictures in a window.
#include <string>

#include "platform/gui/gui_types.h"

namespace media {

// Nothing for an empty name. Otherwise reads the page file into the page database (a read error is
// trapped: what was read before it stays) and draws, in the window, the image maps of its
// `coordinate` list, the panorama maps of its `coordinate_vr` list and its absolute pictures
// (`immagini_assolute`, tagged with the window's title). Always succeeds.
void esegui_link(platform::Window w, const std::string& page_file);

}  // namespace media
