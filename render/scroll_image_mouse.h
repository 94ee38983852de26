#pragma once
// The reader's mouse over a picture sub-window: its hot spots (`coordinate_immagini_intere`, in
// picture coordinates) show their look while the pointer is over them and run their link on a
// click. One look flag, `prima_volta_delle_immagini`, serves every such window: "prima volta"
// while no look is drawn, "seconda volta" while one is. `coordinate_immagini_intere_visitate`
// keeps the spot last found under the pointer while a look was drawn; the picture is painted
// again once the pointer has left that spot.
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace render {

// A reader's pointer move over the window: draws the look of the spot entered, records the spot
// under the pointer, or repaints the picture when the pointer has left the recorded spot. Not
// taken in other modes, nor when none of these applies.
bool movimento_sulle_immagini(platform::Window w, const platform::Event& e);

// A reader's release over the window: the window is disabled and the link of the newest spot
// under the pointer runs on the page window; when it fails the next spot's link is tried. When no
// link succeeded the window is enabled again. Not taken when no link succeeded.
bool clic_sulle_immagini(platform::Window w, const platform::Event& e);

// The window's spots and its visited record are removed when it is destroyed; never taken.
bool dimentica_le_coordinate(platform::Window w, const platform::Event& e);

}  // namespace render
