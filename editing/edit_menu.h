#pragma once
// The Edit items of a page window's menu kept in step with the selection: 10613 "Taglia",
// 10614 "Elimina", 10617 "&Copia", 10618 "&Incolla 0,0" and 10619 "Incolla e tieni posizione".
#include "platform/gui/gui_types.h"

namespace editing {

inline constexpr int kCmdTaglia = 10613, kCmdElimina = 10614, kCmdCopia = 10617, kCmdIncolla = 10618,
                     kCmdIncollaPosizione = 10619, kCmdFont = 10620, kCmdConfiguraFont = 10621;

// An object is selected: enables 10614, 10613 and 10617 of the window's menu.
void attiva_oggetti(platform::Window w);
// An object was copied: greys 10617 and enables 10619 and 10618 of the main page window's menu
// (`finestra_prima_a`). False, changing nothing, without a main page window.
bool att();
// A press outside every object: greys 10617, 10614 and 10613 of the window's menu.
void grigia_modifica(platform::Window w);

}  // namespace editing
