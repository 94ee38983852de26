#include "pagedb/term_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The value of eight decimal digits, one a byte (0-9, not their characters), the first in the
// lowest byte.
std::uint64_t eight_digits(std::uint64_t digits) {
    constexpr std::uint64_t kMask = 0x000000FF000000FFULL;
    constexpr std::uint64_t kTimes100And1000000 = 100 + (1000000ULL << 32);
    constexpr std::uint64_t kTimes1And10000 = 1 + (10000ULL << 32);
    digits = digits * 10 + (digits >> 8);  // pairs of digits
    return (((digits & kMask) * kTimes100And1000000) + (((digits >> 16) & kMask) * kTimes1And10000)) >> 32;
}

// digits_value<10>, taking up to eight digits at once where eight bytes are there to look at.
const char* decimal_value(const char* p, const char* end, unsigned long long& value) {
    if constexpr (std::endian::native == std::endian::little) {
        if (end - p >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, 8);
            std::uint64_t digits = word ^ 0x3030303030303030ULL;  // a digit byte becomes 0-9
            // The high bit of each byte that is no digit: of those left above 9 once the high
            // bit is put aside, and of those that had it.
            std::uint64_t others = (((digits & 0x7F7F7F7F7F7F7F7FULL) + 0x7676767676767676ULL) | digits) &
                                   0x8080808080808080ULL;
            if (others) {
                int count = std::countr_zero(others) / 8;  // the digits before the first other byte
                value = count ? eight_digits(digits << (64 - 8 * count)) : 0;
                return p + count;
            }
            value = eight_digits(digits);
            p += 8;
        }
    }
    return digits_value<10>(p, end, value);
}

// The first '"' or '\\' in [p, end), or end. Looks at sixteen bytes at a time where the vector
// instructions are there, else at eight: a byte equal to the sought one becomes zero after the
// exclusive or, and the lowest zero byte of a word is found exactly by the borrow trick.
const char* find_quote_or_backslash(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i quotes = _mm_set1_epi8('"');
    const __m128i backslashes = _mm_set1_epi8('\\');
    for (; end - p >= 16; p += 16) {
        __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(block, quotes), _mm_cmpeq_epi8(block, backslashes));
        if (int mask = _mm_movemask_epi8(hits)) return p + std::countr_zero(static_cast<unsigned>(mask));
    }
#endif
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

// The backslashes of a string's text that stand for themselves or begin an escape, as its end is
// found: the first few, so that the text is not scanned again to take its escapes out.
struct Backslashes {
    std::array<const char*, 16> at{};
    std::size_t count = 0;
    bool all = true;  // false when the text holds more than `at` keeps
};

// The end of a string's text from its first backslash: its closing quote, or the line end when
// there is none.
const char* string_end(const char* backslash, const char* end, Backslashes& seen) {
    const char* p = backslash;
    while (p != end && *p == '\\') {
        if (seen.count < seen.at.size()) seen.at[seen.count++] = p;
        else seen.all = false;
        p = find_quote_or_backslash(p + (end - p >= 2 && escaped(p[1]) ? 2 : 1), end);
    }
    return p;
}

// Puts the text from..to into `s` with its escapes replaced; a backslash of no escape stays.
// `seen` holds the text's first backslashes; past them, the text has no unescaped quote, so
// between two backslashes the scan for either stops at the second.
void unescape(std::string& s, const char* from, const Backslashes& seen, const char* to) {
    s.resize(static_cast<std::size_t>(to - from));  // the text without escapes is never longer
    char* out = s.data();
    const char* backslash = seen.at[0];
    for (std::size_t k = 1;; ++k) {
        std::memcpy(out, from, static_cast<std::size_t>(backslash - from));
        out += backslash - from;
        if (backslash == to) break;
        char c = backslash + 1 != to ? escaped(backslash[1]) : 0;
        *out++ = c ? c : '\\';
        from = backslash + (c ? 2 : 1);
        backslash = k < seen.count ? seen.at[k] : seen.all ? to : find_quote_or_backslash(from, to);
    }
    s.resize(static_cast<std::size_t>(out - s.data()));
}

#if defined(__SSE2__)
// Strings of text up to this long are read in one pass through a buffer on the stack.
constexpr std::size_t kShortString = 96;

// Reads the text of a string from `from` (after its opening quote) into `buffer`, which has
// room for kShortString + 16 bytes, its escapes taken out, sixteen bytes at a time: gives the
// closing quote and the size of the string, or nullptr when the text is longer than
// kShortString or runs within sixteen bytes of `end` (the general reader then takes it).
[[gnu::always_inline]] inline const char* read_short_string(const char* from, const char* end, char* buffer, std::size_t& size) {
    const __m128i quotes = _mm_set1_epi8('"');
    const __m128i backslashes = _mm_set1_epi8('\\');
    std::size_t n = 0;
    const char* p = from;
    while (end - p >= 16 && n <= kShortString) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(buffer + n), block);
        const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(block, quotes), _mm_cmpeq_epi8(block, backslashes));
        const int mask = _mm_movemask_epi8(hits);
        if (!mask) {
            n += 16;
            p += 16;
            continue;
        }
        const int at = std::countr_zero(static_cast<unsigned>(mask));
        n += static_cast<std::size_t>(at);
        p += at;
        if (*p == '"') {
            size = n;
            return p;
        }
        const char c = p + 1 != end ? escaped(p[1]) : 0;
        buffer[n++] = c ? c : '\\';
        p += c ? 2 : 1;
    }
    return nullptr;
}
#endif

// Copies n bytes, few of them mostly, without a call for the few.
[[gnu::always_inline]] inline void copy_bytes(char* to, const char* from, std::size_t n) {
    if (n >= 8 && n <= 16) {
        std::uint64_t head = 0, tail = 0;
        std::memcpy(&head, from, 8);
        std::memcpy(&tail, from + n - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + n - 8, &tail, 8);
    } else if (n >= 4 && n < 8) {
        std::uint32_t head = 0, tail = 0;
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + n - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + n - 4, &tail, 4);
    } else if (n > 0 && n < 4) {  // the first, the middle and the last byte cover 1 to 3
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    } else if (n > 16) {
        std::memcpy(to, from, n);
    }
}

// Whether the n bytes at a and b are the same, few of them mostly, without a call for the few.
inline bool same_bytes(const char* a, const char* b, std::size_t n) {
    const auto same_words = [&](auto word) {
        decltype(word) a_head = 0, b_head = 0, a_tail = 0, b_tail = 0;
        constexpr std::size_t size = sizeof word;
        std::memcpy(&a_head, a, size);
        std::memcpy(&b_head, b, size);
        std::memcpy(&a_tail, a + n - size, size);
        std::memcpy(&b_tail, b + n - size, size);
        return ((a_head ^ b_head) | (a_tail ^ b_tail)) == 0;
    };
    if (n >= 8 && n <= 16) return same_words(std::uint64_t{});
    if (n >= 4 && n < 8) return same_words(std::uint32_t{});
    if (n < 4) {
        for (std::size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    return std::memcmp(a, b, n) == 0;
}

// s.assign, kept out of the callers' way: a string read over an older one mostly fits in it.
[[gnu::noinline]] void assign_string(std::string& s, const char* from, std::size_t n) { s.assign(from, n); }

// Puts the n bytes at `from` into `s`, over its bytes when it holds as many or more.
[[gnu::always_inline]] inline void put_string(std::string& s, const char* from, std::size_t n) {
    if (n <= s.size()) {
        copy_bytes(s.data(), from, n);
        s.resize(n);
    } else {
        assign_string(s, from, n);
    }
}

// The bytes that end a functor name: "(", ",", ")" and "]".
constexpr std::array<bool, 256> kEndsName = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : {'(', ',', ')', ']'}) table[c] = true;
    return table;
}();

// Whether storage with room for `capacity` elements is kept for `size` of them: a term read over
// a much larger one must not hold on to the larger one's room.
bool worth_keeping(std::size_t capacity, std::size_t size) {
    return capacity <= 2 * size + 16;
}

// The room for the elements of a list that is full after `count` elements taking `read` bytes of
// text, with `left` bytes of the line after them: as many as the rest of the line holds at their
// mean length, so that a long list is moved a few times instead of once per doubling, but at
// least twice and at most eight times the room it has.
std::size_t grown_capacity(std::size_t count, std::size_t read, std::size_t left) {
    const std::size_t expected = count + (read ? left / (read / count + 1) : 0);
    return std::clamp(expected, 2 * count, 8 * count);
}

// Domains of up to this many alternatives are matched by comparing their names in turn.
constexpr std::size_t kFewAlternatives = 4;

// Room for the first elements of a list, so short lists take one allocation, not three.
constexpr std::size_t kFirstListCapacity = 4;

}  // namespace

std::string& TermReader::string_over(Term& out, std::size_t size) {
    auto* s = std::get_if<2>(&out.value_);
    return s && worth_keeping(s->capacity(), size) ? *s : out.value_.emplace<2>();
}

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

int TermReader::functor_ahead(const Type& domain) {
    const char* start = p_;
    int index = functor_index(domain);
    p_ = start;
    return index;
}

void TermReader::read_into(const Type& type, Term& out) {
    switch (type.kind) {
    case Type::Kind::Base: return read_base(type.base, out);
    case Type::Kind::List: return read_list(*type.element, out);
    case Type::Kind::Domain: read_compound_into(type, out); return;
    }
    fail(kErrUndeclaredFunctor, "unknown type");
}

// read_into with the base types a page holds most, numbers of the integer range and strings,
// read without a call.
[[gnu::always_inline]] inline void TermReader::read_value(const Type& type, Term& out) {
    if (type.kind == Type::Kind::Base) {
        switch (type.base) {
        case BaseType::Integer: case BaseType::Long: case BaseType::Color:
            return read_integer(range_of(BaseType::Integer), out);
        case BaseType::String: case BaseType::Symbol: return read_string(out);
        default: return read_base(type.base, out);
        }
    }
    read_into(type, out);
}

// One dispatch for every base type: each integer type is read with its range, folded to
// constants, so reading an argument takes one branch on its type, not two.
void TermReader::read_base(BaseType base, Term& out) {
    switch (base) {
    case BaseType::Integer: return read_integer(range_of(BaseType::Integer), out);
    case BaseType::Long: return read_integer(range_of(BaseType::Long), out);
    case BaseType::Color: return read_integer(range_of(BaseType::Color), out);
    case BaseType::Unsigned: return read_integer(range_of(BaseType::Unsigned), out);
    case BaseType::Ulong: return read_integer(range_of(BaseType::Ulong), out);
    case BaseType::Byte: return read_integer(range_of(BaseType::Byte), out);
    case BaseType::Sbyte: return read_integer(range_of(BaseType::Sbyte), out);
    case BaseType::Short: return read_integer(range_of(BaseType::Short), out);
    case BaseType::Ushort: return read_integer(range_of(BaseType::Ushort), out);
    case BaseType::Real: return read_real(out);
    case BaseType::String: case BaseType::Symbol: return read_string(out);
    case BaseType::Char: return read_char(out);
    case BaseType::Binary: case BaseType::Font: return read_binary(out);
    case BaseType::Window: case BaseType::Picture: return read_handle(out);
    }
    fail(kErrUndeclaredFunctor, "unknown type");
}

// The common number, the writer's: an optional "-" and up to eight decimal digits, in range and
// with nine bytes after the sign to look at, its digits taken in one word. Anything else is left
// to read_any_integer, which also raises every fault.
[[gnu::always_inline]] inline void TermReader::read_integer(IntegerRange range, Term& out) {
    if constexpr (std::endian::native == std::endian::little) {
        const char* p = p_;
        if (end_ - p >= 10) {
            const bool negative = *p == '-';
            p += negative;
            std::uint64_t word = 0;
            std::memcpy(&word, p, 8);
            const std::uint64_t digits = word ^ 0x3030303030303030ULL;
            const std::uint64_t others =
                (((digits & 0x7F7F7F7F7F7F7F7FULL) + 0x7676767676767676ULL) | digits) & 0x8080808080808080ULL;
            const int count = others ? std::countr_zero(others) / 8 : 8;
            const bool whole = count < 8 || static_cast<unsigned char>(p[8] - '0') >= 10;
            // A lone "0" before "x" or "o" begins a hexadecimal or octal number.
            const bool radix_mark = count == 1 && p[0] == '0' && ((p[1] | 0x20) == 'x' || (p[1] | 0x20) == 'o');
            if (count > 0 && whole && !radix_mark) {
                const auto value = static_cast<long long>(eight_digits(count < 8 ? digits << (64 - 8 * count) : digits));
                const long long signed_value = negative ? -value : value;
                if (signed_value >= range.low && signed_value <= range.high && (!negative || range.low < 0)) {
                    if (auto* integer = std::get_if<0>(&out.value_)) *integer = signed_value;
                    else out.value_.emplace<0>(signed_value);
                    p_ = p + count;
                    return;
                }
            }
        }
    }
    read_any_integer(range, out);
}

void TermReader::read_any_integer(IntegerRange range, Term& out) {
    const long long low = range.low, high = range.high;
    skip_spaces();
    const char* p = p_;
    bool negative = p != end_ && *p == '-';
    if (negative) {
        if (low == 0) fail(kErrDigitExpected, "no sign allowed for an unsigned number");
        ++p;
    }
    unsigned long long value = 0;
    if (p == end_) fail(kErrDigitExpected, "a digit expected");
    if (p[0] != '0' || end_ - p < 2 || ((p[1] | 0x20) != 'x' && (p[1] | 0x20) != 'o')) {
        // Decimal, the form the writer uses.
        if (!is_digit_in(*p, 10)) fail(kErrDigitExpected, "a digit expected");
        p_ = decimal_value(p, end_, value);
    } else {
        const bool hex = (p[1] | 0x20) == 'x';
        p += 2;
        if (p == end_ || !is_digit_in(*p, hex ? 16 : 8)) fail(kErrDigitExpected, "a digit expected");
        p_ = hex ? digits_value<16>(p, end_, value) : digits_value<8>(p, end_, value);
    }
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
inline void TermReader::read_string(Term& out) {
    if (!next_is('"')) {
        skip_spaces();
        if (!next_is('"')) fail(kErrStringQuote, "a string must begin with a double quote");
    }
    ++p_;
#if defined(__SSE2__)
    char buffer[kShortString + 16];
    std::size_t size = 0;
    if (const char* close = read_short_string(p_, end_, buffer, size)) {
        put_string(string_over(out, size), buffer, size);
        p_ = close + 1;
        return;
    }
#endif
    const char* stop = find_quote_or_backslash(p_, end_);
    if (stop != end_ && *stop == '\\') return read_escaped_string(stop, out);
    const auto size_read = static_cast<std::size_t>(stop - p_);
    put_string(string_over(out, size_read), p_, size_read);
    p_ = stop == end_ ? stop : stop + 1;
}

// The rest of a string from its first backslash.
void TermReader::read_escaped_string(const char* backslash, Term& out) {
    Backslashes seen;
    const char* close = string_end(backslash, end_, seen);
    unescape(string_over(out, static_cast<std::size_t>(close - p_)), p_, seen, close);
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
    Binary* binary = std::get_if<Binary>(&out.value_);
    std::string& bytes = binary ? binary->bytes : out.value_.emplace<Binary>().bytes;
    bytes.clear();
    struct Trim {  // whatever way the binary ends
        std::string& bytes;
        ~Trim() {
            if (!worth_keeping(bytes.capacity(), bytes.size())) bytes.shrink_to_fit();
        }
    } trim{bytes};
    skip_spaces();
    if (next_is(']')) {  // the empty binary, as the writer writes it
        ++p_;
        return;
    }
    // Written bytes take three characters each ("0A,"), so the distance to "]" bounds the count
    // of the written form "0A,FF,...", read first; blanks and the last byte take the general
    // loop below.
    if (const void* close = std::memchr(p_, ']', static_cast<std::size_t>(end_ - p_))) {
        bytes.resize(static_cast<std::size_t>(static_cast<const char*>(close) - p_ + 1) / 3);
        char* to = bytes.data();
#if defined(__SSE2__)
        to = five_bytes_at_a_time(to);
#endif
        for (; end_ - p_ >= 3 && p_[2] == ','; p_ += 3) {
            int high = hex_digit(p_[0]), low = hex_digit(p_[1]);
            if ((high | low) < 0) break;
            *to++ = static_cast<char>(high * 16 + low);
        }
        bytes.resize(static_cast<std::size_t>(to - bytes.data()));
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

#if defined(__SSE2__)
// The written form "0A,FF,..." fifteen characters at a time, five bytes each, while all fifteen
// are hexadecimal digits in pairs each followed by a comma. Gives where the bytes read end.
char* TermReader::five_bytes_at_a_time(char* to) {
    constexpr int kDigits = 0x36DB;  // the two digits of each of the five bytes
    constexpr int kCommas = 0x4924;  // the comma after each
    const __m128i nine = _mm_set1_epi8(9);
    const __m128i five = _mm_set1_epi8(5);
    const char* p = p_;
    for (; end_ - p >= 16; p += 15, to += 5) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i decimal = _mm_sub_epi8(block, _mm_set1_epi8('0'));
        const __m128i letter = _mm_sub_epi8(_mm_or_si128(block, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
        const __m128i is_decimal = _mm_cmpeq_epi8(_mm_min_epu8(decimal, nine), decimal);
        const __m128i is_letter = _mm_cmpeq_epi8(_mm_min_epu8(letter, five), letter);
        const int digits = _mm_movemask_epi8(_mm_or_si128(is_decimal, is_letter));
        const int commas = _mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(',')));
        if ((digits & kDigits) != kDigits || (commas & kCommas) != kCommas) break;
        const __m128i values = _mm_or_si128(_mm_and_si128(is_decimal, decimal),
                                            _mm_and_si128(is_letter, _mm_add_epi8(letter, _mm_set1_epi8(10))));
        // Each value below 16, so shifting the 16-bit lanes shifts each byte alone.
        const __m128i pairs = _mm_or_si128(_mm_slli_epi16(values, 4), _mm_srli_si128(values, 1));
        alignas(16) char bytes[16];
        _mm_store_si128(reinterpret_cast<__m128i*>(bytes), pairs);
        to[0] = bytes[0];
        to[1] = bytes[3];
        to[2] = bytes[6];
        to[3] = bytes[9];
        to[4] = bytes[12];
    }
    p_ = p;
    return to;
}
#endif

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
    List* list = std::get_if<List>(&out.value_);
    std::vector<Term>& items = list ? list->items : out.value_.emplace<List>().items;
    skip_spaces();
    if (next_is(']')) {
        ++p_;
        items.clear();
        return;
    }
    if (items.capacity() == 0) items.reserve(kFirstListCapacity);
    // Elements already in the list are read over; the ones left over at the end are dropped.
    // Keeping only the list's ends, every element after the first is read over the second.
    const char* first = p_;
    std::size_t count = 0;
    do {
        const std::size_t slot = list_ends_only_ ? std::min<std::size_t>(count, 1) : count;
        if (slot == items.size()) {
            if (slot == items.capacity())
                items.reserve(grown_capacity(slot, static_cast<std::size_t>(p_ - first),
                                             static_cast<std::size_t>(end_ - p_)));
            items.emplace_back();
        }
        read_value(element, items[slot]);
        count = slot + 1;
    } while (another_element(kErrListSeparator, "neither \",\" nor \"]\" after a list element"));
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(count), items.end());
    if (!worth_keeping(items.capacity(), count)) items.shrink_to_fit();
}

int TermReader::functor_index(const Type& domain) {
    skip_spaces();
    // The name runs to the first "(", ",", ")", "]" or the end, spaces included. A domain of a
    // few alternatives (most have one) first compares the text with each of their names: one
    // that stands there whole, followed by the end of the name, is the one the look-up finds.
    if (domain.functors.size() <= kFewAlternatives) {
        const auto left = static_cast<std::size_t>(end_ - p_);
        for (std::size_t i = 0; i < domain.functors.size(); ++i) {
            const std::string& name = domain.functors[i].name;
            const std::size_t n = name.size();
            if (n <= left && same_bytes(p_, name.data(), n) &&
                (n == left || kEndsName[static_cast<unsigned char>(p_[n])])) {
                p_ += n;
                return static_cast<int>(i);
            }
        }
    }
    const char* start = p_;
    while (p_ != end_ && !kEndsName[static_cast<unsigned char>(*p_)]) ++p_;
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
    // A term already in `out` lends its storage: its arguments are read over in place.
    Compound* compound = std::get_if<Compound>(&out.value_);
    if (!compound) compound = &out.value_.emplace<Compound>();
    compound->functor = f.stored_name;
    std::vector<Term>& args = compound->args;
    if (f.args.empty()) {
        args.clear();
        return index;
    }
    if (!next_is('(')) fail(kErrOpenParen, "\"(\" missing after a functor");
    ++p_;
    if (++depth_ > kMaxDepth) fail(kErrBracket, "terms nested too deeply");
    DepthGuard guard{depth_};
    const std::size_t count = f.args.size();
    args.resize(count);
    const Type* const* types = f.args.data();
    Term* values = args.data();  // no argument's reading resizes the arguments
    for (std::size_t i = 0; i + 1 < count; ++i) {
        read_value(*types[i], values[i]);
        expect(',', kErrArgSeparator, "neither \",\" nor \")\" after an argument");
    }
    read_value(*types[count - 1], values[count - 1]);
    expect(')', kErrArgSeparator, "neither \",\" nor \")\" after an argument");
    return index;
}

}  // namespace pagedb
