#include "platform/host/text_form.h"

#include <algorithm>

#include "platform/host/codepage.h"

namespace platform {

TextEncoding encoding_of(std::string_view bytes) {
    const bool ascii =
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) return TextEncoding::windows1252;
    // Valid UTF-8 is what decodes and encodes back to the very same bytes: a malformed sequence
    // decodes to a replacement character, whose encoding differs. A text read as UTF-8 is so
    // always written back unchanged.
    return encoded(decoded(bytes, TextEncoding::utf8), TextEncoding::utf8) == bytes ? TextEncoding::utf8
                                                                                   : TextEncoding::windows1252;
}

LineEnds line_ends_of(std::string_view bytes) {
    const bool feeds = bytes.find('\n') != std::string_view::npos;
    return feeds && bytes.find('\r') == std::string_view::npos ? LineEnds::lf : LineEnds::crlf;
}

TextForm form_of(std::string_view bytes) {
    const TextEncoding encoding = encoding_of(bytes);
    return {encoding, line_ends_of(bytes), encoding == TextEncoding::utf8 && bytes.starts_with(kUtf8Mark)};
}

}  // namespace platform
