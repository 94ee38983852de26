#pragma once
// Windows-1252 text. Page files, titles and control texts are bytes of this code page; Qt and
// host file names use Unicode. Every crossing of that boundary goes through these two calls.
#include <QString>
#include <string>
#include <string_view>

#include "platform/host/text_form.h"

namespace platform {

// Each byte becomes its Windows-1252 character; the five bytes that code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same value.
QString from_cp1252(std::string_view bytes);

// Each character becomes its Windows-1252 byte; a character the code page cannot hold becomes '?'.
std::string to_cp1252(const QString& text);

// The text of bytes in `encoding`, and back. UTF-8 keeps a byte order mark as a character, so the
// bytes of a valid UTF-8 text come back unchanged; Windows-1252 converts as the two calls above.
QString decoded(std::string_view bytes, TextEncoding encoding);
std::string encoded(const QString& text, TextEncoding encoding);

}  // namespace platform
