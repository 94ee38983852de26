// Wave file headers.
#include "platform/media/wave_header.h"

namespace platform {

namespace {

std::uint32_t little_endian(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    // Bytes 44 AC 00 00 give 0xAC44, 44100.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

}  // namespace

std::optional<std::int64_t> wave_length_of(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
    std::uint32_t byte_rate = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string_view id = b.substr(at, 4);
        const std::uint32_t size = little_endian(b, at + 4, 4);
        // The byte rate lies 8 bytes into the chunk's body, after its 8-byte head.
        if (id == "fmt " && at + 20 <= b.size()) byte_rate = little_endian(b, at + 16, 4);
        if (id == "data") {
            if (byte_rate == 0) return std::nullopt;
            // 176400 bytes at 88200 a second give 2000 ms; 64 bits keep the product from
            // overflowing.
            return std::int64_t(size) * 1000 / byte_rate;
        }
        // Chunks are padded to even length: size 5 advances 8 + 5 + 1 = 14.
        at += 8 + std::size_t(size) + (size & 1);
    }
    return std::nullopt;
}

}  // namespace platform
