// The moving figures of placed images.
#include "render/figure_movement.h"

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/clock.h"
#include "platform/gui/picture.h"
#include "platform/imaging/effect_paint.h"
#include "platform/imaging/transition_looks.h"
#include "shell/error_sink.h"
#include "shell/facts.h"

namespace render {

namespace {

constexpr int kLastStep = 10;
constexpr int kStepMs = 30;

// The area under the figure must be saved before the bitmap is painted and put back at the same
// corner after the wait; a later save would hold the figure itself and leave a trail.
void show_step(platform::Window w, platform::Hdc dc, const platform::BitmapHandle& bitmap,
               const platform::Rct& picture, const platform::Rct& at) {
    // An empty rectangle has nothing to save or paint, yet it still takes its 30 ms, so the
    // movement keeps its pace.
    if (at.width() <= 0 || at.height() <= 0) {
        platform::vpi_Sleep(kStepMs);
        return;
    }
    const platform::Picture saved = platform::pict_GetFromWin(w, at);
    shell::trap([&] {
        platform::L_EfxPaintBitmap(dc, bitmap, picture, picture, at, at, platform::kEffectNone, 1, 1, 1, 1, 1,
                                   platform::kTransparentWhite, 0, 0, platform::kRopSourceCopy);
    });
    platform::vpi_Sleep(kStepMs);
    platform::pict_Draw(w, saved, platform::Pnt{at.left, at.top});
    // The saved picture belongs to this step, so it is released here; otherwise each step would
    // leave one behind.
    platform::pict_Destroy(saved);
}

bool evita(const char* word) { return shell::holds(pagedb::database_stato(), "evita_update_bmp", word); }

}  // namespace

FigureStep& figure_step() {
    // The reference returned lets the owner of the step tables replace this function for all
    // callers. Until then it gives no rectangle, and a movement fails at its first step.
    static FigureStep step = [](const std::string&, int, const platform::Rct&, const platform::Rct&) {
        return std::optional<platform::Rct>{};
    };
    return step;
}

bool anima_figura(const std::string& movement, int step, platform::Window w, platform::Hdc dc,
                  const platform::Rct& picture, const platform::Rct& client, const platform::Rct& target,
                  const platform::BitmapHandle& bitmap) {
    if (pagedb::al()) return true;
    if (!pagedb::il()) return false;
    if (evita("si")) return true;
    if (!evita("no")) return false;
    // Step 8 shows steps 8, 9 and 10; a start above 10 shows nothing and succeeds.
    for (int k = step; k <= kLastStep; ++k) {
        const auto at = figure_step()(movement, k, client, target);
        if (!at) return false;
        show_step(w, dc, bitmap, picture, *at);
    }
    return true;
}

}  // namespace render
