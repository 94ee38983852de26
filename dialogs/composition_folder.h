#pragma once
// The folder the lesson and exercise wizards write their pages to (`nuova_dir`, with its closing
// backslash). A wizard starts on the folder the author works in (the open page's folder, else the
// folder of the page opened last, else the folder the program was started in); "Cambia DIR",
// starting there, chooses another. The program folder, whose
// templates and pictures the wizards read, is never written. The current folder is left alone
// until the pages are written, so a cancelled wizard leaves it as it found it.
#include <string>

namespace dialogs {

// Records the folder the author works in as the wizard's folder; called as a wizard opens.
void imposta_cartella_di_lavoro();

// The wizard's folder: the one recorded, else the folder the author works in.
std::string cartella_composizione();

// "Cambia DIR": the folder dialog titled `title` starts in the wizard's folder; the existing folder
// chosen becomes the wizard's folder. A cancelled dialog or a folder that does not exist changes
// nothing.
bool cambia_cartella_composizione(const std::string& title);

// The wizard's folder becomes the current folder, as opening a page there would make it; called
// when the pages are written. A folder that cannot be made current leaves the current one.
void entra_nella_cartella_composizione();

}  // namespace dialogs
