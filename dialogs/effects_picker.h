#pragma once
// The effects picker 10231 "Effetti" over the picture-button or the image dialog: the animated
// effects of the program's "listacompleta.lst" (`effetto_animato_c`(Group, Name, Code), read
// afresh at every opening), by group and name. "&OK" writes the chosen effect's code into the
// dialog that opened it, as `arrivo_da` names it: "pulsante" puts "Code 10 1" at the top of the
// "Grafica" box 10390, selected, and Code, 10 and 1 into 10377 to 10379; "immagini" puts Code, 15
// and 4 into 10557, 10565 and 10566. With no effect chosen nothing is written.
#include <string>
#include <vector>

#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kDlgEffetti = 10231, kEffettiGruppi = 10232, kEffettiNomi = 10233;

// The fourteen groups in list order; a group's key is its name in lower case.
const std::vector<std::string>& gruppi_di_effetti();
// The names of the group's entries in list order.
std::vector<std::string> effetti_del_gruppo(const std::string& group);

// Reads the list and opens the picker over `opener`; false, opening nothing, when the list cannot
// be read.
bool dlg_effetti_Create(Window opener);

}  // namespace dialogs
