// Bounded inflating of a frame's bitmap.
#include "media/frame_bitmap.h"

#include <zlib.h>

#include <climits>
#include <cstdint>
#include <cstdlib>

#include "pagedb/run_error.h"
#include "platform/gui/gui_errors.h"

namespace media {

namespace {

constexpr std::size_t kLengthBytes = 4;
constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;               // the smallest header that states a depth
constexpr std::size_t kLargestInfoHeader = 124;       // BITMAPV5HEADER
constexpr std::size_t kLargestColourTable = 256 * 4;
constexpr std::size_t kBitMasks = 16;

[[noreturn]] void refuse(const std::string& why) {
    throw pagedb::RunError(platform::kErrInvalidData, "frame that is no picture: " + why);
}

std::uint32_t u32_le(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

std::uint32_t u16_le(const std::string& b, std::size_t at) {
    return static_cast<unsigned char>(b[at]) | std::uint32_t(static_cast<unsigned char>(b[at + 1])) << 8;
}

// A zlib stream read into caller-given room, never more than asked for.
class Inflater {
public:
    Inflater(const char* packed, std::size_t size) {
        if (size > UINT_MAX || inflateInit(&stream_) != Z_OK) refuse("compressed data unreadable");
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed));
        stream_.avail_in = static_cast<uInt>(size);
    }
    ~Inflater() { inflateEnd(&stream_); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Fills out[0, n) exactly; refuses a stream that ends before or is broken.
    void fill(char* out, std::size_t n) {
        stream_.next_out = reinterpret_cast<Bytef*>(out);
        stream_.avail_out = static_cast<uInt>(n);
        while (stream_.avail_out > 0) {
            const int rc = inflate(&stream_, Z_NO_FLUSH);
            if (rc == Z_STREAM_END && stream_.avail_out == 0) ended_ = true;
            else if (rc != Z_OK) refuse(rc == Z_STREAM_END ? "shorter than its stated length" : "compressed data broken");
        }
    }

    // Refuses a stream that holds more than was read out of it.
    void expect_end() {
        if (ended_) return;
        char extra = 0;
        stream_.next_out = reinterpret_cast<Bytef*>(&extra);
        stream_.avail_out = 1;
        const int rc = inflate(&stream_, Z_FINISH);
        if (rc != Z_STREAM_END || stream_.avail_out == 0) refuse("longer than its stated length");
    }

private:
    z_stream stream_{};
    bool ended_ = false;
};

// The most bytes a bitmap file with this start can need: its headers, its colour table and its
// rows. Refuses a start that is no bitmap and a picture larger than the cap.
std::uint64_t bitmap_bound(const std::string& start) {
    if (start[0] != 'B' || start[1] != 'M') refuse("no bitmap");
    const std::uint32_t header = u32_le(start, kFileHeader);
    const auto width = static_cast<std::int32_t>(u32_le(start, kFileHeader + 4));
    const auto height = static_cast<std::int32_t>(u32_le(start, kFileHeader + 8));
    const std::uint32_t depth = u16_le(start, kFileHeader + 14);
    const std::uint32_t compression = u32_le(start, kFileHeader + 16);
    if (header < kInfoHeader || header > kLargestInfoHeader) refuse("unknown bitmap header");
    if (width <= 0 || height == 0 || height == INT32_MIN) refuse("empty picture");
    if (depth == 0 || depth > 32) refuse("unknown colour depth");
    const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(std::abs(height));
    if (pixels * 4 > kMaxFrameBytes) refuse("picture larger than a frame may be");
    const std::uint64_t row = (std::uint64_t(width) * depth + 31) / 32 * 4;
    std::uint64_t rows = row * std::uint64_t(std::abs(height));
    // Run-length coded rows can, at worst, take two bytes for each pixel and an end per row.
    if (compression == 1 || compression == 2) rows = pixels * 2 + 2 * std::uint64_t(std::abs(height)) + 2;
    return kFileHeader + header + kLargestColourTable + kBitMasks + rows;
}

}  // namespace

std::string frame_bitmap(const std::string& bytes) {
    if (bytes.size() <= kLengthBytes) refuse("too short");
    std::uint32_t stated = 0;
    for (std::size_t i = 0; i < kLengthBytes; ++i) stated = stated << 8 | static_cast<unsigned char>(bytes[i]);
    if (stated > kMaxFrameBytes) refuse("stated length " + std::to_string(stated) + " over the cap");
    if (stated < kFileHeader + kInfoHeader) refuse("stated length too short for a bitmap");
    Inflater inflater(bytes.data() + kLengthBytes, bytes.size() - kLengthBytes);
    std::string bitmap(kFileHeader + kInfoHeader, '\0');
    inflater.fill(bitmap.data(), bitmap.size());
    if (stated > bitmap_bound(bitmap)) refuse("stated length " + std::to_string(stated) + " larger than its picture");
    const std::size_t start = bitmap.size();
    bitmap.resize(stated);
    inflater.fill(bitmap.data() + start, stated - start);
    inflater.expect_end();
    return bitmap;
}

}  // namespace media
