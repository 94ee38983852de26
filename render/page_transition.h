#pragma once
// The reader's page transition: the page built off screen, painted into its window with the
// page's effect.
#include "platform/gui/gui_types.h"

namespace render {

// Paints `picture` (the page built off screen) into `client` of the window with the effect,
// grain and delay of the page's transition. The picture goes to the imaging calls directly, never
// through the user's clipboard. An error of the paint (a window gone meanwhile) is trapped.
void efx_paint_picture(platform::Window w, platform::Picture picture, const platform::Rct& client, int effect,
                       int grain, int delay);

}  // namespace render
