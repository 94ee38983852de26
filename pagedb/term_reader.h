#pragma once
// The typed reader of term text over one line (or one whole string). Used by string_to_term and
// the database loader; see term_text.h for the text form and error_codes.h for its errors.
// Each term is built in its final place: list elements and compound arguments are read straight
// into their vectors, and strings straight into their final storage. A term read over an older
// one reuses the older one's storage.
#include <string>
#include <string_view>

#include "pagedb/term.h"
#include "pagedb/types.h"

namespace pagedb {

class TermReader {
public:
    explicit TermReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // Reads one term of the type, after any spaces. Raises RunError on a fault.
    Term read(const Type& type);
    // Reads one compound of the domain and gives the index of its alternative.
    Term read_compound(const Type& domain, int& index);
    // The same over `out`, whatever term it holds, giving the index: every value in it is
    // replaced, and its strings, lists and argument vectors hold what is read unless they are
    // far larger than it needs (a term read again from the same text allocates nothing). On a
    // fault `out` holds a mix of old and new parts.
    int read_compound_into(const Type& domain, Term& out);
    // The index of the alternative whose name comes next, without reading it.
    int functor_ahead(const Type& domain);

    // From now on every list read keeps only its first element and, when it has more, the last
    // one: the text is checked as fully as before, and a list is still told empty, single or
    // longer with its first element, but what the rest holds is not built. Read over one term
    // line after line, a large text is so checked with next to no allocation.
    void keep_list_ends() { list_ends_only_ = true; }

    void skip_spaces() {
        while (p_ != end_ && *p_ == ' ') ++p_;
    }
    // Steps over spaces and the commas that separate terms.
    void skip_separators() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == ',')) ++p_;
    }
    bool at_end() const { return p_ == end_; }

    // Nesting of lists and compounds deeper than this raises kErrBracket. Declared types cannot
    // nest this deep, so the bound only guards against a future recursive declaration.
    static constexpr int kMaxDepth = 64;

private:
    // Each reads over `out`, as read_compound_into does.
    void read_into(const Type& type, Term& out);
    void read_value(const Type& type, Term& out);
    void read_base(BaseType base, Term& out);
    // The inclusive range of an integer type.
    struct IntegerRange {
        long long low = 0, high = 0;
    };
    static IntegerRange range_of(BaseType base) {
        IntegerRange range;
        integer_range(base, range.low, range.high);
        return range;
    }
    void read_integer(IntegerRange range, Term& out);
    void read_any_integer(IntegerRange range, Term& out);
    void read_real(Term& out);
    void read_string(Term& out);
    void read_escaped_string(const char* backslash, Term& out);
    // The string of `out` to read a text of `size` bytes over: the one there, or a new one.
    static std::string& string_over(Term& out, std::size_t size);
    void read_char(Term& out);
    void read_binary(Term& out);
    char* five_bytes_at_a_time(char* to);
    void read_handle(Term& out);
    void read_list(const Type& element, Term& out);
    int functor_index(const Type& domain);
    // After an element of a list or binary: "," (true, another follows) or "]" (false, the end);
    // anything else raises `code`.
    bool another_element(int code, const char* what);
    [[noreturn]] void fail(int code, const char* what) const;
    bool next_is(char c) const { return p_ != end_ && *p_ == c; }
    // Steps over `c`, after any spaces; raises `code` when something else comes.
    void expect(char c, int code, const char* what) {
        if (p_ != end_ && *p_ == c) {
            ++p_;
            return;
        }
        skip_spaces();
        if (!next_is(c)) fail(code, what);
        ++p_;
    }

    const char* p_;
    const char* end_;
    int depth_ = 0;
    bool list_ends_only_ = false;
};

}  // namespace pagedb
