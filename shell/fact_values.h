#pragma once
// Reading and building facts without copies that the look-up and building steps would make.
#include <optional>
#include <string>
#include <vector>

#include "pagedb/fact_store.h"

namespace shell {

// The only argument of the first fact of `kind` when that is a string; nothing otherwise.
inline std::optional<std::string> single_string(const pagedb::Database& db, const std::string& kind) {
    auto fact = db.first(pagedb::Pattern::any(kind));
    if (!fact || fact->args().size() != 1 || !fact->args()[0].is(pagedb::Term::Kind::String)) return std::nullopt;
    return fact->args()[0].as_string();
}

// A compound of `shape`'s functor with `args`: the functor's stored name is taken from `shape`
// (a term kept for the purpose) instead of being looked up again, which hashes it under a lock.
inline pagedb::Term with_args(const pagedb::Term& shape, std::vector<pagedb::Term> args) {
    pagedb::Term t = shape;
    t.args() = std::move(args);
    return t;
}

}  // namespace shell
