/*
 * Decides, pixel by pixel, how a new picture appears during a transition. A look takes a
 * destination point, the size, the progress t from 0 to 1 and a grain, and returns the point of
 * the new picture to show there, or nothing while that pixel is not yet reached. Looks keep no
 * state, so a frame depends only on its arguments. transition_look picks one by number;
 * transition_steps and transition_pause set the number of frames and the wait between them.
 */
#include "platform/imaging/transition_looks.h"

#include <QRect>
#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

using Sample = std::optional<QPoint>;

// The part of `length` covered at progress t.
int covered(int length, double t) { return int(std::lround(length * t)); }

// At width 200 and t = 0.25 the covered length is 50, so columns 0 to 49 show; wipe_left shows 150
// to 199.
Sample wipe_right(QPoint p, QSize s, double t, int) { return p.x() < covered(s.width(), t) ? Sample(p) : std::nullopt; }
Sample wipe_left(QPoint p, QSize s, double t, int) {
    return p.x() >= s.width() - covered(s.width(), t) ? Sample(p) : std::nullopt;
}
Sample wipe_down(QPoint p, QSize s, double t, int) { return p.y() < covered(s.height(), t) ? Sample(p) : std::nullopt; }
Sample wipe_up(QPoint p, QSize s, double t, int) {
    return p.y() >= s.height() - covered(s.height(), t) ? Sample(p) : std::nullopt;
}

// Pushes: the whole new picture slides in, its leading edge at the covered length.
Sample push_from_right(QPoint p, QSize s, double t, int) {
    // At width 200 and t = 0.25 the shift is 150: column 150 shows the picture's column 0, and 199
    // shows 49.
    const int shift = s.width() - covered(s.width(), t);
    return p.x() >= shift ? Sample(p - QPoint(shift, 0)) : std::nullopt;
}
Sample push_from_left(QPoint p, QSize s, double t, int) {
    // Here the picture's right edge leads: with a shift of 150, column 0 shows 150 and column 49
    // shows 199.
    const int shift = s.width() - covered(s.width(), t);
    return p.x() < s.width() - shift ? Sample(p + QPoint(shift, 0)) : std::nullopt;
}
Sample push_from_bottom(QPoint p, QSize s, double t, int) {
    const int shift = s.height() - covered(s.height(), t);
    return p.y() >= shift ? Sample(p - QPoint(0, shift)) : std::nullopt;
}
Sample push_from_top(QPoint p, QSize s, double t, int) {
    const int shift = s.height() - covered(s.height(), t);
    return p.y() < s.height() - shift ? Sample(p + QPoint(0, shift)) : std::nullopt;
}

// Blinds: ten bands, each opening from its own top (or left) edge.
constexpr int kBlinds = 10;
Sample blinds_horizontal(QPoint p, QSize s, double t, int) {
    // Rounded up, so there are never more than ten bands: height 95 gives bands of 10, the last
    // one cut to 5. The minimum of 1 keeps the modulo from dividing by zero.
    const int band = std::max(1, (s.height() + kBlinds - 1) / kBlinds);
    return p.y() % band < covered(band, t) ? Sample(p) : std::nullopt;
}
Sample blinds_vertical(QPoint p, QSize s, double t, int) {
    const int band = std::max(1, (s.width() + kBlinds - 1) / kBlinds);
    return p.x() % band < covered(band, t) ? Sample(p) : std::nullopt;
}

// Dissolve: blocks of grain x grain pixels appear in a fixed scattered order.
Sample dissolve(QPoint p, QSize, double t, int grain) {
    // The hash depends only on the block, so a block once shown stays shown as t grows. `grain` is
    // a divisor and must not be 0.
    std::uint32_t h = std::uint32_t(p.x() / grain) * 73856093u ^ std::uint32_t(p.y() / grain) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // Scales the hash to 0 up to but not including 1: nothing shows at t = 0, everything at t = 1.
    return double(h) / 4294967296.0 < t ? Sample(p) : std::nullopt;
}

// The centred rectangle covering the fraction t of the destination.
QRect centred(QSize s, double t) {
    const int w = covered(s.width(), t);
    const int h = covered(s.height(), t);
    return QRect((s.width() - w) / 2, (s.height() - h) / 2, w, h);
}

// Zoom: the whole new picture grows from the centre.
Sample zoom(QPoint p, QSize s, double t, int) {
    const QRect r = centred(s, t);
    // An empty rectangle contains no point, so this also keeps the divisions below from dividing
    // by zero.
    if (!r.contains(p)) return std::nullopt;
    // At width 200 and t = 0.5 the rectangle starts at 50 and is 100 wide, so column 51 shows
    // column 2.
    const int x = int((p.x() - r.left()) * double(s.width()) / r.width());
    const int y = int((p.y() - r.top()) * double(s.height()) / r.height());
    return QPoint(std::min(x, s.width() - 1), std::min(y, s.height() - 1));
}
Sample box_out(QPoint p, QSize s, double t, int) { return centred(s, t).contains(p) ? Sample(p) : std::nullopt; }
// The rectangle left out shrinks from the full size to nothing, so the new picture closes in from
// the edges.
Sample box_in(QPoint p, QSize s, double t, int) { return centred(s, 1.0 - t).contains(p) ? std::nullopt : Sample(p); }

// The position in the table is the effect number, so reordering changes what existing numbers
// show.
constexpr std::array<TransitionLook, 14> kLooks{{
    {"wipe right", wipe_right},
    {"wipe left", wipe_left},
    {"wipe down", wipe_down},
    {"wipe up", wipe_up},
    {"push from left", push_from_left},
    {"push from right", push_from_right},
    {"push from top", push_from_top},
    {"push from bottom", push_from_bottom},
    {"blinds horizontal", blinds_horizontal},
    {"blinds vertical", blinds_vertical},
    {"dissolve", dissolve},
    {"zoom", zoom},
    {"box out", box_out},
    {"box in", box_in},
}};

}  // namespace

const TransitionLook& transition_look(int effect) {
    const int n = int(kLooks.size());
    // Wraps any number into the table, negative ones too: 14 gives 0 and -1 gives 13.
    return kLooks[std::size_t(((effect % n) + n) % n)];
}

int transition_look_count() { return int(kLooks.size()); }

int transition_steps(QSize size, int grain) {
    const int side = std::max(size.width(), size.height());
    const int g = std::max(grain, 1);
    // Rounds up: 640 x 480 with grain 16 gives 40 steps before the clamp, and a side of 641 gives
    // 41.
    return std::clamp((side + g - 1) / g, 1, kMaxTransitionSteps);
}

std::int64_t transition_pause(int delay, int steps) {
    // Each step's share of the longest transition caps the delay, but the minimum pause wins over
    // that cap, so many steps can take longer in total.
    const int longest = kMaxTransitionMs / std::max(steps, 1);
    return std::min(std::max(delay, kMinTransitionPauseMs), std::max(longest, kMinTransitionPauseMs));
}

}  // namespace platform
