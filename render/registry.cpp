// Registry entries as facts.
#include "render/registry.h"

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

}  // namespace render
