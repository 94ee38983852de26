#pragma once
// The page window's commands that open a dialog: the drag-frame dialog for a new drag item
// (10671), the sound (10638), text-style (10621), drawing set-up (10656), animation (10661) and
// page multiplication (10651) dialogs, and the set-up of a timed picture series (10648), timed
// page series (10649) or key-driven page series (10650), of which a page holds at most one.
// The dialogs themselves are neighbours (neighbours.h), each with the page window as parent.
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace editing {

using platform::Window;

bool trascinamento(Window w, const platform::Event& e);
// "Suono" first closes an open in-place text box, whose text it does not take: the text the box
// was opened over stays on the page as it was.
bool suono(Window w, const platform::Event& e);
// "Configura Font" (10621, author mode only), "Setup disegni" (10656), "Crea animazioni" (10661),
// "Marca AVI" (10665, greyed in the menu: it comes only by its number) and "Moltiplica pagina"
// (10651). False for a dialog that no library has put in its slot.
bool apri_dialogo(Window w, const platform::Event& e);
// 10648, 10649 and 10650. The page file is only read: its attributes stay as they are.
bool serie_temporizzate(Window w, const platform::Event& e);

}  // namespace editing
