#pragma once
// Simple texts: the page's `testo_semplice` list drawn by the page rebuild, each text registered
// in `struttura_unica` (see text_records.h). In reader
// mode a page plays its texts' movements and sounds once, at its first drawing after a page
// change; later repaints draw the texts still, without sound and without registering them again.
#include <string>
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"

namespace text_controls {

using platform::Window;

// Draws the texts on the page window, in list order. Author mode: each text is registered (the
// window's earlier text records replaced; records that are already what the pass would make are
// kept as they stand) and drawn still, and `evita_update` becomes "no".
// Reader mode with `evita_update` not "si": each text is registered, its sound played and its
// first drawing made, and `evita_update` becomes "si". Reader mode with "si", or the off-screen
// picture window of a page transition: each text is drawn again still, nothing registered (unless
// the program's `text_rules()` register every walk) or played, `evita_update` left alone. With the
// program's quiet fallback, a reader-mode first drawing that fails is made by the quiet writer. False, at the text where it happens (those before it stay
// drawn), for a text of another page, an invalid style string or a writer that fails; false
// with nothing drawn in any other mode.
bool disegna_il_testo_semplice(Window w, const std::string& page_name, const std::vector<pagedb::TestoSemP>& texts);

// Plays the sound part of a movement-and-sound field (after its first ";"), if any.
void esegui_suono_se_presente(const std::string& field);
// Plays "Macchina da scrivere", "Macchina fotografica" and "Laser" from the program folder's
// "dattilo.wav", "foto.wav" and "laser.wav"; any other name as a file path. Never waits.
void esegui_ora_suono(const std::string& sound);

}  // namespace text_controls
