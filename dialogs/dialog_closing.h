#pragma once
// Closing an object dialog without saving: what its cancel button does.
#include <string>

#include "platform/gui/gui_types.h"
#include "shell/page_saving.h"

namespace dialogs {

using platform::Window;

// Forgets the modeless dialog (`finestra_modeless`) and the author's rectangle
// (`rettangolo_per_voduru`), puts the working defaults back, records `kind` as the last operation
// (`tipo_operazione`), puts the drawing defaults `defaults` in front, sets the author mode with
// the sub-mode "normale", destroys the dialog and repaints the whole page window, which reloads
// its unchanged page file. Nothing is saved.
void distruggi1(Window dialog, Window page_window, const std::string& kind, const shell::DrawingDefaults& defaults);

}  // namespace dialogs
