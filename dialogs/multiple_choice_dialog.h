#pragma once
// "Valutazione" (10140), the last step of a multiple-choice exercise: the title, the generic page
// name, the number of questions, the folder and the marks of the four answers. It opens on the
// program folder; "&Crea le pagine" with a number of at least 1 closes it, builds the exercise
// and opens its first page (any other number gets a note and the dialog stays open).
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

inline constexpr int kDlgValutazione = 10140;
inline constexpr int kMcTitolo = 10065, kMcNome = 10143, kMcNumero = 10142, kMcEsatta = 10117, kMcAssurda = 10147,
                     kMcPrimo = 10149, kMcSecondo = 10151, kMcDir = 10052;

void dlg_autocomposizione_esercizio_Create(platform::Window task);
bool dlg_autocomposizione_esercizio_eh(platform::Window dialog, const platform::Event& e);

}  // namespace dialogs
