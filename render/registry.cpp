// Registry entries as facts.
#include "render/registry.h"

#include <algorithm>

#include "pagedb/databases.h"
#include "shell/handles.h"

namespace render {

using pagedb::Term;

Term rct_term(const platform::Rct& r) {
    return Term::compound("rct", {Term::integer(r.left), Term::integer(r.top), Term::integer(r.right),
                                  Term::integer(r.bottom)});
}

platform::Rct rct_of(const Term& t) {
    const auto& a = t.args();
    return {static_cast<int>(a[0].as_integer()), static_cast<int>(a[1].as_integer()),
            static_cast<int>(a[2].as_integer()), static_cast<int>(a[3].as_integer())};
}

Term entry_fact(const Entry& e, const std::string& kind_of_fact) {
    std::vector<Term> strings;
    for (const std::string& s : e.strings) strings.push_back(Term::string(s));
    return Term::compound(kind_of_fact, {shell::window_term(e.window), Term::string(e.kind), Term::string(e.s1),
                                         Term::string(e.s2), Term::string(e.s3), rct_term(e.rect),
                                         Term::list(std::move(strings)), e.font});
}

void registra(const Entry& e) { pagedb::database_stato().add_front(entry_fact(e)); }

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
