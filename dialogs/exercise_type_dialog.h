#pragma once
// The first dialog of the exercise wizard, "Scelta tipo esercizio": the author picks the kind of
// exercise. It opens with "Scelta multipla" chosen and recorded in `selezionato_ora`.
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

inline constexpr int kDlgEser1 = 10100;

// Records "Scelta multipla" as the chosen kind and runs the modal dialog over `parent`.
void dlg_eser1_Create(platform::Window parent);
// A click on a kind records it in `selezionato_ora`; "&Avanti" and "&Cancella" close the dialog.
bool dlg_eser1_eh(platform::Window dialog, const platform::Event& e);

}  // namespace dialogs
