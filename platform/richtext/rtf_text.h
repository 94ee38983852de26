#pragma once
// Text of the RTF reader and writer: UTF-8 in the document, Windows-1252 bytes in the file.
// Free of Qt, like the reader and writer.
#include <cstdint>
#include <optional>
#include <string>

namespace platform::rtf {

// Appends the UTF-8 form of code point `c` (an invalid one becomes U+FFFD).
void append_utf8(std::string& out, std::uint32_t c);

// The code point of the Windows-1252 byte `b` (the five undefined bytes keep their value).
std::uint32_t cp1252_char(unsigned char b);

// The Windows-1252 byte of code point `c`, when the code page has it.
std::optional<unsigned char> cp1252_byte(std::uint32_t c);

// Reads one code point of UTF-8 text at `pos` and moves past it; a malformed byte reads as
// U+FFFD and moves one byte on.
std::uint32_t next_utf8(const std::string& text, std::size_t& pos);

}  // namespace platform::rtf
