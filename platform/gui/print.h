#pragma once
// Printing. A print goes to the system's default printer. Where the system has none it goes into
// a PDF file of its own in the folder where the user keeps documents (print_Folder): the first
// free name of "stampa_1.pdf", "stampa_2.pdf", ..., created exclusively, so that each print makes
// a new file and a name that exists (a file, or a link planted there) is passed over, never
// written through.
#include <string>

#include "platform/gui/gui_types.h"

namespace platform {

// The folder of the PDF files, as a host path: the desktop's documents folder when it exists,
// else the user's home folder; never the program folder, where the course may stand on a medium
// that cannot be written and that is not the user's.
std::string print_Folder();

// Where a print went: the printer's name, or the PDF file's host path.
struct Printed {
    bool to_file = false;
    std::string where;
};

// The picture scaled to fit an A4 page, keeping its proportions, in a new PDF file; gives the
// file's host path.
std::string print_Picture(Picture p);
std::string print_Window(Window w);

// Prints `p` as one page of a job titled `title`, on the default printer when the system has one,
// else into a new PDF file. The picture sits at the page's top-left corner at its size on the
// screen: each of its pixels covers the printer's dots per inch over the screen's dots per inch,
// across and down. Raises RunError(kErrInvalidParameter) when the output cannot be written; a PDF
// file that could not be written whole is removed.
Printed print_PictureAtScreenSize(Picture p, const std::string& title);

}  // namespace platform
