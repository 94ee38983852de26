#pragma once
// The end of the off-screen picture of a page update that turns out to have no transition.
#include "platform/gui/gui_types.h"

namespace render {

using platform::Window;

// A page rebuilt into the picture recording `recording` that holds no `animazione_sfondo`:
// the recording is closed and its picture destroyed. With a transition fact (any values) the
// recording stays open.
void eventuale_chiusura_pict_open(Window recording);

}  // namespace render
