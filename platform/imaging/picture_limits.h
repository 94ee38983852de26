#pragma once
// The bounds every picture decoder keeps while it reads a course's picture file: course files come
// from outside, and a file of a few bytes can claim a picture of gigapixels. Qt's readers refuse a
// picture needing more than kPictureBytes of pixels; the general decoder is asked to keep the same
// picture, memory for its own work and a time bound. The machine's ImageMagick policy and MAGICK_*
// variables may hold the general decoder lower still: the bounds it keeps are those its module
// reads back once started (MagickLimits, decoder_client.h), never more than these.
#include <cstdint>

namespace platform {

// The most bytes of 32-bit pixels a decoded picture may need (Qt's own allocation limit).
inline constexpr std::int64_t kPictureBytes = std::int64_t(128) << 20;
// The most pixels of a picture, and of either of its sides: kPictureBytes at 4 bytes a pixel.
inline constexpr std::int64_t kPicturePixels = kPictureBytes / 4;
// The most bytes of a picture file read for the general decoder.
inline constexpr std::int64_t kPictureFileBytes = kPictureBytes;
// The most memory the general decoder is asked to hold for the pixels of one picture: its own
// pixels at 16 bits a channel (8 bytes a pixel) and the room its readers need besides.
inline constexpr std::int64_t kMagickMemoryBytes = 3 * kPictureBytes;
// The longest the general decoder may read one picture, in seconds: a read still going then stops
// and the picture counts as unreadable.
inline constexpr double kPictureSeconds = 5;

}  // namespace platform
