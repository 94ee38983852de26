#pragma once
// Moving a placed picture to its place before it is painted, along one of the paths "spirale",
// "D-S" (from the right), "S-D" (from the left), "A-B" (from the top) and "B-A" (from the bottom).
#include <string>

#include "platform/gui/gui_types.h"
#include "platform/imaging/bitmap.h"
#include "platform/imaging/device_context.h"

namespace render {

// In author mode, and in reader mode once `evita_update_bmp` is "si", succeeds at once. In reader
// mode with "no", shows the picture at steps 1 to 10 of the path from the client area's edge to
// `target` (step 11 would be the target itself, which the caller paints): each step saves the
// window area under the picture, paints the picture there with white transparent, waits 3 ms on
// the layer's clock and puts the saved area back. Fails in the map-marking modes. `step` is the
// first step (the program passes 1). The bitmap stays with the caller.
bool anima_figura(const std::string& movement, int step, platform::Window w, platform::Hdc dc,
                  const platform::Rct& picture, const platform::Rct& client, const platform::Rct& target,
                  const platform::BitmapHandle& bitmap);

}  // namespace render
