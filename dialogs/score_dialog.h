#pragma once
// The modal dialog "voto": the author gives a scored link (score, target page, message) to a
// picture button or to the true or false answer of a form control. The link text goes to the
// top of the parent dialog's action list, selected.
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

inline constexpr int kDlgVoto = 10209;

using platform::Window;

inline constexpr const char* kNoteMessaggioVero = "Devi inserire il messaggio per la risposta vera";
inline constexpr const char* kNoteMancaVero = "Manca il collegamento della risposta vera: crealo prima di quello della falsa";
inline constexpr const char* kNoteSenzaLista = "Da qui non posso inserire il collegamento con punteggio";

// Opens the dialog over `parent` (the picture-button or the form-control dialog) and returns
// when it is gone.
void dlg_voto_create(Window parent);
bool dlg_voto_eh(Window dialog, const platform::Event& e);

}  // namespace dialogs
