#pragma once
// The reader's action interpreter: every action string of the reader program runs here. It is
// the shared interpreter's alternatives in the reader's order, with the reader's own keywords
// (text scrolling, web synchronisation, hypertext, result charts, "<auto>") and its variants of
// the window exits, "<destra>", "<inizia stream>", the numbered-page keywords, "<run>", the
// scored answer and the page links. A string that no alternative takes does nothing and shows
// nothing.
#include <string>

#include "platform/gui/gui_types.h"

namespace zureduv {

using platform::Window;

// Runs `azione` on `w`; always succeeds.
bool azione_ipertestuale(Window w, const std::string& azione);

}  // namespace zureduv
