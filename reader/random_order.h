#pragma once
// The random order of an exercise's question pages. The pages of such an exercise are numbered
// 1 to N; each "<dom.next Low N" draws the next page of the current cycle: a number from Low to
// N - 1 not used yet in the cycle, and once the cycle has used N - 1 pages, N itself, which ends
// the cycle. The cycle lives in the state facts `num_contr` (the count of pages used, starting
// at 1 for the page the exercise starts on), `colleziona` (the numbers used, starting with 0) and
// `numero_random` (the numbers drawn, newest first).
#include <cstdint>

#include "platform/gui/gui_types.h"

namespace reader {

using platform::Window;

// Draws the next page number and puts it in front of `numero_random`. The draw is bounded: when
// no number from Low to N - 1 is left unused, the cycle ends at once with N. False when no count
// is recorded (no cycle started, or the last one ended) or the count is N or more.
bool ricava_random(Window w, int low, int n);

// Seeds the generator; without a seed it is seeded from the clock at its first draw.
void seed_random(std::uint32_t seed);

}  // namespace reader
