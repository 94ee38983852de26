#include "platform/decoder/wpg_records.h"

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

bool wpg1_holds_bitmap(Bytes& b) {
    while (!b.failed && b.at < b.size) {
        const std::uint32_t type = b.byte();
        const std::size_t length = b.length();
        if (b.failed) return false;
        if (type == 0x0B || type == 0x14) return true;
        if (type == 0x10) return false;
        if (length > b.size - b.at) return false;
        b.at += length;
    }
    return false;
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

bool wpg_holds_bitmap(const unsigned char* bytes, std::size_t size) {
    if (size < kHeaderBytes || bytes[0] != 0xFF || bytes[1] != 'W' || bytes[2] != 'P' || bytes[3] != 'C') return false;
    Bytes b{bytes, size};
    b.at = 4;
    const std::uint32_t offset = b.word() | b.word() << 16;
    if (offset < kHeaderBytes || offset > size) return false;
    const std::uint32_t version = bytes[10];
    b.at = offset;
    return version == 2 ? wpg2_holds_bitmap(b) : wpg1_holds_bitmap(b);
}

}  // namespace platform
