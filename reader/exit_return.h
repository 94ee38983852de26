#pragma once
// The window exit and return keywords: each closes a child, toolbar or main window and puts the
// page state back so that the page left behind, or the page loaded next, starts clean.
// "<uscita dalla finestra figlia>", "<uscita dalla finestra principale>", "<ritorno alla domanda>",
// "<ritorno alla finestra principale>", "<INT-uscita da figlia>", "<uscita dalla finestra>",
// "<uscita dalla finestra_mci>", "<uscita dal toolbar>", "<elimina link>", "<elimina link 2>".
#include <string>

#include "platform/gui/gui_types.h"

namespace reader {

using platform::Window;

// Runs the keyword's steps on `w`. False when `keyword` is none of them, or a step found no
// window to act on or could not destroy one; the steps before it stay done. Every window is
// destroyed under an error trap.
bool uscita(Window w, const std::string& keyword);

}  // namespace reader
