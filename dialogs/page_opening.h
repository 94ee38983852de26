#pragma once
// The common end of the new page dialog and of composed lessons and exercises: a page file
// already written is opened in a new main page window centred in the task window, over a reset
// page state, with the project toolbar and the help line on the task window.
#include <string>

#include "platform/gui/gui_types.h"

namespace dialogs {

// Resets the page content, gives the task window the project toolbar and the help line, and opens
// `file` in a main page window of width x height centred in the task window's client area (it may
// start at negative coordinates). The two tool windows are recorded as not shown and the child
// windows of the previous page are forgotten. False when the window cannot be made.
bool apri_pagina_nuova(platform::Window task, const std::string& file, int width, int height);

// The same for page 1 of a composition (640 x 480), after its text, read from disk, became the
// page kept for the change test (`stringa_da_conservare1`) and the author mode was set with the
// sub-mode "normale". False, with nothing opened, when the file cannot be read.
bool apri_prima_pagina(platform::Window task, const std::string& file);

}  // namespace dialogs
