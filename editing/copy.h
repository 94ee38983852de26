#pragma once
// Copying the selected object to the clipboard as its clipboard text (command 10617, Ctrl+C),
// and cutting it (10613, Ctrl+X). Nine kinds can be copied. Copying changes nothing on the page:
// it neither saves nor drops the selection, so a cut copies first and then deletes the object it
// copied. Only the selection of the window that receives the command is copied.
#include <optional>

#include "editing/selection_state.h"
#include "pagedb/clipboard_text.h"
#include "platform/gui/event.h"

namespace editing {

// The object that a selection of one of the nine kinds stands for; nothing for another kind or
// fields that do not read as the kind's record.
std::optional<pagedb::OggettoAppunti> oggetto_da_copiare(const Oggetto& selected);

// What a copy of the selection of `w` did.
enum class Copia { niente, rifiutata, copiata };
Copia copia_selezione(Window w);

// The page window's clauses: 10617 "&Copia" and, in author mode, 10613 "Taglia". A cut that
// copied the object deletes it (command 10614 sent to the window); one that copied nothing
// leaves the page as it was. Both cut paths grey 10613, 10617 and 10614, and leave the paste
// items 10618 and 10619 enabled while the clipboard holds a page object.
bool copia(Window w, const platform::Event& e);
bool taglia(Window w, const platform::Event& e);

}  // namespace editing
