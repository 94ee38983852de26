#pragma once
// Delete (command 10614, Ctrl+Canc) of the selected object: the object leaves its kind's record
// list (or, for the page timer, the voice stream, the automatic toolbar and the page-advance bar,
// its whole fact), the page is saved with an undo snapshot and the place where it stood is
// repainted. The hot spots of a picture sub-window or a panorama are deleted only in their
// marking mode, whatever window their selection names; every other kind only from the page
// window that holds the selection. A selection that no longer matches the page changes nothing.
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace editing {

bool elimina(platform::Window w, const platform::Event& e);

}  // namespace editing
