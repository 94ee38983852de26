#pragma once
// The set-up and composition dialogs that the task window opens ("Nuova pagina", the lesson and
// exercise wizards) until their owners build them: each a modal dialog with its title, through
// the modal seam, that changes nothing when it closes.
#include <string>

#include "platform/gui/resources.h"
#include "shell/services.h"

namespace shell {

// "Nuova pagina", proposing the scratch page "temporanea.pag" of the current folder.
void dlg_new_Create(platform::Window parent);
// "Tipologia grafica della lezione" and "Scelta tipo esercizio".
void dlg_lezione_Create(platform::Window parent);
void dlg_eser1_Create(platform::Window parent);

// A control of a dialog description.
platform::ControlDesc control_desc(int id, int kind, platform::Rct rect, std::string text);

// A modal dialog over `parent` with its title, one line of text and an OK button that closes it:
// the stand-in of a set-up dialog whose owner has not come yet.
void open_plain_dialog(platform::Window parent, const std::string& title, const std::string& text);

// Puts the three in their slots of the table.
void install_setup_dialogs(Services& table);

}  // namespace shell
