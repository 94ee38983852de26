/*
 * Turns leftover e_control events 1 and 2 into win_Destroy, ignoring windows of non-dialog types.
 */
#include "platform/gui/dialog_defaults.h"

#include "platform/gui/window.h"

namespace platform {

void dialog_default(Window w, const Event& e) {
    const int type = win_GetType(w);
    if (type != w_ModalDialog && type != w_ModelessDialog) return;
    // Destroying comes last because w must not be used afterwards.
    if (e.kind == e_control && (e.id == 1 || e.id == 2)) win_Destroy(w);
}

}  // namespace platform
