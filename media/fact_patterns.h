#pragma once
// Look-ups of facts by some of their arguments: a pattern names every argument, so these fill the
// ones not asked for.
#include <initializer_list>
#include <string>
#include <utility>

#include "pagedb/fact_store.h"

namespace media {

// A pattern of `kind` with `arity` arguments, the ones at the given positions fixed.
inline pagedb::Pattern facts_where(std::string kind, std::size_t arity,
                                   std::initializer_list<std::pair<std::size_t, pagedb::Term>> fixed) {
    pagedb::Pattern p{std::move(kind), std::vector<std::optional<pagedb::Term>>(arity)};
    for (const auto& [at, value] : fixed) p.args[at] = value;
    return p;
}

// The arity of rettangolo_per_avi, the record of a video window.
inline constexpr std::size_t kVideoArity = 5;
// The length of the reply buffer of a "status" command string.
inline constexpr int kReplyLength = 200;

}  // namespace media
