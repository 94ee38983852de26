#pragma once
// "Nuova pagina": every new page of the authoring program begins here. The author gives the
// page's size and, if wanted, another folder; "Crea" writes the one-line page "temporanea.pag"
// there, keeps its text as the page's snapshot (stringa_da_conservare1) and only then opens it,
// centred in the task window, with the project toolbar and the help line. A page file that cannot be written leaves the dialog open with a note, and nothing
// else changes.
#include <optional>
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

inline constexpr int kDlgNuovaPagina = 10568;
inline constexpr int kNuovaLarghezza = 10065, kNuovaAltezza = 10117, kNuovoNome = 10571, kNuovaDir = 10127;
inline constexpr const char* kNotaMisure = "Questi valori devono essere al massimo 800 x 600";
// The largest page, in pixels.
inline constexpr int kMaxWidth = 800, kMaxHeight = 600;

// A size field: a whole number with blanks allowed around it, from 1 to `most`.
std::optional<int> misura_pagina(const std::string& text, int most);

// "<folder>\temporanea.pag", without doubling the backslash of a drive's root.
std::string nome_provvisorio(const std::string& folder);

// The text of a new page of W x H: one background colour rectangle, then one line end.
std::string testo_nuova_pagina(int width, int height);

// Opens the dialog modally over the task window; returns when it has closed.
void dlg_new_Create(platform::Window task);
bool dlg_new_eh(platform::Window dialog, const platform::Event& e);

}  // namespace dialogs
