#pragma once
// The looks of the effect codes of L_EfxPaintBitmap, and how many steps a transition takes and
// how long it pauses between them. Internal to the imaging calls.
#include <QPoint>
#include <QSize>
#include <cstdint>
#include <optional>

namespace platform {

// The effect code that paints at once.
inline constexpr int kEffectNone = 1000;

// A look shows the new picture part way through a transition: for a point `p` of the
// destination (relative to its top-left corner, destination size `size`) at progress `t`
// (0 < t < 1), the point of the new picture to show there, or nothing where the old content
// still shows. `grain` is the effect's grain in pixels (at least 1).
using LookSample = std::optional<QPoint> (*)(QPoint p, QSize size, double t, int grain);

struct TransitionLook {
    const char* name;
    LookSample sample;
};

// The look of a transition effect code (any code but kEffectNone). Codes choose among the
// looks by their remainder modulo the number of looks: wipes towards the right, left, bottom
// and top; pushes from the left, right, top and bottom; horizontal and vertical blinds;
// a dissolve in blocks of the grain's size; a zoom from the centre; a box growing from the
// centre and a box closing in from the edges.
const TransitionLook& transition_look(int effect);
int transition_look_count();

// The number of steps of a transition over a destination of `size`: one step per `grain`
// pixels of its longer side, at most kMaxTransitionSteps.
inline constexpr int kMaxTransitionSteps = 40;
int transition_steps(QSize size, int grain);

// The pause after each step but the last, in milliseconds: the effect's delay, at least
// kMinTransitionPauseMs so that every step shows, and short enough that the whole transition
// takes no more than kMaxTransitionMs.
inline constexpr int kMinTransitionPauseMs = 15;
inline constexpr int kMaxTransitionMs = 1500;
std::int64_t transition_pause(int delay, int steps);

}  // namespace platform
