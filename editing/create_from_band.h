#pragma once
// What a released rubber band becomes, by the insertion mode `tipo_operazione`: nothing (the
// band is wiped), a drawing ("disegni" and a tool name), the selected object's new rectangle
// ("stretch"), an in-place text box ("testo semplice"), or the property dialog of a new object of
// the mode's kind, which takes the band (`rettangolo_per_voduru`) as the object's rectangle.
#include <string>

#include "platform/gui/gui_types.h"

namespace editing {

using platform::Window;

// False when the mode makes nothing of the band (or no band is stored), so that the release is
// left unhandled.
bool diversifica(Window w, const std::string& mode);
// Opens the creation dialog of `mode`, or the text box for "testo semplice"; false for a mode it
// does not know.
bool lancia_il_dialogo_relativo(Window w, const std::string& mode);
// The guard of the sequence commands: a page whose text holds a sequence object (an image, page
// or key-driven page stream) gets the note "Non è possibile introdurre l'oggetto"; otherwise the
// set-up dialog of `kind` ("img_timer", "pagine_timer", "pagine_readchar") opens. False for
// another kind.
bool eventuale_proibizione(Window w, const std::string& page_text, const std::string& kind);

}  // namespace editing
