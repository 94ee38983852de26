#pragma once
// The bounds the general picture decoder keeps while it reads a picture, as they stand once it has
// started: those of picture_limits.h, narrowed where the machine's ImageMagick policy or MAGICK_*
// variables hold the decoder lower. All zero when the decoder could not start.
#include <cstdint>

namespace platform {

struct MagickLimits {
    std::int64_t width = 0;   // the most columns of a picture
    std::int64_t height = 0;  // the most rows
    std::int64_t pixels = 0;  // the most pixels
    std::int64_t memory = 0;  // the most bytes of pixels the decoder holds at once
    double seconds = 0;       // the longest a read may take
};

}  // namespace platform
