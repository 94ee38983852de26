#pragma once
// Stand-ins of the set-up dialogs until their owners fill the neighbours table: each opens a
// dialog with its title over the page, changes nothing on the page, and fails where the dialog
// would fail for want of the state fact it starts from.
#include <string>

#include "editing/neighbours.h"

namespace editing {

// A modal dialog titled `title` (through the modal seam); false without a fact `needed` of the
// state database when one is named.
Neighbours::Opener<> plain_dialog(std::string title, std::string needed = "");

// The modeless drag-frame dialog "Trascinamento" with the start position (10065, 10117), picture
// (10114), link (10116) and target position (10118, 10119) filled in. While it is open the page's
// clicks pick coordinates for it (`voduru_zureduv1` "trascinamento"); it is recorded in
// `finestra_modeless` and as the only `finestra_dialogo_trascinamento`. Closing it forgets both
// and puts the page's clicks back to "normale".
bool dlg_trascinamento_standin(Window parent, const std::string& x, const std::string& y, const std::string& picture,
                               const std::string& link, const std::string& target_x, const std::string& target_y);

}  // namespace editing
