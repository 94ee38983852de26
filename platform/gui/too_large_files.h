#pragma once
// Reads of course files that have a size cap, and the note that names a file refused for its
// size: every reader of a file that a course brings (pages, trees, rich texts) reads through
// here, so a file too large to read is named to the user the same way whoever reads it.
#include <cstddef>
#include <string>

namespace platform {

// What the note about a refused file says of it: its kind ("della pagina") and what is therefore
// not shown ("la pagina non viene mostrata").
struct TooLargeNote {
    const char* of_what;
    const char* not_shown;
};

// The note's text: "Il file della pagina /corso/a.pag è più grande di 16 MB: la pagina non viene
// mostrata", the file named as the user reads names (shown_in_text), the limit in whole MB.
std::string too_large_text(const std::string& file, std::size_t limit, const TooLargeNote& note);

// The whole file as read_bytes gives it. A file longer than `limit` bytes is refused before it is
// read, as read_bytes refuses it (RunError pagedb::kErrFileTooLarge); unless `quiet`, the user is
// told first in a note naming the file. Other errors are raised as read_bytes raises them, with
// no note.
std::string read_bytes_or_tell(const std::string& file, std::size_t limit, const TooLargeNote& note,
                               bool quiet = false);

// True when the file is longer than `limit` bytes, found from its size without reading it; the
// user is then told in a note naming it. False, with nothing told, for a file at most that long
// and for one whose size cannot be had (missing, or on a drive that is not there): its reader
// meets what stands in its way.
bool too_large_told(const std::string& file, std::size_t limit, const TooLargeNote& note);

// As read_bytes_or_tell, reading the file as read_text does.
std::string read_text_or_tell(const std::string& file, std::size_t limit, const TooLargeNote& note,
                              bool quiet = false);

}  // namespace platform
