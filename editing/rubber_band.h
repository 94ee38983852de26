#pragma once
// The author's rubber band: the dotted outline that follows the pointer from the press point
// (the anchor, `point`) while a button is held; `drag_w` is the band as drawn last. It is drawn by
// inverting the pixels under it, so drawing it again erases it. In a drawing mode ("disegni" and
// a figure name) the band is the figure's outline. The release stores the band, its corners put
// in order, as `rettangolo_per_voduru`. One band exists at a time for all windows.
//
// The page window's presses that start a band: on one of the four handles of the selection (a
// resize, insertion mode "stretch", anchored at the opposite corner) and anywhere else.
#include <optional>
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace editing {

using platform::Rct;
using platform::Window;

// The mode's first word: after leading blanks, a run of letters, digits and underscores.
std::optional<std::string> prima_parola(const std::string& mode);

// Draws the band `r` for the current insertion mode in invert mode with the window's pen. False
// when the mode has no first word, or is "disegni" without a figure name after one blank.
bool draw_dragrect(Window w, const Rct& r);
// Starts a band anchored at (x, y); false when it cannot be drawn.
bool controlfigureD(Window w, int x, int y);
// Moves the band's free corner to (x, y); false when no band is in progress.
bool controlfigureM(Window w, int x, int y);
// Ends the band at (x, y) and stores it; false with no band in progress, no first word in the
// mode, or a band of zero width or height. A drawing mode invalidates the whole window.
bool controlfigureU(Window w, int x, int y);
// Stores `r` with its corners in order as `rettangolo_per_voduru`; false for zero width or height.
bool metti_il_rettangolo_bene(const Rct& r);

// The page window's press clauses: the four handles, a left and a right press elsewhere.
bool maniglia_premuta(Window w, const platform::Event& e);
bool premuto_altrove_sinistro(Window w, const platform::Event& e);
bool premuto_altrove_destro(Window w, const platform::Event& e);

}  // namespace editing
