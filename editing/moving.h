#pragma once
// Moving a grabbed object with the mouse: an inverted frame of the object's size follows the
// pointer (no page rebuild while it moves), and the release gives the object the frame's
// rectangle, saves the page with an undo snapshot and repaints it. `continua_attiva` is the
// common end of every edit made on the page.
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace editing {

using platform::Rct;
using platform::Window;

// The end of an edit on the page of `w`: the registry and the selection are cleared, the page is
// saved with its undo snapshot (insertion mode and drawing defaults kept) and `area` is repainted
// at once. False when no drawing defaults are held or the page cannot be written; a failed save
// leaves the page, the file, the undo snapshots and the selection as they were before the edit.
bool continua_attiva(Window w, const Rct& area);
// The same with the area to repaint given as the old and the new place of the edited object.
bool continua_attiva(Window w, const Rct& old_area, const Rct& new_area);

// Takes the move frame shown on `w` off the screen and forgets it.
void togli_cornice(Window w);

// The page window's mouse-move clauses (frame following, then the pointer readout and the rubber
// band) and the move-end release.
bool segui_cornice(Window w, const platform::Event& e);
bool mostra_e_stira(Window w, const platform::Event& e);
bool fine_spostamento(Window w, const platform::Event& e);

}  // namespace editing
