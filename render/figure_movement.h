#pragma once
// Moving a placed picture to its place before it is painted, along one of the paths "spirale",
// "D-S" (from the right), "S-D" (from the left), "A-B" (a band down from the top) and "B-A" (a
// band up from the bottom): the picture is flashed at ten positions, each shown for 30 ms and
// wiped again, and the caller then paints it at its place.
#include <functional>
#include <optional>
#include <string>

#include "platform/gui/gui_types.h"
#include "platform/imaging/bitmap.h"
#include "platform/imaging/device_context.h"

namespace render {

// Where a movement shows the picture at step `step` (1 to 10) in a window of client rectangle
// `client`, for the picture's place `target`; nothing for another step or movement. The step
// tables are the text movements' (their owner fills this); the stand-in knows no movement.
using FigureStep = std::function<std::optional<platform::Rct>(const std::string& movement, int step,
                                                              const platform::Rct& client, const platform::Rct& target)>;
FigureStep& figure_step();

// In author mode, and in reader mode with `evita_update_bmp` "si", succeeds at once. In reader
// mode with "no", shows the picture at steps `step` to 10: each step saves the window area of the
// step, paints the bitmap's `picture` part there (stretched to it, white transparent), waits 30 ms
// on the layer's clock and puts the saved area back. Fails for a movement without steps and, in
// reader mode, when `evita_update_bmp` holds neither word. The bitmap stays with the caller.
bool anima_figura(const std::string& movement, int step, platform::Window w, platform::Hdc dc,
                  const platform::Rct& picture, const platform::Rct& client, const platform::Rct& target,
                  const platform::BitmapHandle& bitmap);

}  // namespace render
