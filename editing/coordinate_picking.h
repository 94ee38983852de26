#pragma once
// While a modeless authoring dialog waits for page positions (`voduru_zureduv1` holds its picking
// mode), a press on a page window writes the press position into the dialog's coordinate fields:
// the left button into its first pair, the right button into its second pair where it has one.
// The press is taken whether or not the fields could be written; nothing is saved or drawn.
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace editing {

// The page window's mouse-down clause for the eleven picking alternatives. False (the press goes
// on) for a mode and button without a dialog field pair, when the dialog is not recorded, and
// when its fields cannot be written.
bool scrivi_coordinate(platform::Window w, const platform::Event& e);

}  // namespace editing
