// The tokeniser of gradient texts.
#include "render/gradient_text.h"

#include <cctype>
#include <charconv>
#include <cstdint>

namespace render {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

// Takes the next token off the front of `text` (blanks before it skipped). A number is digits
// with an optional fraction and exponent; a name is a letter followed by letters, digits or
// underscores; anything else is one character.
std::string_view next_token(std::string_view& text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    std::size_t n = 0;
    if (text.empty()) return {};
    if (is_digit(text[0])) {
        while (n < text.size() && is_digit(text[n])) ++n;
        if (n + 1 < text.size() && text[n] == '.' && is_digit(text[n + 1])) {
            ++n;
            while (n < text.size() && is_digit(text[n])) ++n;
        }
    } else if (is_letter(text[0])) {
        while (n < text.size() && (is_letter(text[n]) || is_digit(text[n]) || text[n] == '_')) ++n;
    } else {
        n = 1;
    }
    std::string_view token = text.substr(0, n);
    text.remove_prefix(n);
    return token;
}

// A token that is a number, as a real.
std::optional<double> real_of(std::string_view token) {
    if (token.empty() || !is_digit(token[0])) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (ec != std::errc() || end != token.data() + token.size()) return std::nullopt;
    return value;
}

// A whole number filling all of `text` (an optional minus sign, then digits).
std::optional<int> whole_of(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A real number truncated to a colour value; nothing outside the 32-bit range.
std::optional<platform::Colour> colour_of(std::string_view token) {
    auto value = real_of(token);
    if (!value || *value > double(UINT32_MAX)) return std::nullopt;
    return static_cast<platform::Colour>(static_cast<std::uint32_t>(*value));
}

}  // namespace

std::optional<GradientText> leggi_gradiente(std::string_view text) {
    // Most texts that reach here are picture names: they fail at their first token.
    auto start = colour_of(next_token(text));
    if (!start) return std::nullopt;
    auto end = colour_of(next_token(text));
    if (!end) return std::nullopt;
    auto style = whole_of(next_token(text));
    if (!style) return std::nullopt;
    auto steps = whole_of(trim(text));
    if (!steps) return std::nullopt;
    return GradientText{*start, *end, *style, *steps};
}

}  // namespace render
