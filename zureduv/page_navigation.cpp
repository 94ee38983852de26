#include "zureduv/page_navigation.h"

#include "pagedb/databases.h"
#include "pagedb/tokens.h"
#include "platform/gui/window.h"
#include "reader/page_links.h"
#include "shell/error_sink.h"
#include "shell/file_location.h"
#include "shell/services.h"
#include "shell/window_teardown.h"
#include "zureduv/action_interpreter.h"
#include "zureduv/page_checks.h"
#include "zureduv/reader_services.h"
#include "zureduv/reader_state.h"
#include "zureduv/result_charts.h"
#include "zureduv/web_cache.h"

namespace zureduv {

namespace {

// The linked page, when it exists; an empty or missing one shows the note of se_esiste_si.
std::optional<std::string> linked_page(const std::string& rest) {
    auto file = reader::pagina_trovata(rest);
    if (!file || !se_esiste_si(*file)) return std::nullopt;
    return file;
}

}  // namespace

bool pagina_vicina(Window w, const std::string& keyword) {
    if (web_mode()) return reader_services().pagina_vicina_web(w, keyword);
    // A page fetched in web mode steps through the course's own pages, as its other links lead.
    const std::string title = platform::win_GetText(w);
    const auto link = nella_cache(title)
                          ? reader::prepara_pagina_vicina_di(w, keyword, pagedb::fold_case(nel_corso(title)))
                          : reader::prepara_pagina_vicina(w, keyword);
    return link && azione_ipertestuale(w, *link);
}

Esito collegamento_pieno(Window w, const std::string& rest) {
    const auto file = linked_page(rest);
    if (!file) return Esito::non_applica;
    return reader::collegamento_pieno(w, *file);
}

bool collegamento_con_suono(Window w, const std::string& rest) {
    // The pop-up closes with the old page's windows below: the page shows in the window holding it.
    if (reader::chiusa_col_cambio_di_pagina(w)) return collegamento_con_suono(platform::win_GetParent(w), rest);
    if (!linked_page(rest)) return false;
    // The old page's sub-windows, banners, pop-up pages and charts go as a '#' link takes them;
    // only its sounds and their timers keep running.
    const shell::Services& s = shell::services();
    s.distruggi_scroll();
    s.distruggi_scorr();
    s.se_ce_popup();
    distruggi_grafici();
    shell::distruggi_p_a();
    pagedb::database_stato().remove_all("struttura_unica");
    return reader::collegamento_con_suono(w, rest);
}

bool collegamento_figlia(Window w, const std::string& action, bool move) {
    if (action.find(".pag") == std::string::npos) return false;
    const auto& cases = reader::reader_cases();
    const auto& shared = move ? cases.move_link : cases.plain_link;
    return shared && shared(w, action);
}

}  // namespace zureduv
