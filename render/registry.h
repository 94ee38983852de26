#pragma once
// Entries of the registry of drawn page objects, `struttura_unica` (state database): the window,
// the kind, three object strings, the rectangle, a string list and a font. Builders add their
// entries at the front. Objects without text carry an empty list and the empty font value.
#include <string>
#include <vector>

#include "pagedb/term.h"
#include "platform/gui/gui_types.h"

namespace render {

struct Entry {
    platform::Window window;
    std::string kind;
    std::string s1, s2, s3;
    platform::Rct rect;
    std::vector<std::string> strings;
    pagedb::Term font = pagedb::Term::binary("");
};

pagedb::Term rct_term(const platform::Rct& r);
platform::Rct rct_of(const pagedb::Term& t);

// The entry as a fact of `kind_of_fact` ("struttura_unica" or "struttura_unica_sel").
pagedb::Term entry_fact(const Entry& e, const std::string& kind_of_fact = "struttura_unica");
// The same from an entry made for it, whose strings and font move into the fact.
pagedb::Term entry_fact(Entry&& e, const std::string& kind_of_fact = "struttura_unica");
// Adds the entry at the front of `struttura_unica` (an entry made for it is moved in).
void registra(const Entry& e);
void registra(Entry&& e);
// The same for an entry without strings and with the empty font, made straight from its fields:
// no entry is built and moved into the fact, and the fact is not walked again to check its types,
// since each argument is made as the type the kind declares (a page registers one entry per
// object on every repaint). An entry the last emptying of the registry left spare is made over.
void registra(platform::Window w, const char* kind, const std::string& s1, const std::string& s2,
              const std::string& s3, const platform::Rct& rect);
// Whether the first fact of `struttura_unica` is the entry's fact (compared without making it).
bool registered_first(const Entry& e);

}  // namespace render
