#pragma once
// Animated buttons (`pulsanti_animati`: frame file, left, top, link, dialog setting): a sequence
// of frames shown at a fixed place. Author mode shows frame 1 and registers the object as
// "pulsanti animati". Reader mode shows, on every tick of the animation timer, the next frame of
// each button: the page's tick counter N shows frame (N - 1) mod K + 1 of a button with K frames,
// so each button cycles through all its own frames. The button is registered as a picture button
// whose press runs its link; its entry is replaced on each tick, never added again.
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"

namespace media {

using platform::Window;

// Draws the buttons in list order. Fails at the first button whose frame file cannot be read
// (reported to the error sink; the buttons before it stay drawn) and, in author mode, at one
// whose frame 1 cannot be shown. In reader mode a button whose frame cannot be shown is skipped.
bool disegna_pulsanti_animati(Window w, const std::vector<pagedb::PulsantiAnimati>& buttons, int);

}  // namespace media
