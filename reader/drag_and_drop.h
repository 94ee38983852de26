#pragma once
// The reader's mouse handling of a drag-and-drop exercise (items `azione_drop` of the page
// window, painted by the page build). A left press on an item not yet placed picks it up: `mouse`
// becomes "premuto", the press offset is kept and the task window's title names the held item's
// picture. Each pointer move then puts back the background saved by the move before
// (`tutto_pic1`), saves what lies under the item's new place and paints a copy of the item there
// (white transparent). The release drops the item: `verifica` places it on its target or sends
// it back. A move with no item held ends a hold that lost its release.
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace reader {

using platform::Window;

bool preso_l_oggetto(Window w, const platform::Event& e);
bool trascinato_l_oggetto(Window w, const platform::Event& e);
bool nessun_oggetto_tenuto(Window w, const platform::Event& e);
bool lasciato_l_oggetto(Window w, const platform::Event& e);

}  // namespace reader
