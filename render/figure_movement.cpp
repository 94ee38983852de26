// The moving figures of placed images.
#include "render/figure_movement.h"

#include <cmath>
#include <numbers>

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/clock.h"
#include "platform/gui/picture.h"
#include "platform/imaging/effect_paint.h"
#include "shell/error_sink.h"
#include "shell/facts.h"

namespace render {

namespace {

constexpr int kLastStep = 11;

// The top-left corner of the picture at `step` of the path: straight lines from just outside the
// client area's edge, or a spiral closing in on the target in one and a half turns.
platform::Pnt position(const std::string& movement, int step, const platform::Rct& client,
                       const platform::Rct& target) {
    const int w = target.width(), h = target.height();
    auto between = [&](int from, int to) { return from + (to - from) * step / kLastStep; };
    if (movement == "D-S") return {between(client.right, target.left), target.top};
    if (movement == "S-D") return {between(client.left - w, target.left), target.top};
    if (movement == "A-B") return {target.left, between(client.top - h, target.top)};
    if (movement == "B-A") return {target.left, between(client.bottom, target.top)};
    const double radius = std::hypot(client.width(), client.height()) / 2.0 * (kLastStep - step) / kLastStep;
    const double angle = 3.0 * std::numbers::pi * step / kLastStep;
    return {target.left + int(std::lround(radius * std::cos(angle))),
            target.top + int(std::lround(radius * std::sin(angle)))};
}

void show_step(platform::Window w, platform::Hdc dc, const platform::BitmapHandle& bitmap,
               const platform::Rct& picture, const platform::Rct& at) {
    const platform::Picture saved = platform::pict_GetFromWin(w, at);
    platform::L_EfxPaintBitmap(dc, bitmap, picture, picture, at, at, 1000, 1, 1, 1, 1, 1, platform::kTransparentWhite,
                               0, 0, platform::kRopSourceCopy);
    platform::vpi_Sleep(3);
    platform::pict_Draw(w, saved, platform::Pnt{at.left, at.top});
    platform::pict_Destroy(saved);
}

}  // namespace

bool anima_figura(const std::string& movement, int step, platform::Window w, platform::Hdc dc,
                  const platform::Rct& picture, const platform::Rct& client, const platform::Rct& target,
                  const platform::BitmapHandle& bitmap) {
    if (pagedb::al()) return true;
    if (!pagedb::il()) return false;
    if (!shell::holds(pagedb::database_stato(), "evita_update_bmp", "no")) return true;
    for (int k = step; k < kLastStep; ++k) {
        const platform::Pnt p = position(movement, k, client, target);
        const platform::Rct at{p.x, p.y, p.x + target.width(), p.y + target.height()};
        if (!shell::trap([&] { show_step(w, dc, bitmap, picture, at); })) return true;
    }
    return true;
}

}  // namespace render
