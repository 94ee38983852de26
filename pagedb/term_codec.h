#pragma once
// Conversion between typed records and terms, driven by one field table per record:
//
//   template <> struct TermShape<Coord> {
//       static constexpr const char* functor = "coord";
//       static constexpr auto fields = std::make_tuple(&Coord::rect, &Coord::link, &Coord::graphic);
//   };
//
// Field rules: an int is one integer argument, a std::string one string, a Font one binary,
// a std::vector one list (of strings, or of records written as compound terms), and a field
// that is itself a record is flattened into its own fields (a rectangle is four integers, a
// button state five strings). A record's functor may be nullptr when it only stands flattened.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "pagedb/term.h"

namespace pagedb {

// A font field: the bytes of the font record, written as a binary.
struct Font {
    std::string bytes;
    friend bool operator==(const Font&, const Font&) = default;
};

template <class T>
struct TermShape;

template <class T>
concept Record = requires { TermShape<T>::fields; };

namespace codec {

inline void put(std::vector<Term>& out, int v) { out.push_back(Term::integer(v)); }
inline void put(std::vector<Term>& out, const std::string& v) { out.push_back(Term::string(v)); }
inline void put(std::vector<Term>& out, const Font& v) { out.push_back(Term::binary(v.bytes)); }
template <Record R>
void put(std::vector<Term>& out, const R& r);
template <class T>
void put(std::vector<Term>& out, const std::vector<T>& items);

// A single argument read from one term; false when the term is not of the field's type.
inline bool get_value(const Term& t, int& v) {
    if (!t.is(Term::Kind::Integer)) return false;
    std::int64_t x = t.as_integer();
    if (x < INT32_MIN || x > INT32_MAX) return false;
    v = static_cast<int>(x);
    return true;
}
inline bool get_value(const Term& t, std::string& v) {
    if (!t.is(Term::Kind::String)) return false;
    v = t.as_string();
    return true;
}
inline bool get_value(const Term& t, Font& v) {
    if (!t.is(Term::Kind::Binary)) return false;
    v.bytes = t.as_binary();
    return true;
}
template <class T>
    requires requires(const Term& t, T& v) { get_value(t, v); }
bool get(const std::vector<Term>& in, std::size_t& i, T& v) {
    if (i >= in.size() || !get_value(in[i], v)) return false;
    ++i;
    return true;
}
template <Record R>
bool get(const std::vector<Term>& in, std::size_t& i, R& r);
template <class T>
bool get(const std::vector<Term>& in, std::size_t& i, std::vector<T>& items);

// The fields of a record, flattened.
template <Record R>
void put(std::vector<Term>& out, const R& r) {
    std::apply([&](auto... field) { (put(out, r.*field), ...); }, TermShape<R>::fields);
}

template <Record R>
bool get(const std::vector<Term>& in, std::size_t& i, R& r) {
    return std::apply([&](auto... field) { return (get(in, i, r.*field) && ...); }, TermShape<R>::fields);
}

// One element of a list: a record stands as its compound term, anything else as itself.
template <class T>
void put_element(std::vector<Term>& out, const T& v) {
    if constexpr (Record<T>) {
        std::vector<Term> args;
        put(args, v);
        out.push_back(Term::compound(TermShape<T>::functor, std::move(args)));
    } else {
        put(out, v);
    }
}

template <class T>
bool get_element(const Term& t, T& v) {
    if constexpr (Record<T>) {
        if (!t.is_compound(TermShape<T>::functor)) return false;
        std::size_t i = 0;
        return get(t.args(), i, v) && i == t.args().size();
    } else {
        return get_value(t, v);
    }
}

template <class T>
void put(std::vector<Term>& out, const std::vector<T>& items) {
    std::vector<Term> list;
    list.reserve(items.size());
    for (const auto& item : items) put_element(list, item);
    out.push_back(Term::list(std::move(list)));
}

template <class T>
bool get(const std::vector<Term>& in, std::size_t& i, std::vector<T>& items) {
    if (i >= in.size() || !in[i].is(Term::Kind::List)) return false;
    items.clear();
    for (const auto& t : in[i].items()) {
        T v{};
        if (!get_element(t, v)) return false;
        items.push_back(std::move(v));
    }
    ++i;
    return true;
}

}  // namespace codec

// The compound term of a record: its functor with its fields as arguments.
template <Record R>
Term to_term(const R& r) {
    std::vector<Term> args;
    codec::put(args, r);
    return Term::compound(TermShape<R>::functor, std::move(args));
}

// The record of a compound term; nullopt when the functor, the number or a type of the
// arguments does not fit.
template <Record R>
std::optional<R> from_term(const Term& t) {
    R r{};
    if (!codec::get_element(t, r)) return std::nullopt;
    return r;
}

// A fact holding the list of one kind's objects, as pulsanti([pulsante(...),...]).
template <Record R>
Term list_fact(std::string kind, const std::vector<R>& items) {
    std::vector<Term> args;
    codec::put(args, items);
    return Term::compound(std::move(kind), std::move(args));
}

// The objects of a list fact; nullopt when the fact is not one list of such records.
template <Record R>
std::optional<std::vector<R>> from_list_fact(const Term& fact) {
    if (!fact.is(Term::Kind::Compound)) return std::nullopt;
    std::vector<R> items;
    std::size_t i = 0;
    if (!codec::get(fact.args(), i, items) || i != fact.args().size()) return std::nullopt;
    return items;
}

}  // namespace pagedb
