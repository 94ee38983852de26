// Tiling by columns, each column by rows.
#include "render/tiling.h"

#include "platform/gui/draw.h"
#include "platform/gui/picture.h"

namespace render {

void traccia_verticale(Window w, Picture picture, int x, int y, int right, int bottom, int, int step_y) {
    if (step_y <= 0) return;
    for (int at = y;; at += step_y) {
        platform::win_SetClip(w, {x, at, right, bottom});
        // A tile starting on the right or bottom edge would leave no mark.
        if (x < right && at < bottom) platform::pict_Draw(w, picture, platform::Pnt{x, at}, platform::dm_CopyPen);
        if (at + step_y > bottom) return;
    }
}

void traccia_orizzontale(Window w, Picture picture, int left, int top, int right, int bottom, int step_x,
                         int step_y) {
    if (step_x <= 0 || step_y <= 0) return;
    for (int x = left;; x += step_x) {
        traccia_verticale(w, picture, x, top, right, bottom, step_x, step_y);
        if (x + step_x > right) return;
    }
}

}  // namespace render
