#pragma once
// The arrow keys in author mode move the selected object of the page window by one pixel. Each
// press is one saved edit with its undo snapshot; the moved object stays the selection (without
// a marking) and its new rectangle is shown on the help line, so the next press moves it again.
#include "editing/selection_state.h"
#include "platform/gui/event.h"

namespace editing {

// Gives the selected object `selected` of `w` the rectangle `new_rect`, saves and repaints the
// page, selects the object again at its new place and shows the rectangle on the help line.
// False, changing nothing, when the object cannot be moved; false after the move when there is
// no help line.
bool down_k(Window w, const Rct& new_rect, const Oggetto& selected);

// The page window's key-down clause for the four arrow keys.
bool sposta_con_freccia(Window w, const platform::Event& e);

}  // namespace editing
