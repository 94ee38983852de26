#pragma once
// F3: the page a window shows is printed as it stands on the screen, one sheet per press.
#include "platform/gui/gui_types.h"

namespace zureduv {

// Prints a picture of `w`'s client area as it shows, its child windows included, at its on-screen
// size on the default printer, job "Test di stampa...". Where the system has no printer the page
// goes into a new PDF file of the documents folder (platform/gui/print.h), and a note tells the
// reader the file's whole path. A print that fails is told by the error report.
void procedura_stampa(platform::Window w);

// Puts the print operation into the reader's services.
void install_page_printing();

}  // namespace zureduv
