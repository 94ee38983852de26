// Tiling by columns, each column by rows. Only the tiles that can show in the window are drawn,
// counted in wide arithmetic, so a rectangle of any size costs at most the window's area.
#include "render/tiling.h"

#include <algorithm>

#include "platform/gui/draw.h"
#include "platform/gui/picture.h"
#include "platform/gui/picture_tiles.h"
#include "platform/gui/window.h"

namespace render {

namespace {

using Wide = long long;

// Tiles k = 0, 1 ... at start + k * step, the last one at or before `limit` (only the first when
// limit < start): the first and one past the last that reach into [lo, hi).
struct Range {
    Wide first, end;
};
Range visible(Wide start, Wide limit, Wide step, Wide lo, Wide hi) {
    const Wide last = limit >= start ? (limit - start) / step : 0;
    const Wide first = lo > start ? (lo - start) / step : 0;
    const Wide end = hi > start ? (hi - start + step - 1) / step : 0;
    return {first, std::min(end, last + 1)};
}

// The last tile's position on an axis, where the loop of the whole rectangle would end.
int last_tile(Wide start, Wide limit, Wide step) {
    return static_cast<int>(start + (limit >= start ? (limit - start) / step : 0) * step);
}

void tile(Window w, Picture picture, int x, int at, int right, int bottom) {
    platform::win_SetClip(w, {x, at, right, bottom});
    // A tile starting on the right or bottom edge would leave no mark.
    if (x < right && at < bottom) platform::pict_Draw(w, picture, platform::Pnt{x, at}, platform::dm_CopyPen);
}

void column(Window w, Picture picture, int x, int y, int right, int bottom, int step_y, const platform::Rct& client) {
    const Range rows = visible(y, bottom, step_y, client.top, client.bottom);
    for (Wide k = rows.first; k < rows.end; ++k) tile(w, picture, x, static_cast<int>(y + k * step_y), right, bottom);
}

}  // namespace

void traccia_verticale(Window w, Picture picture, int x, int y, int right, int bottom, int, int step_y) {
    if (step_y <= 0) return;
    column(w, picture, x, y, right, bottom, step_y, platform::win_GetClientRect(w));
    platform::win_SetClip(w, {x, last_tile(y, bottom, step_y), right, bottom});
}

void traccia_orizzontale(Window w, Picture picture, int left, int top, int right, int bottom, int step_x,
                         int step_y) {
    if (step_x <= 0 || step_y <= 0) return;
    const platform::Rct client = platform::win_GetClientRect(w);
    const Range columns = visible(left, right, step_x, client.left, client.right);
    const Range rows = visible(top, bottom, step_y, client.top, client.bottom);
    // Every tile starts inside the rectangle, so clipping each to the rectangle from its own
    // corner to the bottom-right one cuts what clipping all of them to the whole rectangle cuts:
    // they are drawn in one call, column by column as before.
    if (left < right && top < bottom && columns.first < columns.end && rows.first < rows.end) {
        platform::win_SetClip(w, {left, top, right, bottom});
        const platform::Pnt first{static_cast<int>(left + columns.first * step_x),
                                  static_cast<int>(top + rows.first * step_y)};
        platform::pict_DrawTiles(w, picture, first, step_x, step_y, columns.end - columns.first,
                                 rows.end - rows.first, platform::dm_CopyPen);
    }
    platform::win_SetClip(w, {last_tile(left, right, step_x), last_tile(top, bottom, step_y), right, bottom});
}

}  // namespace render
