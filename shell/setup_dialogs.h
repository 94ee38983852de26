#pragma once
// The set-up and composition dialogs that the task window opens ("Nuova pagina", the lesson and
// exercise wizards) until their owners build them: each a modal dialog with its title, through
// the modal seam, that changes nothing when it closes.
#include "shell/services.h"

namespace shell {

// "Nuova pagina", proposing the scratch page "temporanea.pag" of the current folder.
void dlg_new_Create(platform::Window parent);
// "Tipologia grafica della lezione" and "Scelta tipo esercizio".
void dlg_lezione_Create(platform::Window parent);
void dlg_eser1_Create(platform::Window parent);

// Puts the three in their slots of the table.
void install_setup_dialogs(Services& table);

}  // namespace shell
