#pragma once
// Small fact-store steps that the shell repeats: a single-valued fact replaced by one value.
#include <string>

#include "pagedb/fact_store.h"

namespace shell {

// Removes every fact of the fact's kind, then adds the fact at the front.
inline void set_single(pagedb::Database& db, pagedb::Term fact) {
    db.remove_all(fact.functor());
    db.add_front(std::move(fact));
}

// The fact kind(value). The value is moved in, not copied: a page's whole text is one.
inline pagedb::Term str_fact(std::string kind, std::string value) {
    std::vector<pagedb::Term> args;
    args.push_back(pagedb::Term::string(std::move(value)));
    return pagedb::Term::compound(std::move(kind), std::move(args));
}

// True when the first fact of `kind` holds the string `value` as its only argument.
inline bool holds(const pagedb::Database& db, const std::string& kind, const std::string& value) {
    auto fact = db.first(pagedb::Pattern::any(kind));
    return fact && fact->args().size() == 1 && fact->args()[0] == pagedb::Term::string(value);
}

}  // namespace shell
