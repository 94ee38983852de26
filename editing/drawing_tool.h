#pragma once
// A drawing made with a drawing tool over the band: an `oggetto_g` with the tool's name, the
// drawing defaults (fill, pen width, the two colours) and the band as its rectangle, put in front
// of the page's drawings; the page is saved and the band's area repainted.
#include <string>

#include "platform/gui/gui_types.h"

namespace editing {

// `rest` is one blank and the tool name. False when it does not begin with a blank, or without a
// band or drawing defaults.
bool metti_disegno(platform::Window w, const std::string& rest);

}  // namespace editing
