#pragma once
// A whole number written as text, as page texts and dialog fields hold them.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace pagedb {

// The 32-bit integer that `text` is: an optional minus sign and decimal digits, with nothing else
// but blanks before and after them (a dialog field typed as " 2 " is 2). Nothing for any other
// text and for a number beyond the 32-bit range.
inline std::optional<int> whole_number(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

// A dialog field that a page text takes as it is: the number `text` holds, written without the
// blanks around it; any other text unchanged.
inline std::string whole_number_text(std::string_view text) {
    const auto value = whole_number(text);
    return value ? std::to_string(*value) : std::string(text);
}

}  // namespace pagedb
