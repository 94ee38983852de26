// The page transition paint.
#include "render/page_transition.h"

#include "platform/gui/picture.h"
#include "platform/imaging/bitmap.h"
#include "platform/imaging/effect_paint.h"
#include "shell/error_sink.h"

namespace render {

void efx_paint_picture(platform::Window w, platform::Picture picture, const platform::Rct& client, int effect,
                       int grain, int delay) {
    // The whole sequence shares one trap, so a step that raises skips those after it. The picture
    // is converted before the device context is got, so a failed conversion leaves no context to
    // give back.
    shell::trap([&] {
        platform::BitmapHandle bitmap;
        platform::bitmap_FromPicture(picture, bitmap);
        // The source spans the whole bitmap, which is therefore stretched or shrunk to fill
        // `client`.
        const platform::Rct source{0, 0, bitmap.width(), bitmap.height()};
        const platform::Hdc dc = platform::GetDC(w);
        platform::L_EfxPaintBitmap(dc, bitmap, source, source, client, client, effect, grain, delay, 1, 1, 0,
                                   platform::kTransparentWhite, 0, 0, platform::kRopSourceCopy);
        platform::ReleaseDC(w, dc);
        platform::L_FreeBitmap(bitmap);
    });
}

}  // namespace render
