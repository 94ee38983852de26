#include "platform/imaging/effect_paint.h"

#include <algorithm>

#include "platform/gui/clock.h"
#include "platform/gui/surface.h"
#include "platform/gui/window.h"
#include "platform/imaging/bitmap_image.h"
#include "platform/imaging/dc_target.h"
#include "platform/imaging/transition_looks.h"

namespace platform {

namespace {

// One paint of a bitmap: the new picture at destination size, where it lands, and what the
// target held there before.
struct PaintJob {
    QImage frame;      // the source part scaled to the destination size
    QPoint origin;     // the destination's top-left corner in the target
    QRect area;        // the target pixels the paint may change
    QImage before;     // the target's content of `area` before a transition
    bool transparent = false;
    QRgb key = 0;      // the transparent colour, without alpha
};

QRect qrect(const Rct& r) { return QRect(r.left, r.top, r.width(), r.height()); }

// `r`, a part of the source rectangle `src`, mapped to the matching part of `dst`.
QRect map_to_destination(const QRect& r, const QRect& src, const QRect& dst) {
    const auto x = [&](int v) { return dst.left() + int((qint64(v) - src.left()) * dst.width() / src.width()); };
    const auto y = [&](int v) { return dst.top() + int((qint64(v) - src.top()) * dst.height() / src.height()); };
    return QRect(QPoint(x(r.left()), y(r.top())), QPoint(x(r.left() + r.width()), y(r.top() + r.height())))
        .adjusted(0, 0, -1, -1);
}

// The source part `s` of `image` at destination size `size`.
QImage frame_of(const QImage& image, const QRect& s, QSize size) {
    const QImage part = s == image.rect() ? image : image.copy(s);
    return part.size() == size ? part : part.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

std::optional<PaintJob> make_job(const QImage& target, const QImage& image, const Rct& src, const Rct& src_clip,
                                 const Rct& dst, const Rct& dst_clip, bool transparent, Colour key) {
    const QRect s = qrect(src);
    const QRect d = qrect(dst);
    if (image.isNull() || s.isEmpty() || d.isEmpty()) return std::nullopt;
    const QRect used = s & qrect(src_clip) & image.rect();
    const QRect area = d & qrect(dst_clip) & target.rect() & map_to_destination(used, s, d);
    if (area.isEmpty()) return std::nullopt;
    PaintJob job;
    job.frame = frame_of(image, s, d.size());
    job.origin = d.topLeft();
    job.area = area;
    job.transparent = transparent;
    job.key = to_qcolor(key).rgb() & 0xFFFFFFu;
    return job;
}

// One row of a plain paint: `in` over `out`, keeping `old` (or what `out` holds, without a
// transition) where the new picture has the transparent colour.
void paint_row(QRgb* out, const QRgb* in, const QRgb* old, int width, bool transparent, QRgb key) {
    if (!transparent) {
        std::transform(in, in + width, out, [](QRgb v) { return v | 0xFF000000u; });
        return;
    }
    // Written as selections without branches, so that the compiler can do whole runs at once.
    const auto pick = [key](QRgb v, QRgb kept) { return (v & 0xFFFFFFu) != key ? v | 0xFF000000u : kept; };
    if (old) std::transform(in, in + width, old, out, pick);
    else std::transform(in, in + width, out, out, pick);
}

// Writes the new picture over `area` of the target. Where it has the transparent colour the
// target keeps its content, as it was before a transition that has run.
void paint_plain(QImage& target, const PaintJob& job) {
    const QRect area = job.area & target.rect();
    const bool restore = !job.before.isNull();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y)) + area.left();
        const auto* in = reinterpret_cast<const QRgb*>(job.frame.constScanLine(y - job.origin.y())) +
                         (area.left() - job.origin.x());
        const auto* old = restore ? reinterpret_cast<const QRgb*>(job.before.constScanLine(y - job.area.top())) +
                                        (area.left() - job.area.left())
                                  : nullptr;
        paint_row(out, in, old, area.width(), job.transparent, job.key);
    }
}

// Writes the paint at progress t into the target: the new picture where the look shows it,
// the content from before the paint elsewhere.
void paint_stage(QImage& target, const PaintJob& job, LookSample look, double t, int grain) {
    const QRect area = job.area & target.rect();
    const QSize size = job.frame.size();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        const auto* old = reinterpret_cast<const QRgb*>(job.before.constScanLine(y - job.area.top()));
        for (int x = area.left(); x <= area.right(); ++x) {
            const std::optional<QPoint> q = look(QPoint(x - job.origin.x(), y - job.origin.y()), size, t, grain);
            QRgb v = old[x - job.area.left()];
            if (q && job.frame.rect().contains(*q)) {
                const QRgb n = reinterpret_cast<const QRgb*>(job.frame.constScanLine(q->y()))[q->x()];
                if (!job.transparent || (n & 0xFFFFFFu) != job.key) v = n | 0xFF000000u;
            }
            out[x] = v;
        }
    }
}

// Runs the steps of a transition before the final plain paint; false when the window went.
// Step k is shown at k pauses from the start: the time a step takes to paint counts towards
// its pause, and steps that fall behind are dropped, so the whole stays within its bound.
bool run_transition(Hdc dc, PaintJob& job, int effect, int grain, int delay) {
    job.before = dc_image(dc).copy(job.area);
    const LookSample look = transition_look(effect).sample;
    const int steps = transition_steps(job.frame.size(), grain);
    const std::int64_t pause = transition_pause(delay, steps);
    const std::int64_t start = clock_Now();
    for (int k = 1; k < steps; ++k) {
        const std::int64_t due = start + k * pause;
        if (clock_Now() >= due) continue;
        paint_stage(dc_image(dc), job, look, double(k) / steps, grain);
        dc_refresh(dc, job.area);
        vpi_Sleep(due - clock_Now());
        if (!win_Exists(dc.window)) return false;
    }
    return true;
}

}  // namespace

void L_EfxPaintBitmap(Hdc dc, const BitmapHandle& bitmap, const Rct& src, const Rct& src_clip, const Rct& dst,
                      const Rct& dst_clip, int effect, int grain, int delay, int, int, int transparent,
                      Colour transparent_colour, int, Colour, std::uint32_t) {
    std::optional<PaintJob> job =
        make_job(dc_image(dc), bitmap_image(bitmap), src, src_clip, dst, dst_clip, transparent == 1, transparent_colour);
    if (!job) return;
    if (effect != kEffectNone && !run_transition(dc, *job, effect, std::max(grain, 1), delay)) return;
    paint_plain(dc_image(dc), *job);
    dc_refresh(dc, job->area);
}

}  // namespace platform
