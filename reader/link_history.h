#pragma once
// The history of visited links: every page the reader leaves by following a next or previous
// page keyword or a link to a ".pag" file is added, whole path and all, at the end of
// `ultimo_link_visitato`; `ultimo_link_visitato_da_esci` holds the page left last. The history
// lives in the state database and lasts until the program ends.
#include <string>

namespace reader {

// Records `page_file` (the title of the page being left) when `link` is "<pag.precedente>",
// "<pag.successiva>", "<pag.successiva con suono>" or holds ".pag" in any letter case; nothing
// for any other link, nor for an empty or all-blank page file. Always succeeds.
void asserta_per_utlimo_link(const std::string& page_file, const std::string& link);

}  // namespace reader
