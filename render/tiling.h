#pragma once
// Tiling a picture over a rectangle of a window, at the picture's own size: used by background
// pictures and by placed images in the mode "riempi rettangolo".
#include "platform/gui/gui_types.h"

namespace render {

using platform::Picture;
using platform::Window;

// Tiles `picture` over (left, top, right, bottom) in columns `step_x` apart, starting at `left`;
// a column starts at X + step_x only when that is not beyond `right`. Each tile is drawn with
// clipped to (X, Y, right, bottom), so no tile paints beyond the right or bottom edge; the
// window's clip is left as (X, Y, right, bottom) of the last tile. A step of zero or less tiles nothing. Tiles
// that fall outside the window's client area are not drawn, so any rectangle costs at most the
// window's area.
void traccia_orizzontale(Window w, Picture picture, int left, int top, int right, int bottom, int step_x,
                         int step_y);

// One column of tiles at x from y down, `step_y` apart, with the same rule against `bottom`.
void traccia_verticale(Window w, Picture picture, int x, int y, int right, int bottom, int step_x, int step_y);

}  // namespace render
