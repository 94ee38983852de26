#pragma once
// The set-up dialogs that the background and transition commands open: "Gradient" (the gradient
// text of a page background), "Risorse" (a background picture of the program's "sfondi" folder)
// and "Transizione" (the page transition). Each is modal over the page window.
#include <string>

#include "dialogs/dialog_closing.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kDlgGradient = 10309, kDlgRisorse = 10228, kDlgTransizione = 10027;

inline constexpr const char* kNoteListaMovimenti =
    "Per attivare il dialogo occorre il file 'lista_movimento_testo.lst'  e non riesco a trovarlo.";
inline constexpr const char* kNoteGradientIncompleto = kNoteDatiNonCompleti;

// Reads "gradiente.lst" of the program folder and runs the dialog with the linear gradients'
// names; its OK leaves `risultato_gradient` "C1 C2 Style Granularity" (the colours of
// `colori_gradient_def`). False, opening nothing, when the list cannot be read.
bool dlg_gradient_Create(Window page);

// Lists the pictures of the program folder's "sfondi" folder that the imaging layer loads, the
// chosen one shown in the "custom5" preview; OK makes it the only background of the active first
// page window and saves it. `folder` is not read.
void dlg_risorse_Create(Window page, const std::string& folder);

// Opens the transition dialog with the effect numbered `effect` of "lista_movimento_testo.lst"
// and the delay and step texts; its "&Applica" stores `animazione_sfondo` and saves the page.
// Without the list: a note, and true. False, opening nothing, when `effect` is not a whole
// number or no entry has it.
bool dlg_transizione_Create(Window page, const std::string& effect, const std::string& delay, const std::string& step);

}  // namespace dialogs
