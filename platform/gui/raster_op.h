#pragma once
// The sixteen binary raster operations of the draw modes.
#include <cstdint>

namespace platform {

// Combines pen bits `pen` with destination bits `dst` under draw mode `mode` (0..15): each
// result bit is bit (2 * pen bit + destination bit) of `mode`.
inline std::uint32_t raster_op(int mode, std::uint32_t pen, std::uint32_t dst) {
    std::uint32_t out = 0;
    if (mode & 1) out |= ~pen & ~dst;
    if (mode & 2) out |= ~pen & dst;
    if (mode & 4) out |= pen & ~dst;
    if (mode & 8) out |= pen & dst;
    return out;
}

}  // namespace platform
