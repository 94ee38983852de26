#pragma once
// Ctrl+C and Ctrl+V typed on a page window in author mode (characters 3 and 22) become the menu
// commands 10617 "&Copia" and 10618 "&Incolla 0,0"; the last step of copying a placed picture,
// which refuses the pictures shown in a window of their own; and the switch that turns the page
// transition off.
#include <string>

#include "editing/copy.h"
#include "platform/gui/event.h"

namespace editing {

// The character clauses of the page window.
bool tasto_copia(Window w, const platform::Event& e);
bool tasto_incolla(Window w, const platform::Event& e);

// A picture of display mode "finestra", "panorama", "alto_basso" or "sinistra_destra"
// (compared exactly) is not copied: the note `fico` is shown and the clipboard keeps its text.
// Any other picture's `text` goes on the clipboard and the paste items are enabled.
Copia discrimina_img(const std::string& mode, const std::string& text);

// The note "Questo oggetto non si può copiare negli appunti".
void fico();

// No transition for the page: `animazione_sfondo`(1000, 1, 1) and `pagine_proibite`
// "proibite". Nothing is saved or drawn.
void costanzo();

}  // namespace editing
