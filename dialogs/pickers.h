#pragma once
// The pickers that the property dialogs open over themselves and that write their result straight
// into the dialog that opened them: the effects picker "Effetti", the pop-up text dialog "Testo"
// and the clip-art picker "ClipArt". They belong to the set-up dialogs; each slot starts as a
// stand-in that opens nothing and is filled by the pickers' own install.
#include <functional>

#include "platform/gui/gui_types.h"

namespace dialogs {

struct Selettori {
    // Writes the chosen effect into the opener: by `arrivo_da` "pulsante" into combo 10390 ("% 10 1")
    // and fields 10377-10379, by "immagini" into fields 10557, 10565 and 10566.
    std::function<void(platform::Window opener)> dlg_effetti_Create;
    // Writes the composed pop-up text into field 10395 of the opener.
    std::function<void(platform::Window opener)> dlg_testo_da_azione_create;
    // Writes the chosen clip-art file into field 10370 of the opener and shows it in its preview.
    std::function<void(platform::Window opener)> dlg_clipart_Create;
};

Selettori& selettori();

}  // namespace dialogs
