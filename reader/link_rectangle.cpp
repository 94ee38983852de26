// The rectangle of a page link.
#include "reader/link_rectangle.h"

#include <charconv>
#include <string_view>

#include "pagedb/tokens.h"

namespace reader {

namespace {

// The whole text has to be the number: "12" reads as 12, while "12x", "+12", a leading blank or a
// value past int give nothing.
std::optional<int> whole_number(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || text.front() == '+') return std::nullopt;
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || at != end) return std::nullopt;
    return value;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && pagedb::is_token_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && pagedb::is_token_space(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<platform::Rct> dammi_il_rettangolo(const std::string& text) {
    int edges[4] = {};
    std::string_view rest = text;
    for (int i = 0; i < 3; ++i) {
        const auto token = pagedb::fronttoken(rest);
        if (!token || token->kind != pagedb::TokenKind::integer) return std::nullopt;
        const auto value = whole_number(token->text);
        if (!value) return std::nullopt;
        edges[i] = *value;
        rest = token->rest;
    }
    // The last edge bypasses the tokenizer, which would split a minus sign off, so "10 20 300 -5"
    // reads with bottom -5. Whatever follows the third token has to be that one number: in "10 20
    // 300 200 5" the rest "200 5" stops at the blank and the whole text is refused.
    const auto bottom = whole_number(trimmed(rest));
    if (!bottom) return std::nullopt;
    edges[3] = *bottom;
    return platform::Rct{edges[0], edges[1], edges[2], edges[3]};
}

}  // namespace reader
