#pragma once
// The domains of the page-object terms and of the records inside facts (rct, pnt, p ...).

namespace pagedb {

// Declares every page-object domain in the type registry; safe to call more than once.
// The database accessors call it, so code that reaches a database never needs to.
void declare_page_domains();

}  // namespace pagedb
