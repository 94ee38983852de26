#pragma once
// The descriptions of the dialogs this library opens (link, score, exercise type, gradient,
// resources, transition), registered with the window layer by their resource numbers.
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kDlgLink = 10172, kDlgVoto = 10209, kDlgEser1 = 10100, kDlgGradient = 10309,
                     kDlgRisorse = 10228, kDlgTransizione = 10027;

// Registers every description of this library (again, replacing what is there).
void register_dialog_resources();

// Creates the dialog of resource `id` over `parent` with `handler`, registering the descriptions
// first when the layer does not know the resource yet. A modal dialog returns when it is gone.
Window open_dialog(int type, int id, Window parent, platform::Handler handler);

}  // namespace dialogs
