#pragma once
// Giving a page object a new rectangle in the page database. The object is given as the
// selection holds it (kind, three strings, its rectangle, string list and font, as its drawing
// code registered it); its page record is rebuilt from those fields, found in its kind's list
// and put back in front of the list with the new rectangle. The marked sound stream, the page
// timer and the two parts of the page-advance bar rewrite their own fact instead; a table
// replaces only its own record. Nothing is saved or drawn.
#include <optional>

#include "editing/selection_state.h"
#include "pagedb/page_objects.h"

namespace editing {

// False, changing nothing, for a kind that cannot be moved ("coordinate colore",
// "toolbar-automatico", ...), for fields that do not read as the kind's record, and when the
// page holds no such record.
bool cancella_ripristina(const Oggetto& object, const Rct& new_rect);

// The simple text that a "testo semplice" entry stands for; nothing when its fields do not read so.
std::optional<pagedb::TestoSem> testo_del_registro(const Oggetto& o);

}  // namespace editing
