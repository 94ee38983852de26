// The writer of term text.
#include <charconv>
#include <cstdio>

#include "pagedb/term_text.h"

namespace pagedb {

namespace {

// Even the smallest value, -9223372036854775808, takes 20 characters, so the buffer cannot run
// short. to_chars writes no terminating zero, which is why the end pointer bounds the append.
void write_integer(std::string& out, std::int64_t v) {
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    out.append(buffer, end);
}

// Six significant digits round: 1234567.0 is written as 1.23457e+06, and 3.0 as a plain 3 without
// a point.
void write_real(std::string& out, double v) {
    char buffer[32];
    int n = std::snprintf(buffer, sizeof buffer, "%g", v);
    out.append(buffer, static_cast<std::size_t>(n));
}

// Escaping line feed and carriage return keeps a fact on one line, which load_text needs because
// it cuts the text at line ends before reading terms.
void write_string(std::string& out, const std::string& s) {
    out += '"';
    for (char c : s) {
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    out += '"';
}

void write_char(std::string& out, char c) {
    out += '\'';
    switch (c) {
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\0': out += "\\0"; break;
    default: out += c;
    }
    out += '\'';
}

void write_binary(std::string& out, const std::string& bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "$[";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The unsigned byte keeps both table indexes within 0 to 15; a negative char would shift
        // to a negative index. Byte 0x0A gives 0 and 10, written as 0A.
        auto b = static_cast<unsigned char>(bytes[i]);
        if (i) out += ',';
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    out += ']';
}

void write_handle(std::string& out, std::uint64_t v) {
    // A 64-bit value has at most 16 hexadecimal digits. They come in lower case without leading
    // zeros, so zero is written as ~0.
    char buffer[20];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, v, 16).ptr;
    out += '~';
    out.append(buffer, end);
}

// Calls back into write_term for each element, so nested lists and compounds append to the same
// string. An empty list still gets its brackets.
void write_sequence(std::string& out, const std::vector<Term>& terms, char open, char close) {
    out += open;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (i) out += ',';
        write_term(out, terms[i]);
    }
    out += close;
}

}  // namespace

void write_term(std::string& out, const Term& term) {
    switch (term.kind()) {
    case Term::Kind::Integer: write_integer(out, term.as_integer()); break;
    case Term::Kind::Real: write_real(out, term.as_real()); break;
    case Term::Kind::String: write_string(out, term.as_string()); break;
    case Term::Kind::Char: write_char(out, term.as_char()); break;
    case Term::Kind::Binary: write_binary(out, term.as_binary()); break;
    case Term::Kind::Handle: write_handle(out, term.as_handle()); break;
    case Term::Kind::List: write_sequence(out, term.items(), '[', ']'); break;
    case Term::Kind::Compound:
        out += term.functor();
        // The test keeps a compound without arguments a bare name, where write_sequence would add
        // an empty pair of parentheses.
        if (!term.args().empty()) write_sequence(out, term.args(), '(', ')');
        break;
    }
}

std::string term_to_string(const Term& term) {
    std::string out;
    write_term(out, term);
    return out;
}

}  // namespace pagedb
