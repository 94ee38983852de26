#include "pagedb/term_reader.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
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

// Value of each byte as a hexadecimal digit, -1 for a byte that is none.
constexpr std::array<signed char, 256> kHexValue = [] {
    std::array<signed char, 256> table{};
    for (int c = 0; c < 256; ++c) {
        table[static_cast<std::size_t>(c)] = c >= '0' && c <= '9'   ? static_cast<signed char>(c - '0')
                                             : c >= 'a' && c <= 'f' ? static_cast<signed char>(c - 'a' + 10)
                                             : c >= 'A' && c <= 'F' ? static_cast<signed char>(c - 'A' + 10)
                                                                    : -1;
    }
    return table;
}();

int hex_digit(char c) {
    return kHexValue[static_cast<unsigned char>(c)];
}

bool is_digit_in(char c, int base) {
    if (base == 10) return static_cast<unsigned char>(c - '0') < 10;
    if (base == 16) return hex_digit(c) >= 0;
    return c >= '0' && c < '0' + base;
}

int digit_value(char c) {
    return static_cast<unsigned char>(c - '0') < 10 ? c - '0' : hex_digit(c);
}

// Reads the run of digits at p into `value` and gives the end of the run. The value saturates
// far above every integer range, so an endless run of digits cannot overflow.
template <int radix>
const char* digits_value(const char* p, const char* end, unsigned long long& value) {
    constexpr unsigned long long kCeiling = 1ULL << 40;
    for (; p != end && is_digit_in(*p, radix); ++p) {
        value = value * radix + static_cast<unsigned>(digit_value(*p));
        if (value > kCeiling) value = kCeiling;
    }
    return p;
}

// The first '"' or '\\' in [p, end), or end. Looks at eight bytes at a time: a byte equal to
// the sought one becomes zero after the exclusive or, and the lowest zero byte of a word is
// found exactly by the borrow trick.
const char* find_quote_or_backslash(const char* p, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
        constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
        for (; end - p >= 8; p += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, 8);
            std::uint64_t quote = word ^ (kOnes * '"');
            std::uint64_t backslash = word ^ (kOnes * '\\');
            std::uint64_t hits = (((quote - kOnes) & ~quote) | ((backslash - kOnes) & ~backslash)) & kHighs;
            if (hits) return p + std::countr_zero(hits) / 8;
        }
    }
    while (p != end && *p != '"' && *p != '\\') ++p;
    return p;
}

// The character a backslash followed by `c` stands for, or 0 when the pair is no escape (the
// backslash then stands for itself).
char escaped(char c) {
    switch (c) {
    case 'n': return '\n';
    case 'r': return '\r';
    case '\\': return '\\';
    case '"': return '"';
    default: return 0;
    }
}

// The end of a string's text: its closing quote, or the line end when there is none. Sets
// `escapes` when a backslash stands before it.
const char* string_end(const char* p, const char* end, bool& escapes) {
    escapes = false;
    for (p = find_quote_or_backslash(p, end); p != end && *p == '\\'; p = find_quote_or_backslash(p, end)) {
        escapes = true;
        p += end - p >= 2 && escaped(p[1]) ? 2 : 1;
    }
    return p;
}

// Appends the text from..to with its escapes replaced; a backslash of no escape stays.
void append_unescaped(std::string& s, const char* from, const char* to) {
    s.reserve(static_cast<std::size_t>(to - from));
    while (from != to) {
        auto* backslash = static_cast<const char*>(std::memchr(from, '\\', static_cast<std::size_t>(to - from)));
        if (!backslash) backslash = to;
        s.append(from, backslash);
        if (backslash == to) return;
        char c = backslash + 1 != to ? escaped(backslash[1]) : 0;
        s += c ? c : '\\';
        from = backslash + (c ? 2 : 1);
    }
}

// Room for the first elements of a list, so short lists take one allocation, not three.
constexpr std::size_t kFirstListCapacity = 4;

}  // namespace

void TermReader::fail(int code, const char* what) const {
    throw RunError(code, std::string(what));
}

Term TermReader::read(const Type& type) {
    Term term;
    read_into(type, term);
    return term;
}

Term TermReader::read_compound(const Type& domain, int& index) {
    Term term;
    index = read_compound_into(domain, term);
    return term;
}

void TermReader::read_into(const Type& type, Term& out) {
    switch (type.kind) {
    case Type::Kind::Base: return read_base(type.base, out);
    case Type::Kind::List: return read_list(*type.element, out);
    case Type::Kind::Domain: read_compound_into(type, out); return;
    }
    fail(kErrUndeclaredFunctor, "unknown type");
}

void TermReader::read_base(BaseType base, Term& out) {
    switch (base) {
    case BaseType::Real: return read_real(out);
    case BaseType::String: case BaseType::Symbol: return read_string(out);
    case BaseType::Char: return read_char(out);
    case BaseType::Binary: case BaseType::Font: return read_binary(out);
    case BaseType::Window: case BaseType::Picture: return read_handle(out);
    default: return read_integer(base, out);
    }
}

void TermReader::read_integer(BaseType base, Term& out) {
    long long low = 0, high = 0;
    integer_range(base, low, high);
    skip_spaces();
    const char* p = p_;
    bool negative = p != end_ && *p == '-';
    if (negative) {
        if (low == 0) fail(kErrDigitExpected, "no sign allowed for an unsigned number");
        ++p;
    }
    int radix = 10;
    if (end_ - p >= 2 && p[0] == '0' && (p[1] | 0x20) == 'x') radix = 16;
    if (end_ - p >= 2 && p[0] == '0' && (p[1] | 0x20) == 'o') radix = 8;
    if (radix != 10) p += 2;
    if (p == end_ || !is_digit_in(*p, radix)) fail(kErrDigitExpected, "a digit expected");
    unsigned long long value = 0;
    p_ = radix == 10 ? digits_value<10>(p, end_, value) : radix == 16 ? digits_value<16>(p, end_, value)
                                                                     : digits_value<8>(p, end_, value);
    long long signed_value = negative ? -static_cast<long long>(value) : static_cast<long long>(value);
    if (signed_value < low || signed_value > high) fail(kErrOutOfRange, "an integer out of the range of its type");
    out.value_ = static_cast<std::int64_t>(signed_value);
}

void TermReader::read_real(Term& out) {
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
    out.value_ = value;
}

// The four escapes are "\n", "\r", "\\" and "\""; any other backslash stands for itself. A string
// without a closing quote runs to the line end. Most strings hold no escape and are copied whole.
void TermReader::read_string(Term& out) {
    skip_spaces();
    if (!next_is('"')) fail(kErrStringQuote, "a string must begin with a double quote");
    ++p_;
    bool escapes = false;
    const char* close = string_end(p_, end_, escapes);
    std::string& s = out.value_.emplace<2>();
    if (escapes)
        append_unescaped(s, p_, close);
    else
        s.assign(p_, close);
    p_ = close == end_ ? close : close + 1;
}

void TermReader::read_char(Term& out) {
    skip_spaces();
    if (!next_is('\'')) fail(kErrBadChar, "a char must begin with a quote");
    ++p_;
    if (end_ - p_ >= 3 && p_[0] == '\\' && p_[2] == '\'' && (p_[1] == 'n' || p_[1] == 'r' || p_[1] == '0')) {
        char c = p_[1] == 'n' ? '\n' : p_[1] == 'r' ? '\r' : '\0';
        p_ += 3;
        out.value_ = Char{c};
        return;
    }
    if (end_ - p_ >= 2 && p_[1] == '\'') {
        char c = p_[0];
        p_ += 2;
        out.value_ = Char{c};
        return;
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

void TermReader::read_binary(Term& out) {
    skip_spaces();
    if (!next_is('$')) fail(kErrDollar, "\"$\" missing before a binary");
    ++p_;
    if (!next_is('[')) fail(kErrBracket, "\"[\" missing in a binary");
    ++p_;
    std::string& bytes = out.value_.emplace<Binary>().bytes;
    skip_spaces();
    if (next_is(']')) {  // the empty binary, as the writer writes it
        ++p_;
        return;
    }
    // Written bytes take three characters each ("0A,"), so the distance to "]" bounds the count.
    if (const void* close = std::memchr(p_, ']', static_cast<std::size_t>(end_ - p_)))
        bytes.reserve(static_cast<std::size_t>(static_cast<const char*>(close) - p_ + 1) / 3);
    // The written form "0A,FF,..." first, three characters a byte; blanks and the last byte
    // take the general loop below.
    for (; end_ - p_ >= 3 && p_[2] == ','; p_ += 3) {
        int high = hex_digit(p_[0]), low = hex_digit(p_[1]);
        if ((high | low) < 0) break;
        bytes += static_cast<char>(high * 16 + low);
    }
    for (;;) {
        skip_spaces();
        int high = end_ - p_ >= 2 ? hex_digit(p_[0]) : -1;
        int low = high >= 0 ? hex_digit(p_[1]) : -1;
        if (low < 0) fail(kErrDigitExpected, "a byte of two hexadecimal digits expected");
        p_ += 2;
        bytes += static_cast<char>(high * 16 + low);
        if (!another_element(kErrBracket, "\"]\" missing in a binary")) return;
    }
}

void TermReader::read_handle(Term& out) {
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
    out.value_ = Handle{value};
}

void TermReader::read_list(const Type& element, Term& out) {
    skip_spaces();
    if (!next_is('[')) fail(kErrBracket, "\"[\" missing in a list");
    ++p_;
    if (++depth_ > kMaxDepth) fail(kErrBracket, "terms nested too deeply");
    DepthGuard guard{depth_};
    std::vector<Term>& items = out.value_.emplace<List>().items;
    skip_spaces();
    if (next_is(']')) {
        ++p_;
        return;
    }
    items.reserve(kFirstListCapacity);
    for (;;) {
        read_into(element, items.emplace_back());
        if (!another_element(kErrListSeparator, "neither \",\" nor \"]\" after a list element")) return;
    }
}

int TermReader::functor_index(const Type& domain) {
    skip_spaces();
    // The name runs to the first "(", ",", ")", "]" or the end, spaces included.
    const char* start = p_;
    while (p_ != end_ && *p_ != '(' && *p_ != ',' && *p_ != ')' && *p_ != ']') ++p_;
    std::string_view name(start, static_cast<std::size_t>(p_ - start));
    int index = domain.index_of(name);
    if (index < 0) {
        // Spaces after a term without arguments are the blanks after an argument.
        std::string_view trimmed = name.substr(0, name.find_last_not_of(' ') + 1);
        index = domain.index_of(trimmed);
        if (index >= 0 && !domain.functors[static_cast<std::size_t>(index)].args.empty()) index = -1;
    }
    if (index < 0) fail(kErrUndeclaredFunctor, "a functor name that the type does not declare");
    return index;
}

int TermReader::read_compound_into(const Type& domain, Term& out) {
    int index = functor_index(domain);
    const Functor& f = domain.functors[static_cast<std::size_t>(index)];
    Compound& compound = out.value_.emplace<Compound>();
    compound.functor = f.name;
    if (f.args.empty()) return index;
    if (!next_is('(')) fail(kErrOpenParen, "\"(\" missing after a functor");
    ++p_;
    if (++depth_ > kMaxDepth) fail(kErrBracket, "terms nested too deeply");
    DepthGuard guard{depth_};
    compound.args.reserve(f.args.size());
    for (std::size_t i = 0; i < f.args.size(); ++i) {
        read_into(*f.args[i], compound.args.emplace_back());
        skip_spaces();
        char expected = i + 1 < f.args.size() ? ',' : ')';
        if (!next_is(expected)) fail(kErrArgSeparator, "neither \",\" nor \")\" after an argument");
        ++p_;
    }
    return index;
}

}  // namespace pagedb
