// Selecting an object with the mouse.
#include "editing/selection.h"

#include "editing/edit_menu.h"
#include "editing/help_line.h"
#include "editing/marking.h"
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/window.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/services.h"

namespace editing {

namespace {

using pagedb::Pattern;

bool holds_page(const char* kind, const char* value) { return shell::holds(pagedb::database_pagina(), kind, value); }
bool holds_state(const char* kind, const char* value) { return shell::holds(pagedb::database_stato(), kind, value); }

// "falso" in the five first-time flags of the page's child windows.
void cancella_le_figlie() {
    for (const char* flag : {"prima_volta_per_controlli", "prima_volta_per_rtf", "prima_volta_per_albero",
                             "prima_volta_per_avi", "prima_volta_per_immagini"})
        shell::set_single(pagedb::database_stato(), shell::str_fact(flag, "falso"));
}

}  // namespace

// Only the window argument of the pattern is given; it is widened to the eight arguments of a
// registry entry, of which the sixth is the rectangle. Hits keep the order in which the database
// yields them, and the press handlers take the first.
std::vector<Oggetto> oggetti_sotto(Window w, platform::Pnt p) {
    std::vector<Oggetto> hits;
    Pattern mine{"struttura_unica", {shell::window_term(w)}};
    mine.args.resize(8);
    pagedb::database_stato().for_each(mine, [&](const pagedb::Term& fact) {
        if (platform::rect_PntInside(render::rct_of(fact.args()[5]), p)) hits.push_back(entry_of(fact));
    });
    return hits;
}

void prendi_oggetto(Window w, const Oggetto& o, platform::Pnt p, bool enable_edit) {
    cancella_le_figlie();
    seleziona(o);
    // The subtraction is done in 64 bits so that a far-off edge cannot overflow it. A press at
    // 120, 80 on an object whose corner is at 100, 50 gives the offset 20, 30.
    set_premuto_per_trascina({true, std::int64_t{p.x} - o.rect.left, std::int64_t{p.y} - o.rect.top});
    // Read now because the same fact is overwritten below with the new object's rectangle;
    // `altro_ancora` needs the earlier one.
    const auto old_marking = rct_fact(pagedb::database_pagina(), "rettangolo_vecchio_per_maniglie");
    set_rct_fact(pagedb::database_stato(), "zona_selezionata", o.rect);
    if (old_marking) altro_ancora(w, *old_marking);
    if (enable_edit) attiva_oggetti(w);
    crea_maniglie(w, o.rect);
    set_rct_fact(pagedb::database_pagina(), "rettangolo_vecchio_per_maniglie", o.rect);
    mostra_rettangolo(o.rect);
    if (enable_edit) platform::cursor_Set(w, kMoveCursor);
    // The move frame starts as an empty rectangle at the press point.
    set_rct_fact(pagedb::database_pagina(), "vecchie_coordinate", {p.x, p.y, p.x, p.y});
}

// Once the first test passes, the state changes stay even if no object lies under the pointer and
// the result is false.
bool seleziona_sinistro(Window w, const platform::Event& e) {
    if (e.kind != platform::e_mousedown || e.button != platform::mb_Left || !pagedb::al() ||
        !holds_state("voduru_zureduv1", "normale") || !holds_page("voduru_per_trascina", "vero"))
        return false;
    shell::set_single(pagedb::database_stato(), shell::str_fact("crea_pagine_con_up", "falso"));
    // Marks the client area as needing no repaint, which drops any paint still pending for it.
    platform::win_ValidateRect(w, platform::win_GetClientRect(w));
    pagedb::database_stato().remove_all("scia");
    const auto hits = oggetti_sotto(w, e.point);
    if (hits.empty()) return false;
    prendi_oggetto(w, hits.front(), e.point, true);
    return true;
}

// Needs `crea_pagine_con_up` at "vero", which `seleziona_sinistro` sets to "falso"; after such a
// left press, this one selects nothing until the flag is set again. The window is activated before
// the page's own flag is tested, so that happens even when the press is then refused.
bool seleziona_destro(Window w, const platform::Event& e) {
    if (e.kind != platform::e_mousedown || e.button != platform::mb_Right || !pagedb::al() ||
        !holds_state("crea_pagine_con_up", "vero") || !holds_state("voduru_zureduv1", "normale"))
        return false;
    shell::services().attiva(w);
    if (!holds_page("voduru_per_trascina", "vero")) return false;
    const auto hits = oggetti_sotto(w, e.point);
    if (hits.empty()) return false;
    prendi_oggetto(w, hits.front(), e.point, false);
    return true;
}

}  // namespace editing
