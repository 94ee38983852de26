#include "pagedb/term_reader.h"

#include <charconv>
#include <string>

#include "pagedb/error_codes.h"
#include "pagedb/run_error.h"

namespace pagedb {

namespace {

// Keeps depth_ counted while a list or compound is being read.
struct DepthGuard {
    int& depth;
    ~DepthGuard() { --depth; }
};

bool is_digit_in(char c, int base) {
    if (base == 16) return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    return c >= '0' && c < '0' + base;
}

int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return (c | 0x20) - 'a' + 10;
}

}  // namespace

void TermReader::fail(int code, const char* what) const {
    throw RunError(code, std::string(what));
}

void TermReader::skip_spaces() {
    while (p_ != end_ && *p_ == ' ') ++p_;
}

int TermReader::hex_digit(char c) const {
    return is_digit_in(c, 16) ? digit_value(c) : -1;
}

Term TermReader::read(const Type& type) {
    switch (type.kind) {
    case Type::Kind::Base: return read_base(type.base);
    case Type::Kind::List: return read_list(*type.element);
    case Type::Kind::Domain: {
        int index = 0;
        return read_compound(type, index);
    }
    }
    fail(kErrUndeclaredFunctor, "unknown type");
}

Term TermReader::read_base(BaseType base) {
    switch (base) {
    case BaseType::Real: return read_real();
    case BaseType::String: case BaseType::Symbol: return read_string();
    case BaseType::Char: return read_char();
    case BaseType::Binary: case BaseType::Font: return read_binary();
    case BaseType::Window: case BaseType::Picture: return read_handle();
    default: return read_integer(base);
    }
}

Term TermReader::read_integer(BaseType base) {
    long long low = 0, high = 0;
    integer_range(base, low, high);
    skip_spaces();
    bool negative = next_is('-');
    if (negative) {
        if (low == 0) fail(kErrDigitExpected, "no sign allowed for an unsigned number");
        ++p_;
    }
    int radix = 10;
    if (end_ - p_ >= 2 && p_[0] == '0' && (p_[1] | 0x20) == 'x') radix = 16;
    if (end_ - p_ >= 2 && p_[0] == '0' && (p_[1] | 0x20) == 'o') radix = 8;
    if (radix != 10) p_ += 2;
    if (p_ == end_ || !is_digit_in(*p_, radix)) fail(kErrDigitExpected, "a digit expected");
    // Saturates far above every range, so an endless run of digits cannot overflow.
    constexpr unsigned long long kCeiling = 1ULL << 40;
    unsigned long long value = 0;
    for (; p_ != end_ && is_digit_in(*p_, radix); ++p_) {
        value = value * static_cast<unsigned>(radix) + static_cast<unsigned>(digit_value(*p_));
        if (value > kCeiling) value = kCeiling;
    }
    long long signed_value = negative ? -static_cast<long long>(value) : static_cast<long long>(value);
    if (signed_value < low || signed_value > high) fail(kErrOutOfRange, "an integer out of the range of its type");
    return Term::integer(signed_value);
}

Term TermReader::read_real() {
    skip_spaces();
    const char* start = p_;
    auto digits = [&] {
        const char* from = p_;
        while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
        return p_ != from;
    };
    if (next_is('-')) ++p_;
    bool whole = digits();
    bool fraction = false;
    if (next_is('.')) {
        ++p_;
        fraction = digits();
    }
    if (!whole && !fraction) fail(kErrRealExpected, "a real number expected");
    if (p_ != end_ && (*p_ | 0x20) == 'e') {
        const char* mark = p_++;
        if (next_is('-') || next_is('+')) ++p_;
        if (!digits()) p_ = mark;  // an "e" without digits is not part of the number
    }
    double value = 0;
    auto [end, ec] = std::from_chars(start, p_, value);
    if (ec != std::errc() || end != p_) fail(kErrRealExpected, "a real number expected");
    return Term::real(value);
}

Term TermReader::read_string() {
    skip_spaces();
    if (!next_is('"')) fail(kErrStringQuote, "a string must begin with a double quote");
    ++p_;
    std::string s;
    while (p_ != end_) {
        const char* run = p_;
        while (p_ != end_ && *p_ != '"' && *p_ != '\\') ++p_;
        s.append(run, p_);
        if (p_ == end_) break;
        if (*p_ == '"') {
            ++p_;
            break;
        }
        // A backslash: one of the four escapes, or a backslash of its own.
        char escaped = end_ - p_ >= 2 ? p_[1] : '\0';
        switch (escaped) {
        case 'n': s += '\n'; p_ += 2; break;
        case 'r': s += '\r'; p_ += 2; break;
        case '\\': s += '\\'; p_ += 2; break;
        case '"': s += '"'; p_ += 2; break;
        default: s += '\\'; ++p_;
        }
    }
    return Term::string(std::move(s));
}

Term TermReader::read_char() {
    skip_spaces();
    if (!next_is('\'')) fail(kErrBadChar, "a char must begin with a quote");
    ++p_;
    if (end_ - p_ >= 3 && p_[0] == '\\' && p_[2] == '\'' && (p_[1] == 'n' || p_[1] == 'r' || p_[1] == '0')) {
        char c = p_[1] == 'n' ? '\n' : p_[1] == 'r' ? '\r' : '\0';
        p_ += 3;
        return Term::character(c);
    }
    if (end_ - p_ >= 2 && p_[1] == '\'') {
        char c = p_[0];
        p_ += 2;
        return Term::character(c);
    }
    fail(kErrBadChar, "a bad char");
}

bool TermReader::another_element(int code, const char* what) {
    skip_spaces();
    if (next_is(',')) {
        ++p_;
        return true;
    }
    if (next_is(']')) {
        ++p_;
        return false;
    }
    fail(code, what);
}

Term TermReader::read_binary() {
    skip_spaces();
    if (!next_is('$')) fail(kErrDollar, "\"$\" missing before a binary");
    ++p_;
    if (!next_is('[')) fail(kErrBracket, "\"[\" missing in a binary");
    ++p_;
    std::string bytes;
    skip_spaces();
    if (next_is(']')) {  // the empty binary, as the writer writes it
        ++p_;
        return Term::binary(std::move(bytes));
    }
    for (;;) {
        skip_spaces();
        int high = end_ - p_ >= 2 ? hex_digit(p_[0]) : -1;
        int low = high >= 0 ? hex_digit(p_[1]) : -1;
        if (low < 0) fail(kErrDigitExpected, "a byte of two hexadecimal digits expected");
        p_ += 2;
        bytes += static_cast<char>(high * 16 + low);
        if (!another_element(kErrBracket, "\"]\" missing in a binary")) return Term::binary(std::move(bytes));
    }
}

Term TermReader::read_handle() {
    skip_spaces();
    if (!next_is('~')) fail(kErrTilde, "\"~\" missing before a handle");
    ++p_;
    const char* start = p_;
    std::uint64_t value = 0;
    for (; p_ != end_ && hex_digit(*p_) >= 0; ++p_) {
        if (p_ - start >= 16) fail(kErrOutOfRange, "a handle out of range");
        value = value * 16 + static_cast<unsigned>(hex_digit(*p_));
    }
    if (p_ == start) fail(kErrDigitExpected, "a hexadecimal digit expected");
    return Term::handle(value);
}

Term TermReader::read_list(const Type& element) {
    skip_spaces();
    if (!next_is('[')) fail(kErrBracket, "\"[\" missing in a list");
    ++p_;
    if (++depth_ > kMaxDepth) fail(kErrBracket, "terms nested too deeply");
    DepthGuard guard{depth_};
    std::vector<Term> items;
    skip_spaces();
    if (next_is(']')) {
        ++p_;
        return Term::list(std::move(items));
    }
    for (;;) {
        items.push_back(read(element));
        if (!another_element(kErrListSeparator, "neither \",\" nor \"]\" after a list element"))
            return Term::list(std::move(items));
    }
}

Term TermReader::read_compound(const Type& domain, int& index) {
    skip_spaces();
    // The name runs to the first "(", ",", ")", "]" or the end, spaces included.
    const char* start = p_;
    while (p_ != end_ && *p_ != '(' && *p_ != ',' && *p_ != ')' && *p_ != ']') ++p_;
    std::string_view name(start, static_cast<std::size_t>(p_ - start));
    index = domain.index_of(name);
    if (index < 0) {
        // Spaces after a term without arguments are the blanks after an argument.
        std::string_view trimmed = name.substr(0, name.find_last_not_of(' ') + 1);
        index = domain.index_of(trimmed);
        if (index >= 0 && !domain.functors[static_cast<std::size_t>(index)].args.empty()) index = -1;
    }
    if (index < 0) fail(kErrUndeclaredFunctor, "a functor name that the type does not declare");
    const Functor& f = domain.functors[static_cast<std::size_t>(index)];
    if (f.args.empty()) return Term::compound(f.name);
    if (!next_is('(')) fail(kErrOpenParen, "\"(\" missing after a functor");
    ++p_;
    if (++depth_ > kMaxDepth) fail(kErrBracket, "terms nested too deeply");
    DepthGuard guard{depth_};
    std::vector<Term> args;
    args.reserve(f.args.size());
    for (std::size_t i = 0; i < f.args.size(); ++i) {
        args.push_back(read(*f.args[i]));
        skip_spaces();
        char expected = i + 1 < f.args.size() ? ',' : ')';
        if (!next_is(expected)) fail(kErrArgSeparator, "neither \",\" nor \")\" after an argument");
        ++p_;
    }
    return Term::compound(f.name, std::move(args));
}

}  // namespace pagedb
