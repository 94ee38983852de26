#pragma once
// The rubber band that an author drags out in a window's client coordinates. The band in progress
// is `drag_w` (its rectangle) with its start `point` (page database); it is drawn by inverting
// the pixels under a dotted frame, so drawing it twice puts the window back.
#include "platform/gui/gui_types.h"

namespace render {

using platform::Window;

// Starts a band at (x, y). Always true.
bool controlfigureD(Window w, int x, int y);
// Moves the band's free corner to (x, y). False when no band is in progress.
bool controlfigureM(Window w, int x, int y);
// Ends the band at (x, y): erases it, forgets it and puts the band, with its corners in order, in
// `rettangolo_per_voduru`. False when no band was started or no insertion mode is set.
bool controlfigureU(Window w, int x, int y);

// `r` with its left not right of its right and its top not below its bottom.
platform::Rct normalizza(const platform::Rct& r);

}  // namespace render
