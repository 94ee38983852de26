#pragma once
// The bitmap of a frame's bytes, inflated within bounds. A frame holds the 4-byte big-endian
// length of a Windows bitmap file, then the bitmap compressed with zlib. Before anything is
// allocated the stated length is checked against the bitmap's own header (width × height × depth
// plus its headers) and against a cap for any one frame, and inflating stops at the stated
// length, so a small frame file can never ask for more memory than its pictures need.
#include <cstddef>
#include <string>

namespace media {

// The largest bitmap a frame may hold, and the largest picture (at 4 bytes a pixel) it may
// decode to: far above any button's frames.
inline constexpr std::size_t kMaxFrameBytes = std::size_t{64} << 20;

// The bitmap file of a frame's bytes; raises RunError(kErrInvalidData) for bytes that are none,
// for a stated length that its picture cannot need or that passes the cap, and for a compressed
// stream that ends early or holds more than it states.
std::string frame_bitmap(const std::string& bytes);

}  // namespace media
