#pragma once
// Default processing of dialog windows: an OK (control 1) or Cancel (control 2) that the
// handler does not take closes the dialog. Internal to the layer.
#include "platform/gui/event.h"

namespace platform {

void dialog_default(Window w, const Event& e);

}  // namespace platform
