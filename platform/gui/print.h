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

}  // namespace platform
