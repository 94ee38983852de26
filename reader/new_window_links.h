#pragma once
// Page links that open a page in a new window inside the window they run on, at a rectangle
// written after the page name ("<page>.pag L T R B"): '*' a framed pop-up ("tabella"), '+' a
// frameless pop-up ("niente"), '&' a moving window ("move"), and a plain name with a rectangle a
// framed pop-up that first clears the page content of the window it runs on. The page in that
// window stays shown; a new pop-up replaces the one open before. No link shows a message: a page
// that is not found or a rectangle that does not read makes it not apply.
#include <string>

#include "platform/gui/gui_types.h"

namespace reader {

using platform::Window;

bool collegamento_popup(Window w, const std::string& action);            // '*'
bool collegamento_popup_senza_bordo(Window w, const std::string& action); // '+'
bool collegamento_mobile(Window w, const std::string& action);          // '&'
bool collegamento_semplice(Window w, const std::string& action);        // "<page>.pag L T R B"

// Puts the four cases into the interpreter's table.
void install_new_window_links();

}  // namespace reader
