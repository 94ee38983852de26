/*
 * Converts single characters between code points, UTF-8 and Windows-1252 bytes. Both code-page
 * directions share the kHigh table and treat its zero slots alike, so a byte turned into a code
 * point turns back into the same byte. Malformed UTF-8 and invalid code points become U+FFFD, and
 * a character the code page lacks gives an empty optional.
 */
#include "platform/richtext/rtf_text.h"

#include <array>

namespace platform::rtf {

namespace {

// Code points of the bytes 0x80 to 0x9F; 0 where the code page leaves the byte undefined.
constexpr std::array<std::uint16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

void append_utf8(std::string& out, std::uint32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC, for example, becomes the bytes E2 82 AC.
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::uint32_t cp1252_char(unsigned char b) {
    if (b < 0x80 || b > 0x9F) return b;
    const std::uint16_t c = kHigh[b - 0x80];
    return c ? c : b;
}

std::optional<unsigned char> cp1252_byte(std::uint32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    // An undefined slot stands for its own byte value, as in cp1252_char: U+0081 gives 0x81, while
    // U+0080 gives nothing because slot 0 holds U+20AC.
    for (unsigned i = 0; i < kHigh.size(); ++i)
        if ((kHigh[i] ? kHigh[i] : 0x80 + i) == c) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

std::uint32_t next_utf8(const std::string& text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The caller must keep `pos` below text.size(), since the lead byte is read unchecked.
    const unsigned char lead = byte(pos);
    const int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || pos + extra >= text.size()) {
        ++pos;
        return 0xFFFD;
    }
    // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
    // following bytes.
    std::uint32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(pos + i) & 0x3F);
    }
    pos += extra + 1;
    return c;
}

}  // namespace platform::rtf
