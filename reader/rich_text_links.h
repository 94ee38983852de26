#pragma once
// Links inside the rich-text boxes of a page. A reader's click on a link phrase reaches the page
// window as the native message 2726; the page window asks the box for the link's code at the
// caret and runs it: another rich-text document in the same box, a wave sound, the box's next,
// previous or first page, or a page link through the action interpreter on the main page window.
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace reader {

using platform::Window;

// Runs the link code `link` of the box `control`, compared and used in lower case: a name holding
// ".rtf" or ".sse" is loaded into the box, one holding ".wav" played; "pagina successiva",
// "pagina precedente" and "indice" turn the box to the page after, before or to page 0 (the page
// shown is the number in the box's window text, kept in `pagina_ipertesto_te` too, and a turn
// allows the next scored answer); a name holding ".pag" runs on the main page window. False when
// no case applies, for "pagina precedente" on page 0, and when the window text is no number.
bool scegli_azione_per_BUF(Window control, const std::string& link);

// The page window's native-message case, reader mode only: message 2726 from a rich-text box (its
// window in lparam) runs the code of the link at the box's caret, through the program's own step
// (`shell::program().scegli_azione_per_BUF`) when it has one. True when it took the message.
bool messaggio_collegamento_rtf(Window w, const platform::Event& e);

// Adds the native-message case to the page window's handler.
void install_rich_text_links();

}  // namespace reader
