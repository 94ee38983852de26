#pragma once
// Opening a 3-D shape for editing: the shapes dialog takes its settings from the shape facts
// (`c_forme`, `pari_passo`, `default_per_forme`, `idc_selezionato_ora`), which are first made to
// describe the shape, with its names read from the shape catalogue "forme.lst".
#include "editing/selection_state.h"

namespace editing {

// False when the entry holds no shape, a style number has no name, or the catalogue cannot be
// read or lacks the shape's number.
bool apri_forma(Window w, const Oggetto& o);

}  // namespace editing
