// Reading the style string.
#include "text_controls/text_style.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "pagedb/tokens.h"

namespace text_controls {

namespace {

using pagedb::TokenKind;

std::optional<std::int64_t> whole(std::string_view digits, int base) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // The digits must be used up to the last one: "12a" gives nothing rather than 12, and so do an
    // empty text and a value too large for 64 bits.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// The next token as a whole number.
std::optional<std::int64_t> next_whole(std::string_view& text) {
    const auto t = pagedb::fronttoken(text);
    if (!t) return std::nullopt;
    text = t->rest;
    if (t->kind == TokenKind::integer) return whole(t->text, 10);
    // The two-character prefix is dropped before conversion: "0x1F" is read as "1F" in base 16,
    // giving 31. Any prefix letter other than x is read as octal.
    if (t->kind == TokenKind::based) return whole(t->text.substr(2), t->text[1] == 'x' || t->text[1] == 'X' ? 16 : 8);
    return std::nullopt;
}

// The next token as a number rounded to a whole one, halves away from zero.
std::optional<std::int64_t> next_rounded(std::string_view& text) {
    const auto t = pagedb::fronttoken(text);
    // The text has not been advanced yet, so next_whole reads this same token again.
    if (!t || t->kind != TokenKind::real) return next_whole(text);
    text = t->rest;
    double value = 0;
    const auto [end, ec] = std::from_chars(t->text.data(), t->text.data() + t->text.size(), value);
    if (ec != std::errc() || end != t->text.data() + t->text.size()) return std::nullopt;
    // 2.5 becomes 3 and -2.5 becomes -3.
    return static_cast<std::int64_t>(std::round(value));
}

// The whole rest as one whole number, blanks around it and a leading minus allowed.
std::optional<std::int64_t> rest_whole(std::string_view text) {
    while (!text.empty() && pagedb::is_token_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && pagedb::is_token_space(text.back())) text.remove_suffix(1);
    const bool minus = !text.empty() && text.front() == '-';
    if (minus) text.remove_prefix(1);
    // A digit is required right after the optional minus, because the conversion would itself
    // accept a second one: "-45" is read, "--45" is refused.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    const auto value = whole(text, 10);
    if (!value) return std::nullopt;
    return minus ? -*value : *value;
}

bool fits(std::int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

}  // namespace

std::optional<Specifica> separa_align(std::string_view styling) {
    std::int64_t v[7];
    for (int i = 0; i < 4; ++i) {
        const auto value = next_whole(styling);
        if (!value || !fits(*value)) return std::nullopt;
        v[i] = *value;
    }
    // Colours use the full unsigned 32-bit range, so 4294967295 passes here though fits would
    // refuse it.
    for (int i = 4; i < 6; ++i) {
        const auto value = next_rounded(styling);
        if (!value || *value < 0 || *value > UINT32_MAX) return std::nullopt;
        v[i] = *value;
    }
    // The angle takes everything left over, so any extra text after it makes the whole style
    // string invalid.
    const auto angle = rest_whole(styling);
    if (!angle || !fits(*angle)) return std::nullopt;
    return Specifica{int(v[0]), int(v[1]), int(v[2]), int(v[3]), platform::Colour(v[4]), platform::Colour(v[5]),
                     int(*angle)};
}

// Without a semicolon the search gives npos and the whole field comes back.
std::string pulisci_ancora_stringa(const std::string& field) { return field.substr(0, field.find(';')); }

}  // namespace text_controls
