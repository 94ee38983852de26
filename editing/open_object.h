#pragma once
// Opening an existing object for editing (the author's double-click): the property dialog of its
// kind, filled with the object's values and set to replace the selected object
// (`avi_condizione` "aggiorna"), or the in-place text box for a simple text. An object whose file
// cannot be found is opened all the same, after a note, with its file name as it stands.
#include "editing/selection_state.h"

namespace editing {

// Opens the editing of `o` on page window `w`. A drawing opens nothing and succeeds. False when
// nothing can be opened, so that an older object under the pointer can be tried.
bool avanti_ancora(Window w, const Oggetto& o);
// Opens the editor of `o`'s kind; false for a kind without one or fields that do not fit.
bool costruisci_dialogo(Window w, const Oggetto& o);
// The picture dialog, only for one of the 13 display modes it knows.
bool diverso_modal(Window w, const std::string& file, const std::string& mode, const std::string& effect);

}  // namespace editing
