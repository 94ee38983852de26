#pragma once
// Rectangle arithmetic that cannot wrap round.
#include "platform/gui/gui_types.h"

namespace platform {

// `r` with its left and top moved out by `dx`, `dy` and its right and bottom by the same (in by a
// negative amount); an edge stays at the end of the coordinate range rather than wrap round.
Rct rect_Inflate(const Rct& r, int dx, int dy);

}  // namespace platform
