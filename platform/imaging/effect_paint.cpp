#include "platform/imaging/effect_paint.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "platform/gui/clock.h"
#include "platform/gui/image_memory.h"
#include "platform/gui/pixel_rows.h"
#include "platform/gui/surface.h"
#include "platform/gui/window.h"
#include "platform/imaging/bitmap_image.h"
#include "platform/imaging/dc_target.h"
#include "platform/imaging/keyed_runs.h"
#include "platform/imaging/transition_looks.h"

namespace platform {

namespace {

// One paint of a bitmap: the new picture over the part of the destination that the target
// shows, where the destination lies, and what the target held there before.
struct PaintJob {
    QImage frame;      // the source scaled to the destination, over `shown` at least
    QPoint frame_at;   // where the frame's top-left pixel lies in the target
    QRect shown;       // the part of the destination inside the target
    QPoint origin;     // the destination's top-left corner in the target
    QSize size;        // the destination's size, at most the largest QSize
    QRect area;        // the target pixels the paint may change (within `shown`)
    QImage before;     // the target's content of `area` before a transition
    bool own_frame = false;  // the frame is the bitmap's own image, not a scaled copy made for this paint
    bool transparent = false;
    QRgb key = 0;      // the transparent colour, without alpha
};

// A page rectangle as a QRect without overflow: any coordinates, right and bottom outside.
QRect qrect(const Rct& r) {
    if (r.right <= r.left || r.bottom <= r.top) return QRect();
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}
QRectF qrectf(const Rct& r) { return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)); }

// `r`, a part of the source rectangle `src`, mapped to the matching part of `dst`, in wide
// arithmetic so that no size overflows.
QRect map_to_destination(const QRect& r, const Rct& src, const Rct& dst, const QRect& bound) {
    const long long dx = static_cast<long long>(dst.left) - src.left, dy = static_cast<long long>(dst.top) - src.top;
    if (static_cast<long long>(dst.right) - src.right == dx && static_cast<long long>(dst.bottom) - src.bottom == dy) {
        // The same size: only moved, as the scaled arithmetic below gives at a scale of one.
        const auto clamp = [](long long v, int lo, int hi) { return int(std::clamp<long long>(v, lo, hi)); };
        const int left = clamp(r.left() + dx, bound.left(), bound.right() + 1);
        const int top = clamp(r.top() + dy, bound.top(), bound.bottom() + 1);
        const int right = clamp(r.right() + 1 + dx, bound.left(), bound.right() + 1);
        const int bottom = clamp(r.bottom() + 1 + dy, bound.top(), bound.bottom() + 1);
        return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    }
    const long double sx = (static_cast<long double>(dst.right) - dst.left) / (static_cast<long double>(src.right) - src.left);
    const long double sy = (static_cast<long double>(dst.bottom) - dst.top) / (static_cast<long double>(src.bottom) - src.top);
    const auto clamp = [](long double v, int lo, int hi) { return int(std::clamp<long double>(v, lo, hi)); };
    const int left = clamp(dst.left + (r.left() - src.left) * sx, bound.left(), bound.right() + 1);
    const int top = clamp(dst.top + (r.top() - src.top) * sy, bound.top(), bound.bottom() + 1);
    const int right = clamp(dst.left + (r.right() + 1 - src.left) * sx, bound.left(), bound.right() + 1);
    const int bottom = clamp(dst.top + (r.bottom() + 1 - src.top) * sy, bound.top(), bound.bottom() + 1);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QSize bounded_size(const Rct& r) {
    const auto bound = [](long long v) { return int(std::min<long long>(v, std::numeric_limits<int>::max())); };
    return QSize(bound(static_cast<long long>(r.right) - r.left), bound(static_cast<long long>(r.bottom) - r.top));
}

// The paint of `image` into `job`, made in place (a paint job holds two pictures, and every
// placed image of every repaint makes one); false when the paint would change no pixel.
bool make_job(PaintJob& job, const QImage& target, const QImage& image, const Rct& src, const Rct& src_clip,
              const Rct& dst, const Rct& dst_clip, bool transparent, Colour key) {
    const QRect s = qrect(src);
    const QRect d = qrect(dst);
    if (image.isNull() || s.isEmpty() || d.isEmpty()) return false;
    // A clip equal to its rectangle (every plain paint of a placed image) leaves it as it is:
    // the rectangle is not empty, so its meet with itself is itself, and is not worked out.
    const QRect whole = image.rect();
    const QRect used = (src_clip == src ? s : s & qrect(src_clip)) & whole;
    const QRect shown = d & target.rect();
    if (used.isEmpty() || shown.isEmpty()) return false;
    // `shown` lies within `d`, so a destination clip equal to the destination leaves it whole.
    const QRect clipped = dst_clip == dst ? shown : shown & qrect(dst_clip);
    const QRect area = clipped & map_to_destination(used, src, dst, shown);
    if (area.isEmpty()) return false;
    if (s == whole && bounded_size(dst) == image.size()) {
        // At its own size the whole picture is the frame: nothing is copied.
        job.frame = image;
        job.own_frame = true;
        job.frame_at = d.topLeft();
    } else {
        job.frame = scaled_part(s == whole ? image : image.copy(s), qrectf(dst), shown);
        job.frame_at = shown.topLeft();
    }
    job.shown = shown;
    job.origin = d.topLeft();
    job.size = bounded_size(dst);
    job.area = area;
    job.transparent = transparent;
    // The transparent colour counts in a transparent paint only.
    job.key = transparent ? to_qrgb(key) & 0xFFFFFFu : 0;
    return true;
}

// Writes the new picture over `area` of the target. Where it has the transparent colour the
// target keeps its content, as it was before a transition that has run.
void paint_plain(QImage& target, const PaintJob& job) {
    const QRect area = job.area & target.rect();
    const bool restore = !job.before.isNull();
    uchar* const bits = target.bits();  // detached once, not once a row
    const qsizetype line = target.bytesPerLine();
    if (area.isEmpty()) return;
    if (!job.transparent) {
        // Rows of the frame written as they are: one block.
        auto* out = reinterpret_cast<QRgb*>(bits + area.top() * line) + area.left();
        const auto* in = reinterpret_cast<const QRgb*>(job.frame.constScanLine(area.top() - job.frame_at.y())) +
                         (area.left() - job.frame_at.x());
        copy_rows_opaque(out, line, in, job.frame.bytesPerLine(), area.width(), area.height());
        return;
    }
    // The first rows found once; the others are their lines further on, not looked up each time.
    auto* out = reinterpret_cast<QRgb*>(bits + area.top() * line) + area.left();
    const auto* in = reinterpret_cast<const QRgb*>(job.frame.constScanLine(area.top() - job.frame_at.y())) +
                     (area.left() - job.frame_at.x());
    // A picture painted in place over what the target holds, as a page's pictures are on every
    // repaint: the runs of its pixels that are not transparent are copied, found once for it. A
    // picture mostly outside the area is not walked whole for them.
    const qint64 shown_pixels = qint64(area.width()) * area.height();
    const bool mostly_shown = 4 * shown_pixels >= qint64(job.frame.width()) * job.frame.height();
    const KeyedRuns* runs = !restore && job.own_frame && mostly_shown ? keyed_runs(job.frame, job.key) : nullptr;
    if (runs) {
        const int* first = runs->first.data() + (area.top() - job.frame_at.y());
        copy_runs_opaque(out, line, in, job.frame.bytesPerLine(), first, runs->runs.data(),
                         area.left() - job.frame_at.x(), area.width(), area.height());
        return;
    }
    const auto* old = restore ? reinterpret_cast<const QRgb*>(job.before.constScanLine(area.top() - job.area.top())) +
                                    (area.left() - job.area.left())
                              : out;
    copy_rows_keyed(out, line, in, job.frame.bytesPerLine(), old, restore ? job.before.bytesPerLine() : line,
                    area.width(), area.height(), job.key);
}

// Writes the paint at progress t into the target: the new picture where the look shows it,
// the content from before the paint elsewhere.
void paint_stage(QImage& target, const PaintJob& job, LookSample look, double t, int grain) {
    const QRect area = job.area & target.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        const auto* old = reinterpret_cast<const QRgb*>(job.before.constScanLine(y - job.area.top()));
        for (int x = area.left(); x <= area.right(); ++x) {
            const std::optional<QPoint> q = look(QPoint(x, y) - job.origin, job.size, t, grain);
            QRgb v = old[x - job.area.left()];
            if (q && job.shown.contains(*q + job.origin)) {
                const QPoint f = *q + job.origin - job.frame_at;
                const QRgb n = reinterpret_cast<const QRgb*>(job.frame.constScanLine(f.y()))[f.x()];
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
    job.before = copy_part(dc_image(dc), job.area);
    const LookSample look = transition_look(effect).sample;
    const int steps = transition_steps(job.size, grain);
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
    QImage& target = dc_image(dc);
    PaintJob job;
    if (!make_job(job, target, bitmap_image(bitmap), src, src_clip, dst, dst_clip, transparent == 1,
                  transparent_colour))
        return;
    // A destination too far out for the looks' arithmetic is painted at once.
    constexpr int kReach = 1 << 28;
    const bool in_reach = job.size.width() < kReach && job.size.height() < kReach &&
                          std::abs(job.origin.x()) < kReach && std::abs(job.origin.y()) < kReach;
    const bool transition = effect != kEffectNone && in_reach;
    if (transition && !run_transition(dc, job, effect, std::max(grain, 1), delay)) return;
    // A transition lets events run between its steps: the window's image is asked for again.
    paint_plain(transition ? dc_image(dc) : target, job);
    dc_refresh(dc, job.area);
}

}  // namespace platform
