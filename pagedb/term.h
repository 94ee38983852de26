#pragma once
// The one value type of every fact and term: integer, real, string, char, binary, handle,
// list and compound. Strings and binaries hold raw bytes (strings are Windows-1252 text
// exactly as page files hold them). Two terms are equal when they are of the same kind and
// all their fields are equal.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace pagedb {

class Term;

// A single character term ('a').
struct Char {
    char value = 0;
    friend bool operator==(const Char&, const Char&) = default;
};

// A counted byte block ("$[0A,FF]"); every font is one.
struct Binary {
    std::string bytes;
    friend bool operator==(const Binary&, const Binary&) = default;
};

// A window or picture handle ("~1f"); meaningful only while the program runs.
struct Handle {
    std::uint64_t value = 0;
    friend bool operator==(const Handle&, const Handle&) = default;
};

// A list of terms ("[a,b]").
struct List {
    std::vector<Term> items;
    friend bool operator==(const List&, const List&);
};

// The one stored copy of a functor name: every compound of that name points to it, so a
// compound takes no room for its name and two names compare by address. Names are kept for the
// whole run; they come from the program's declarations, never from the text being read.
const std::string* stored_functor(std::string_view name);

// A functor with its arguments ("name(a,b)"); with no arguments it is written as the bare name.
struct Compound {
    const std::string* functor = nullptr;  // always set: by Term::compound or by the reader
    std::vector<Term> args;
    friend bool operator==(const Compound&, const Compound&);
};

class Term {
public:
    enum class Kind { Integer, Real, String, Char, Binary, Handle, List, Compound };

    Term() : value_(std::int64_t{0}) {}

    static Term integer(std::int64_t v) { return Term(Value(std::in_place_index<0>, v)); }
    static Term real(double v) { return Term(Value(std::in_place_index<1>, v)); }
    static Term string(std::string v) { return Term(Value(std::in_place_index<2>, std::move(v))); }
    static Term character(char v) { return Term(Value(Char{v})); }
    static Term binary(std::string bytes) { return Term(Value(Binary{std::move(bytes)})); }
    static Term handle(std::uint64_t v) { return Term(Value(Handle{v})); }
    static Term list(std::vector<Term> items) { return Term(Value(List{std::move(items)})); }
    static Term compound(std::string_view functor, std::vector<Term> args = {}) {
        return Term(Value(Compound{stored_functor(functor), std::move(args)}));
    }

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool is(Kind k) const { return kind() == k; }

    // Accessors; each requires the matching kind (std::bad_variant_access otherwise).
    std::int64_t as_integer() const { return std::get<0>(value_); }
    double as_real() const { return std::get<1>(value_); }
    const std::string& as_string() const { return std::get<2>(value_); }
    std::string& as_string() { return std::get<2>(value_); }
    char as_char() const { return std::get<Char>(value_).value; }
    const std::string& as_binary() const { return std::get<Binary>(value_).bytes; }
    std::uint64_t as_handle() const { return std::get<Handle>(value_).value; }
    const std::vector<Term>& items() const { return std::get<List>(value_).items; }
    std::vector<Term>& items() { return std::get<List>(value_).items; }
    const std::string& functor() const { return *std::get<Compound>(value_).functor; }
    const std::vector<Term>& args() const { return std::get<Compound>(value_).args; }
    std::vector<Term>& args() { return std::get<Compound>(value_).args; }

    // True when this is a compound with the given functor.
    bool is_compound(std::string_view functor_name) const {
        return is(Kind::Compound) && functor() == functor_name;
    }

    // Strings and integers, which patterns and records mostly hold, are compared as such, without
    // the general comparison's dispatch on both kinds (look-ups made for every object of every
    // repaint compare them).
    friend bool operator==(const Term& a, const Term& b) {
        if (a.value_.index() != b.value_.index()) return false;
        if (const auto* s = std::get_if<std::string>(&a.value_)) return *s == std::get<std::string>(b.value_);
        if (const auto* i = std::get_if<std::int64_t>(&a.value_)) return *i == std::get<std::int64_t>(b.value_);
        return a.value_ == b.value_;
    }

private:
    // The reader builds each term in its final place (inside its list or compound).
    friend class TermReader;

    using Value = std::variant<std::int64_t, double, std::string, Char, Binary, Handle, List, Compound>;
    explicit Term(Value v) : value_(std::move(v)) {}
    Value value_;
};

inline bool operator==(const List& a, const List& b) { return a.items == b.items; }
inline bool operator==(const Compound& a, const Compound& b) {
    return a.functor == b.functor && a.args == b.args;
}

}  // namespace pagedb
