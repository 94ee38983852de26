#include "platform/decoder/wpg_records.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

// A reader of the graphic's bytes that stops, failed, at their end.
struct Bytes {
    const unsigned char* data;
    std::size_t size;
    std::size_t at = 0;
    bool failed = false;

    std::uint32_t byte() {
        if (at >= size) {
            failed = true;
            return 0;
        }
        return data[at++];
    }
    std::uint32_t word() {
        const std::uint32_t low = byte();
        return low | byte() << 8;
    }
    // A record's length as the format writes it: one byte below 0xFF, else a word below 0x8000,
    // else fifteen (the coder keeps fourteen) high bits and a further word.
    std::size_t length() {
        const std::uint32_t first = byte();
        if (first < 0xFF) return first;
        const std::uint32_t w = word();
        if (w < 0x8000) return w;
        return std::size_t(w & 0x3FFF) << 16 | word();
    }
};

constexpr std::size_t kHeaderBytes = 16;

// Where a WPG 1 bitmap record keeps its depth: after width and height (type 0x0B), after the
// rotation, the corners, width and height (type 0x14).
std::size_t wpg1_depth_offset(std::uint32_t type) { return type == 0x0B ? 4 : 14; }

bool wpg1_depth_known(std::uint32_t depth) {
    return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 24;
}

// The end of the graphic's first bitmap record when its depth is one the format has; 0 when
// the records end, or fail, before such a record.
std::size_t wpg1_first_bitmap_end(Bytes& b) {
    while (!b.failed && b.at < b.size) {
        const std::uint32_t type = b.byte();
        const std::size_t length = b.length();
        const bool bitmap = type == 0x0B || type == 0x14;
        if (b.failed || type == 0x10 || (!bitmap && length > b.size - b.at)) return 0;
        // A bitmap cut short by the file's end is the coder's to read as far as it goes.
        const std::size_t end = std::min(b.at + length, b.size);
        if (bitmap) {
            b.at += wpg1_depth_offset(type);
            const std::uint32_t depth = b.word();
            return !b.failed && wpg1_depth_known(depth) ? end : 0;
        }
        b.at = end;
    }
    return 0;
}

bool wpg2_holds_bitmap(Bytes& b) {
    while (!b.failed && b.at < b.size) {
        b.byte();  // the record's class
        const std::uint32_t type = b.byte();
        b.length();  // its extension
        const std::size_t length = b.length();
        if (b.failed) return false;
        if (type == 0x0E) return true;
        if (length > b.size - b.at) return false;
        b.at += length;
    }
    return false;
}

}  // namespace

namespace {

// Where the graphic's records start, past its header; 0 for bytes that are no WordPerfect graphic.
std::size_t first_record(const unsigned char* bytes, std::size_t size) {
    if (size < kHeaderBytes || bytes[0] != 0xFF || bytes[1] != 'W' || bytes[2] != 'P' || bytes[3] != 'C') return 0;
    Bytes b{bytes, size};
    b.at = 4;
    const std::uint32_t offset = b.word() | b.word() << 16;
    return offset < kHeaderBytes || offset > size ? 0 : offset;
}

}  // namespace

bool wpg_holds_bitmap(const unsigned char* bytes, std::size_t size) {
    const std::size_t offset = first_record(bytes, size);
    if (offset == 0) return false;
    Bytes b{bytes, size};
    b.at = offset;
    return bytes[10] == 2 ? wpg2_holds_bitmap(b) : wpg1_first_bitmap_end(b) != 0;
}

std::size_t wpg_first_bitmap_end(const unsigned char* bytes, std::size_t size) {
    const std::size_t offset = first_record(bytes, size);
    if (offset == 0 || bytes[10] == 2) return 0;
    Bytes b{bytes, size};
    b.at = offset;
    return wpg1_first_bitmap_end(b);
}

}  // namespace platform
