/*
 * Loads a picture file and paints it on a window at its own size through a transition effect, then
 * gives back the rectangle it covers.
 */
#include "media/picture_paint.h"

#include "platform/imaging/effect_paint.h"
#include "render/picture_files.h"
#include "shell/error_sink.h"

namespace media {

std::optional<platform::Rct> paint_picture(platform::Window w, const std::string& found, int x, int y, int effect,
                                           int grain, int delay) {
    auto loaded = render::carica_bitmap(found);
    if (!loaded) return std::nullopt;
    const platform::Rct source{0, 0, loaded->width, loaded->height};
    const platform::Rct place{x, y, x + loaded->width, y + loaded->height};
    // The outcome of trap is not looked at, so a returned rectangle means that the file loaded,
    // not that the painting went through.
    shell::trap([&] {
        const platform::Hdc dc = platform::GetDC(w);
        platform::L_EfxPaintBitmap(dc, loaded->bitmap, source, source, place, place, effect, grain, delay, 1, 1, 0,
                                   platform::kTransparentWhite, 0, 0, platform::kRopSourceCopy);
        platform::ReleaseDC(w, dc);
    });
    return place;
}

}  // namespace media
