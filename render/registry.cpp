// Registry entries as facts.
#include "render/registry.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "pagedb/databases.h"
#include "shell/fact_values.h"
#include "shell/handles.h"

namespace render {

using pagedb::Term;

namespace {

// The bare compounds whose name the registry's facts and their rectangles take.
const Term& registry_term() {
    static const Term registry = Term::compound("struttura_unica");
    return registry;
}
const Term& rct_name() {
    static const Term rct = Term::compound("rct");
    return rct;
}

// The arguments of a term built in place: a braced list would copy every argument once more.
template <class... T>
std::vector<Term> args_of(T&&... terms) {
    std::vector<Term> args;
    args.reserve(sizeof...(terms));
    (args.push_back(std::forward<T>(terms)), ...);
    return args;
}

// The fact of an entry (a copy of its own): every field is moved in.
Term fact_of(Entry e, const std::string& kind_of_fact) {
    const Term& registry = registry_term();
    std::vector<Term> strings;
    strings.reserve(e.strings.size());
    for (std::string& s : e.strings) strings.push_back(Term::string(std::move(s)));
    std::vector<Term> args = args_of(shell::window_term(e.window), Term::string(std::move(e.kind)),
                                     Term::string(std::move(e.s1)), Term::string(std::move(e.s2)),
                                     Term::string(std::move(e.s3)), rct_term(e.rect), Term::list(std::move(strings)),
                                     std::move(e.font));
    return kind_of_fact == registry.functor() ? shell::with_args(registry, std::move(args))
                                              : Term::compound(kind_of_fact, std::move(args));
}

}  // namespace

Term rct_term(const platform::Rct& r) {
    return shell::with_args(rct_name(), args_of(Term::integer(r.left), Term::integer(r.top), Term::integer(r.right),
                                         Term::integer(r.bottom)));
}

platform::Rct rct_of(const Term& t) {
    const auto& a = t.args();
    return {static_cast<int>(a[0].as_integer()), static_cast<int>(a[1].as_integer()),
            static_cast<int>(a[2].as_integer()), static_cast<int>(a[3].as_integer())};
}

Term entry_fact(const Entry& e, const std::string& kind_of_fact) { return fact_of(e, kind_of_fact); }
Term entry_fact(Entry&& e, const std::string& kind_of_fact) { return fact_of(std::move(e), kind_of_fact); }

void registra(const Entry& e) { pagedb::database_stato().add_front(entry_fact(e)); }
void registra(Entry&& e) { pagedb::database_stato().add_front(entry_fact(std::move(e))); }

namespace {

// `s` into a string term in the room it has, unless that room is far larger than `s` needs; a
// string that already holds `s` (the kind of every entry of a walk) is left as it is.
void put_string(Term& t, std::string_view s) {
    std::string& room = t.as_string();
    if (room == s) return;
    if (room.capacity() > 2 * s.size() + 64) room = std::string(s);
    else room.assign(s);
}

void put_integer(Term& t, int value) {
    if (!t.is(Term::Kind::Integer) || t.as_integer() != value) t = Term::integer(value);
}

bool is_string(const Term& t) { return t.is(Term::Kind::String); }

// Whether `t` is a compound of the same name as `named`: every compound of a name points to its
// one stored copy of the name.
bool same_functor(const Term& t, const Term& named) {
    return t.is(Term::Kind::Compound) && &t.functor() == &named.functor();
}

// A fact of the registry taken out of the store, made over into the entry of an object without
// strings and with the empty font, its strings written in their room; false when the fact is not
// of that shape.
bool remake_entry(Term& fact, platform::Window w, const char* kind, const std::string& s1, const std::string& s2,
                  const std::string& s3, const platform::Rct& rect) {
    if (!same_functor(fact, registry_term())) return false;
    auto& a = fact.args();
    if (a.size() != 8 || !is_string(a[1]) || !is_string(a[2]) || !is_string(a[3]) || !is_string(a[4]) ||
        !same_functor(a[5], rct_name()) || a[5].args().size() != 4)
        return false;
    if (!a[0].is(Term::Kind::Handle) || a[0].as_handle() != w.id) a[0] = shell::window_term(w);
    put_string(a[1], kind);
    put_string(a[2], s1);
    put_string(a[3], s2);
    put_string(a[4], s3);
    auto& corners = a[5].args();
    put_integer(corners[0], rect.left);
    put_integer(corners[1], rect.top);
    put_integer(corners[2], rect.right);
    put_integer(corners[3], rect.bottom);
    // The empty list and the empty font of the last repaint's entry stand as they are.
    if (!a[6].is(Term::Kind::List) || !a[6].items().empty()) a[6] = Term::list({});
    if (!a[7].is(Term::Kind::Binary) || !a[7].as_binary().empty()) a[7] = Term::binary("");
    return true;
}

}  // namespace

void registra(platform::Window w, const char* kind, const std::string& s1, const std::string& s2,
              const std::string& s3, const platform::Rct& rect) {
    auto& state = pagedb::database_stato();
    // The state database is one for the program's life and only ever declares kinds after its
    // own, so the registry's kind number is looked up once (it would be hashed for every object).
    static const int number = state.declared_number(registry_term().functor());
    const auto& declared = state.kind(number).args;
    // An entry the last emptying of the registry took out is made over where it lies (the page
    // registers one entry per object on every repaint, so this spares allocating each of its
    // parts anew).
    if (state.add_front_remade(number, declared,
                               [&](Term& fact) { return remake_entry(fact, w, kind, s1, s2, s3, rect); }))
        return;
    state.add_front(number,
                    shell::with_args(registry_term(),
                                     args_of(shell::window_term(w), Term::string(kind), Term::string(s1),
                                             Term::string(s2), Term::string(s3), rct_term(rect), Term::list({}),
                                             Term::binary(""))),
                    declared);
}

// The store keeps to the declared types (window, four strings, rct, string list, font), so the
// fields are compared as those.
bool registered_first(const Entry& e) {
    const auto first = pagedb::database_stato().first(pagedb::Pattern::any("struttura_unica"));
    if (!first) return false;
    const auto& a = first->args();
    if (a[0] != shell::window_term(e.window) || a[1].as_string() != e.kind || a[2].as_string() != e.s1 ||
        a[3].as_string() != e.s2 || a[4].as_string() != e.s3 || rct_of(a[5]) != e.rect || a[7] != e.font)
        return false;
    const auto& strings = a[6].items();
    return std::equal(strings.begin(), strings.end(), e.strings.begin(), e.strings.end(),
                      [](const Term& t, const std::string& s) { return t.as_string() == s; });
}

}  // namespace render
