#pragma once
// The last clauses of the page window handler (groups 48 to 51): end of application, the three
// update clauses that rebuild the page (author; reader with a transition; reader), the size
// clause and the clause that sends every unhandled menu command to the parent window.
#include <vector>

#include "platform/gui/event.h"

namespace shell {

using ClauseGroups = std::vector<std::vector<platform::Clause>>;

// Appends the clauses to groups 48 to 51 of `groups` (index 0 is group 1).
void fill_painting_groups(ClauseGroups& groups);

}  // namespace shell
