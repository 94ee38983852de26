#pragma once
// Small fact-store steps that the shell repeats: a single-valued fact replaced by one value.
#include <optional>
#include <string>
#include <vector>

#include "pagedb/fact_store.h"

namespace shell {

// Removes every fact of the fact's kind, then adds the fact at the front.
inline void set_single(pagedb::Database& db, pagedb::Term fact) {
    db.remove_all(fact.functor());
    db.add_front(std::move(fact));
}

// A compound of `shape`'s functor with `args`: the functor's stored name is taken from `shape`
// (a term kept for the purpose) instead of being looked up again, which hashes it under a lock.
inline pagedb::Term with_args(const pagedb::Term& shape, std::vector<pagedb::Term> args) {
    pagedb::Term t = shape;
    t.args() = std::move(args);
    return t;
}

inline pagedb::Term str_fact(std::string kind, std::string value) {
    return pagedb::Term::compound(std::move(kind), {pagedb::Term::string(std::move(value))});
}

// The only argument of the first fact of `kind` when that is a string; nothing otherwise.
inline std::optional<std::string> single_string(const pagedb::Database& db, const std::string& kind) {
    auto fact = db.first(pagedb::Pattern::any(kind));
    if (!fact || fact->args().size() != 1 || !fact->args()[0].is(pagedb::Term::Kind::String)) return std::nullopt;
    return fact->args()[0].as_string();
}

// True when the first fact of `kind` holds the string `value` as its only argument.
inline bool holds(const pagedb::Database& db, const std::string& kind, const std::string& value) {
    return single_string(db, kind) == value;
}

}  // namespace shell
