#pragma once
// A whole number written as text, as page texts and dialog fields hold them.
#include <charconv>
#include <optional>
#include <string_view>

namespace pagedb {

// The 32-bit integer that `text` is: an optional minus sign and decimal digits, nothing else.
// Nothing for any other text and for a number beyond the 32-bit range.
inline std::optional<int> whole_number(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

}  // namespace pagedb
