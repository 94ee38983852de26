// Selecting a table's tab.
#include "reader/tab_click.h"

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/window.h"
#include "reader/action_interpreter.h"
#include "render/button_reader_clauses.h"
#include "render/registry.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/text_case.h"
#include "text_controls/tables.h"

namespace reader {

namespace {

using pagedb::Pattern;
using pagedb::Term;

pagedb::Database& page() { return pagedb::database_pagina(); }
pagedb::Database& state() { return pagedb::database_stato(); }

// The tab under the pointer: the first record of the window that holds it.
std::optional<Term> tab_under(Window w, platform::Pnt p) {
    std::optional<Term> found;
    page().for_each(Pattern{"coordinate_tabella", {shell::window_term(w), {}, {}, {}, {}, {}, {}}}, [&](const Term& f) {
        if (render::dentro(render::rct_of(f.args()[2]), p)) found = f;
        return !found;
    });
    return found;
}

void redraw_previous(Window w) {
    auto previous = page().first(Pattern::any("rettangolo_testo_penultimo"));
    if (previous) text_controls::riscrivi(w, previous->args()[1].as_string(), render::rct_of(previous->args()[0]));
}

}  // namespace

std::optional<std::string> pagina_della_scheda(const std::string& link) {
    const auto at = shell::lower_case(link).find(".pag");
    if (at == std::string::npos) return std::nullopt;
    return "\xb0" + link.substr(0, at + 4);
}

bool premuta_la_scheda(Window w, const platform::Event& e) {
    if (e.kind != platform::e_mouseup || e.button != platform::mb_Left || !pagedb::il()) return false;
    const auto tab = tab_under(w, e.point);
    if (!tab) return false;
    const auto& a = tab->args();
    shell::set_single(state(), Term::compound("numero_per_tabella", {a[6]}));
    redraw_previous(w);
    const platform::Rct raised = text_controls::disegna_scheda_alzata(w, a[1].as_string(), render::rct_of(a[2]));
    shell::set_single(page(), Term::compound("rettangolo_testo_penultimo", {render::rct_term(raised), a[1]}));
    const auto link = pagina_della_scheda(a[5].as_string());
    const auto table = state().first(Pattern::any("finestra_tabella_pulsanti"));
    if (!link || !table) return false;
    shell::set_single(state(), shell::str_fact("purchè_first", "si"));
    const Window target = shell::window_of(table->args()[0]);
    return platform::win_Exists(target) && azione_ipertestuale(target, *link);
}

}  // namespace reader
