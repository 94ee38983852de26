#pragma once
// Dialog fields read as whole numbers.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace dialogs {

// The text as a whole number, blanks around it allowed; nothing for any other text.
inline std::optional<std::int64_t> whole_number(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace dialogs
