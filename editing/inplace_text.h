#pragma once
// Typing a simple text straight on the page. A text box (an editor child of the page window)
// opens over the band in the insertion mode "testo semplice", or over an existing text that the
// author double-clicked. The next left press on the page outside the box commits it: its text
// becomes a `testo_sem` in front of the page's list (an existing text is replaced by it only
// then), and the page is saved and repainted. A box that goes without a commit changes nothing
// on the page: the text it was opened over stays.
//
// `presente_il_testo_semplice` "vero" and `finestra_di_edit_testo_semplice` (state) describe the
// open box; both go with the box, whatever closes it. `avi_condizione` tells a new text ("nuovo")
// from the edit of the selected one ("aggiorna").
#include "editing/selection_state.h"
#include "platform/gui/event.h"

namespace editing {

// Opens an empty box over the band `rettangolo_per_voduru` with the drawing defaults' font.
// False without a band or without drawing defaults.
bool apri_testo_nuovo(Window page);
// Opens the box over the simple text `o` (a registry entry of kind "testo semplice"), with its
// text, font and settings; `o` becomes the selection that the commit replaces. False when the
// entry holds no simple text.
bool apri_testo_esistente(Window page, const Oggetto& o);

// The page window's press clauses while a box is open: the left press commits, the right press
// is swallowed.
bool conferma_testo(Window page, const platform::Event& e);
bool testo_destro(Window page, const platform::Event& e);

// Destroys the open box, if any, without a commit: the text it was opened over stays unchanged.
void close_text_box();

// The box's own handler.
platform::Handler edit_eh();

}  // namespace editing
