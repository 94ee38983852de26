#pragma once
// Taking texts apart into tokens, and folding them to lower case, the way action strings, page
// names, style strings and link texts are read everywhere in the program.
#include <optional>
#include <string>
#include <string_view>

namespace pagedb {

enum class TokenKind {
    integer,  // a run of decimal digits
    real,     // digits with a fraction or an exponent
    based,    // 0x... hexadecimal or 0o... octal
    name,     // a letter or '_' followed by letters, digits and '_'
    other,    // any other single character
};

struct Token {
    std::string_view text;
    TokenKind kind;
    std::string_view rest;  // the text right after the token
};

// True for the bytes skipped before a token: blank, tab, line feed, vertical tab, form feed,
// carriage return and 0x1A.
bool is_token_space(char c);

// The first token of `text`, white space before it skipped. Letters are the ASCII letters and the
// Windows-1252 bytes 0x81-0x9B, 0x9D-0xA7, 0xA9 and 0xAA; every other byte above 0x7F is a
// single-character token. Nothing for an empty or all-blank text.
std::optional<Token> fronttoken(std::string_view text);

// Lower case by the program's fixed byte table: A-Z become a-z, and the bytes 142, 143, 146, 153,
// 154, 157, 158, 165, 167 and 170 become 132, 134, 145, 148, 129, 155, 159, 164, 166 and 169.
std::string fold_case(std::string text);

}  // namespace pagedb
