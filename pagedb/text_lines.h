#pragma once
// The lines of a course file's text. A line feed, a carriage return, or a carriage return followed
// by a line feed each end a line, so files written on any system read alike; the line end is not
// part of the line. A text ending in a line end has no empty last line after it.
#include <cstddef>
#include <string_view>

namespace pagedb {

// Where the line that starts at `from` ends (the index of its line end, or the text size) and
// where the next line starts.
struct LineEnd {
    std::size_t end;
    std::size_t next;
};
LineEnd line_end_at(std::string_view text, std::size_t from);

// Calls fn(std::string_view line, std::size_t line_number) for each line of the text, in order;
// lines are numbered from 1.
template <class Fn>
void for_each_line(std::string_view text, Fn&& fn) {
    std::size_t number = 0;
    for (std::size_t from = 0; from < text.size();) {
        const LineEnd at = line_end_at(text, from);
        fn(text.substr(from, at.end - from), ++number);
        from = at.next;
    }
}

}  // namespace pagedb
