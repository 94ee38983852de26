#pragma once
// Printing. No printer is set up on this platform, so a print goes to a PDF file: the one named
// by print_SetOutput, or "stampa.pdf" in the temporary folder. The picture is scaled to fit the
// page, keeping its proportions.
#include <string>

#include "platform/gui/gui_types.h"

namespace platform {

void print_SetOutput(const std::string& host_path);
// The file the next print goes to.
std::string print_Output();
void print_Picture(Picture p);
void print_Window(Window w);

// Prints `p` as one page of a job titled `title`, on the default printer when the system has one,
// else into the PDF file print_Output() names. The picture sits at the page's top-left corner at
// its size on the screen: each of its pixels covers the printer's dots per inch over the screen's
// dots per inch, across and down. Returns where the page went: the printer's name, or the PDF
// file. Raises RunError(kErrInvalidParameter) when the output cannot be written.
std::string print_PictureAtScreenSize(Picture p, const std::string& title);

}  // namespace platform
