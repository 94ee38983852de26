#pragma once
// Tiling a window with a picture in one call.
#include "platform/gui/gui_types.h"

namespace platform {

// Draws the picture at `columns` x `rows` places, the first at `first`, the others `step_x` and
// `step_y` apart: column by column, each column from the top, as a pict_Draw at each place in
// that order would (the window's clip applies).
void pict_DrawTiles(Window w, Picture p, Pnt first, int step_x, int step_y, long long columns, long long rows,
                    int mode = dm_CopyPen);

}  // namespace platform
