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

using pagedb::page;
using pagedb::state;

// The tab under the pointer: the first record of the window that holds it.
std::optional<Term> tab_under(Window w, platform::Pnt p) {
    std::optional<Term> found;
    page().for_each(Pattern{"coordinate_tabella", {shell::window_term(w), {}, {}, {}, {}, {}, {}}}, [&](const Term& f) {
        if (render::dentro(render::rct_of(f.args()[2]), p)) found = f;
        return !found;
    });
    return found;
}

// The table's own selected tab goes back to the normal look; another table's stays raised.
void redraw_previous(Window w, int left, int right) {
    if (const auto previous = text_controls::scheda_scelta(w, left, right))
        text_controls::riscrivi(w, previous->first, previous->second);
}

}  // namespace

std::optional<std::string> pagina_della_scheda(const std::string& link) {
    const auto at = shell::lower_case(link).find(".pag");
    if (at == std::string::npos) return std::nullopt;
    return std::string("\xb0").append(link, 0, at + 4);
}

bool premuta_la_scheda(Window w, const platform::Event& e) {
    if (e.kind != platform::e_mouseup || e.button != platform::mb_Left || !pagedb::il()) return false;
    const auto tab = tab_under(w, e.point);
    if (!tab) return false;
    const auto& a = tab->args();
    const int left = int(a[3].as_integer()), right = int(a[4].as_integer());
    redraw_previous(w, left, right);
    shell::set_single(state(), Term::compound("numero_per_tabella", {a[6]}));
    const platform::Rct raised = text_controls::disegna_scheda_alzata(w, a[1].as_string(), render::rct_of(a[2]));
    shell::set_single(page(), Term::compound("rettangolo_testo_penultimo", {render::rct_term(raised), a[1]}));
    const auto link = pagina_della_scheda(a[5].as_string());
    // The page opens in the window of the tab's own table.
    const auto table = text_controls::finestra_della_tabella(w, left, right);
    if (!link || !table) return false;
    shell::set_single(state(), shell::str_fact("purchè_first", "si"));
    return azione_del_programma(*table, *link);
}

}  // namespace reader
