// Recording the visited links.
#include "reader/link_history.h"

#include "pagedb/databases.h"
#include "pagedb/tokens.h"
#include "shell/facts.h"

namespace reader {

namespace {

bool recorded_link(const std::string& link) {
    return link == "<pag.precedente>" || link == "<pag.successiva>" || link == "<pag.successiva con suono>" ||
           pagedb::fold_case(link).find(".pag") != std::string::npos;
}

}  // namespace

// The entry is the whole path of the page left, so that "<storia>" and "<ultimo link visitato>"
// can open it again as a page link.
void asserta_per_utlimo_link(const std::string& page_file, const std::string& link) {
    if (!recorded_link(link) || !pagedb::fronttoken(page_file)) return;
    pagedb::Database& state = pagedb::database_stato();
    shell::set_single(state, shell::str_fact("ultimo_link_visitato_da_esci", page_file));
    state.add_end(shell::str_fact("ultimo_link_visitato", page_file));
}

}  // namespace reader
