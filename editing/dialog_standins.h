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

}  // namespace editing
