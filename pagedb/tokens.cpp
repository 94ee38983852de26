// The token rule and the lower-case table.
#include "pagedb/tokens.h"

#include <tuple>

namespace pagedb {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex(char c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool is_octal(char c) { return c >= '0' && c <= '7'; }

// Bytes above 0x7F are negative where char is signed, so the ranges are compared on the unsigned
// value.
bool is_letter(char c) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z')) return true;
    return (b >= 0x81 && b <= 0x9B) || (b >= 0x9D && b <= 0xA7) || b == 0xA9 || b == 0xAA;
}

// The bound is tested before the byte is read, so number_at can look several places ahead and
// simply get false past the end.
bool at(std::string_view s, std::size_t i, bool (*test)(char)) { return i < s.size() && test(s[i]); }
bool is(std::string_view s, std::size_t i, char c) { return i < s.size() && s[i] == c; }

std::size_t digits_from(std::string_view s, std::size_t i) {
    while (at(s, i, is_digit)) ++i;
    return i;
}

// Length of a number token starting with a digit, and its kind.
std::pair<std::size_t, TokenKind> number_at(std::string_view s) {
    // The prefix counts only with a hexadecimal digit after it: 0x1F is one based token, while 0xg
    // falls through and gives the integer 0 with xg left over.
    if (s[0] == '0' && ((is(s, 1, 'x') || is(s, 1, 'X')) && at(s, 2, is_hex))) {
        std::size_t n = 2;
        while (at(s, n, is_hex)) ++n;
        return {n, TokenKind::based};
    }
    if (s[0] == '0' && ((is(s, 1, 'o') || is(s, 1, 'O')) && at(s, 2, is_octal))) {
        std::size_t n = 2;
        while (at(s, n, is_octal)) ++n;
        return {n, TokenKind::based};
    }
    std::size_t n = digits_from(s, 0);
    bool real = false;
    // A point needs a digit after it to join the number, so "1." gives the integer 1 and leaves
    // the point as the next token.
    if (is(s, n, '.') && at(s, n + 1, is_digit)) {
        n = digits_from(s, n + 1);
        real = true;
    }
    // An exponent takes a minus sign or none: 2e5 and 2e-3 are whole real tokens, while 2e+3 gives
    // the integer 2 and leaves e+3.
    if (is(s, n, 'e') || is(s, n, 'E')) {
        if (at(s, n + 1, is_digit)) n = digits_from(s, n + 1), real = true;
        else if (is(s, n + 1, '-') && at(s, n + 2, is_digit)) n = digits_from(s, n + 2), real = true;
    }
    return {n, real ? TokenKind::real : TokenKind::integer};
}

}  // namespace

bool is_token_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '\x1A';
}

// The views in the token point into the caller's text, which must outlive them. Passing rest back
// in gives the next token.
std::optional<Token> fronttoken(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && is_token_space(text[start])) ++start;
    if (start == text.size()) return std::nullopt;
    const std::string_view s = text.substr(start);
    // Starting at one byte means a token is never empty, so a loop that goes on with rest always
    // comes to an end.
    std::size_t n = 1;
    TokenKind kind = TokenKind::other;
    if (is_digit(s[0])) {
        std::tie(n, kind) = number_at(s);
    } else if (is_letter(s[0]) || s[0] == '_') {
        while (n < s.size() && (is_letter(s[n]) || is_digit(s[n]) || s[n] == '_')) ++n;
        kind = TokenKind::name;
    }
    return Token{s.substr(0, n), kind, s.substr(n)};
}

std::string fold_case(std::string text) {
    // The two tables are paired by position: an entry added to one needs its partner at the same
    // place in the other.
    static constexpr unsigned char kFrom[] = {142, 143, 146, 153, 154, 157, 158, 165, 167, 170};
    static constexpr unsigned char kTo[] = {132, 134, 145, 148, 129, 155, 159, 164, 166, 169};
    for (char& c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 'A' && b <= 'Z') {
            c = static_cast<char>(b - 'A' + 'a');
            continue;
        }
        // The comparison uses b, taken before any change, so a byte that was just replaced is not
        // mapped a second time.
        for (std::size_t i = 0; i < sizeof kFrom; ++i)
            if (b == kFrom[i]) c = static_cast<char>(kTo[i]);
    }
    return text;
}

}  // namespace pagedb
