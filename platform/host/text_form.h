#pragma once
// The form of a text file that the author edits by hand: its encoding and its line ends. The
// program's own files are Windows-1252 with CR LF; a text written on this system is UTF-8 with
// LF. A text read in one form is written back in the same form, so a file opened and saved
// unchanged keeps its bytes.
#include <string_view>

namespace platform {

enum class TextEncoding { windows1252, utf8 };
enum class LineEnds { crlf, lf };

struct TextForm {
    TextEncoding encoding = TextEncoding::windows1252;
    LineEnds line_ends = LineEnds::crlf;
    bool byte_order_mark = false;  // a UTF-8 file that starts with the mark EF BB BF
    bool operator==(const TextForm&) const = default;
};

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// UTF-8 when the bytes hold a byte above 0x7F and all of them are valid UTF-8; Windows-1252
// otherwise (a text of plain ASCII reads alike in both, and is kept in the program's encoding).
TextEncoding encoding_of(std::string_view bytes);

// LF when the bytes end their lines with bare line feeds alone (no carriage return anywhere);
// CR LF otherwise, also for a text of one line.
LineEnds line_ends_of(std::string_view bytes);

TextForm form_of(std::string_view bytes);

}  // namespace platform
