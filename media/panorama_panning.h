#pragma once
// Panning a panorama: while the pending kind "realtà virtuale" is set on a page window, every tick
// of its pan timer moves the view (`immagine_panorama`) one step of the recorded direction and
// range (`direzione_e_range`) and draws it stretched over the window less its bottom 20 pixels.
// Horizontal steps wrap at the picture's ends (a panorama all round); vertical steps stop short
// of its top and bottom.
#include "platform/gui/gui_types.h"

namespace media {

using platform::Window;

// One step; false, with nothing drawn or changed, without a direction, without a panorama on the
// window and when a vertical step would reach the picture's edge.
bool realta_virtuale(Window w);

void install_panorama_panning();

}  // namespace media
