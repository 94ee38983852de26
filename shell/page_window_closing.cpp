// Operations that close windows: the pop-up page windows, the newest top page window, and the
// once-only guard of the page-advance bar's frame.
#include "pagedb/databases.h"
#include "platform/gui/window.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/page_bookkeeping.h"

namespace shell::bookkeeping {

using pagedb::Pattern;
using pagedb::Term;

void se_ce_popup() {
    auto& page = pagedb::database_pagina();
    page.for_each(Pattern::any("finestra_per_tabella"), [&](const Term& fact) {
        if (trap([&] { platform::win_Destroy(window_of(fact.args()[0])); }))
            while (page.remove_first(fact)) {
            }
    });
}

void cancella_top() {
    auto& page = pagedb::database_pagina();
    page.for_each(Pattern::any("finestre_top"), [&](const Term& fact) {
        if (!trap([&] { platform::win_Destroy(window_of(fact.args()[0])); })) return true;
        page.remove_first(fact);
        return false;
    });
}

void ricava_nome_generico(const std::string& name) {
    auto& state = pagedb::database_stato();
    if (holds(state, "purchè_first", "si") && name.find('1') != std::string::npos)
        set_single(state, str_fact("purchè_first", "no"));
}

}  // namespace shell::bookkeeping
