// Line ends of course files.
#include "pagedb/text_lines.h"

#include <algorithm>
#include <cstring>

namespace pagedb {

LineEnd line_end_at(std::string_view text, std::size_t from) {
    // The text is looked at a piece at a time, for a line feed and then for a carriage return
    // before it, so that the second look finds the piece in the nearest cache even when the line
    // is larger than every cache.
    constexpr std::size_t kPiece = 16 * 1024;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* p = begin + from;
    for (;;) {
        const std::size_t size = std::min(kPiece, static_cast<std::size_t>(end - p));
        const auto* lf = static_cast<const char*>(std::memchr(p, '\n', size));
        const char* piece_end = lf ? lf : p + size;
        if (const auto* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(piece_end - p)))) {
            const std::size_t at = static_cast<std::size_t>(cr - begin);
            return {at, cr + 1 != end && cr[1] == '\n' ? at + 2 : at + 1};
        }
        if (lf) return {static_cast<std::size_t>(lf - begin), static_cast<std::size_t>(lf - begin) + 1};
        if (piece_end == end) return {text.size(), text.size()};
        p = piece_end;
    }
}

}  // namespace pagedb
