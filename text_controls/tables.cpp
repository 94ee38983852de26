// The tab panels of table page controls.
#include "text_controls/tables.h"

#include <optional>

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/window.h"
#include "platform/gui/draw.h"
#include "platform/gui/font.h"
#include "render/picture_files.h"
#include "render/registry.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/page_window.h"
#include "shell/services.h"
#include "shell/text_case.h"

namespace text_controls {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Pnt;
using platform::Rct;

// Colour values carry red in the lowest byte and blue in the third, so 0xFF0000 is blue here.
constexpr platform::Colour kWhite = 0xFFFFFF, kBlack = 0, kLightGrey = 0xC0C0C0;
constexpr platform::Colour kDarkGrey = 0x404040, kBlue = 0xFF0000;

using pagedb::page;
using pagedb::state;

void pen(Window w, platform::Colour c) { platform::win_SetPen(w, platform::Pen{1, platform::ps_Solid, c}); }

// A drawn tab as `coordinate_tabella` records it.
struct Tab {
    std::string title;
    // The tab as first drawn, not raised. raise_selected replaces it with the raised rectangle in
    // the copy it returns, while the record keeps the original.
    Rct rect;
    std::string page_file;
};

// The newest tab numbered `number` of the table (left, right) on the window.
std::optional<Tab> tab_of_table(Window w, int number, int left, int right) {
    // The left and right edges are the table's key in these records, so esegui_disegno_pulsanti
    // has to store exactly the edges that later lookups pass. New records go in at the front,
    // which makes the first match the newest.
    auto fact = page().first(Pattern{"coordinate_tabella",
                                     {shell::window_term(w), {}, {}, Term::integer(left), Term::integer(right), {},
                                      Term::integer(number)}});
    if (!fact) return std::nullopt;
    const auto& a = fact->args();
    return Tab{a[1].as_string(), render::rct_of(a[2]), a[5].as_string()};
}

std::optional<int> selected_number() {
    auto fact = state().first(Pattern::any("numero_per_tabella"));
    if (!fact) return std::nullopt;
    return static_cast<int>(fact->args()[0].as_integer());
}

// The bare page name of a tab's page or a window title, in lower case: "DUE.PAG" of
// "C:\Corsi\DUE.PAG e altro".
std::string bare_page(const std::string& name) {
    std::string lower = shell::lower_case(name);
    // The tail is cut before the folder is looked for, so a backslash or colon after the page name
    // cannot be taken for part of the path. "c:\corsi\due.pag e altro" becomes "c:\corsi\due.pag"
    // and then "due.pag".
    const std::size_t ext = lower.find(".pag");
    if (ext != std::string::npos) lower.resize(ext + 4);
    const std::size_t slash = lower.find_last_of("\\:");
    return slash == std::string::npos ? lower : lower.substr(slash + 1);
}

// The tab of the table (left, right) whose page the table's window shows.
std::optional<Tab> tab_shown(Window w, int left, int right, Window table) {
    const std::string shown = bare_page(platform::win_GetText(table));
    std::optional<Tab> found;
    page().for_each(Pattern{"coordinate_tabella", {shell::window_term(w), {}, {}, Term::integer(left), Term::integer(right), {}, {}}},
                    [&](const Term& f) {
                        // Both sides pass through bare_page, so case, folder and anything after
                        // the extension do not matter. When two tabs name the same page, the one
                        // drawn later wins, because its record comes first.
                        if (bare_page(f.args()[5].as_string()) == shown)
                            found = Tab{f.args()[1].as_string(), render::rct_of(f.args()[2]), f.args()[5].as_string()};
                        return !found;
                    });
    return found;
}

// The selected tab of the table (left, right): the one whose page its window shows, or before it
// has a window the tab of the page's selected number.
std::optional<Tab> selected_tab(Window w, int left, int right) {
    // Once the table has a window, the selected number is no longer consulted: a window whose
    // title matches none of the tabs gives no selection at all.
    if (const auto table = finestra_della_tabella(w, left, right)) return tab_shown(w, left, right, *table);
    auto number = selected_number();
    return number ? tab_of_table(w, *number, left, right) : std::nullopt;
}

// The selected tab of the table (left, right), drawn raised; its raised rectangle.
std::optional<Tab> raise_selected(Window w, int left, int right) {
    auto tab = selected_tab(w, left, right);
    if (!tab) return std::nullopt;
    tab->rect = disegna_scheda_alzata(w, tab->title, tab->rect);
    return tab;
}

// The tables of the window, in the order they were drawn.
std::vector<Rct> tables_of(Window w) {
    std::vector<Rct> out;
    state().for_each(Pattern{"struttura_unica", {shell::window_term(w), Term::string("tabelle"), {}, {}, {}, {}, {}, {}}},
                     [&](const Term& f) { out.insert(out.begin(), render::rct_of(f.args()[5])); });
    return out;
}

// After the tables in reader mode: each raises its selected tab and shows that tab's page in its
// own window inside it (a table that has its window keeps it). False when a table has no tab to
// show or its page is not found.
bool reader_end_step(Window w) {
    const std::vector<Rct> tables = tables_of(w);
    // A window without registered tables counts as a failure. After that, a table that fails only
    // clears the flag, and the tables after it are still raised and opened.
    bool all = !tables.empty();
    for (const Rct& table : tables) {
        auto tab = raise_selected(w, table.left, table.right);
        if (!tab) {
            all = false;
            continue;
        }
        // This fact is single for the page, so with several tables it ends up describing the last
        // one that had a tab to raise.
        shell::set_single(page(), Term::compound("rettangolo_testo_penultimo",
                                                 {render::rct_term(tab->rect), Term::string(tab->title)}));
        if (finestra_della_tabella(w, table.left, table.right)) continue;
        auto found = render::trova_file(tab->page_file);
        if (!found) {
            all = false;
            continue;
        }
        shell::set_single(state(), shell::str_fact("pagine_proibite", "proibite"));
        // finestra_della_tabella recognises the window by these 10 pixel side margins, so both
        // places must change together. A table from 20 to 320 gets a window from 30 to 310.
        const Rct inside{table.left + 10, table.top + 15, table.right - 10, table.bottom - 10};
        shell::win_finestra_principale_Create(w, inside, *found, platform::w_Child, "pulsanti-tabella");
    }
    if (all) shell::set_single(state(), shell::str_fact("purchè_first", "no"));
    return all;
}

// The tab records and registry entries of the window's earlier drawing of its tables: a rebuild
// records them anew, so none piles up.
void forget_tables(Window w) {
    const Term window = shell::window_term(w);
    // Each call removes one record and the loop ends when none matches. Empty braces match any
    // value, and records of other windows stay.
    while (page().remove_first(Pattern{"coordinate_tabella", {window, {}, {}, {}, {}, {}, {}}})) {
    }
    while (state().remove_first(Pattern{"struttura_unica", {window, Term::string("tabelle"), {}, {}, {}, {}, {}, {}}})) {
    }
}

}  // namespace

std::optional<Window> finestra_della_tabella(Window w, int left, int right) {
    std::optional<Window> found;
    state().for_each(Pattern::any("finestra_tabella_pulsanti"), [&](const Term& f) {
        const Window table = shell::window_of(f.args()[0]);
        // Facts may outlive their window or belong to another page window; both kinds are passed
        // over.
        if (!platform::win_Exists(table) || platform::win_GetParent(table) != w) return true;
        const Rct client = platform::win_GetClientRect(table);
        const auto corner = platform::win_MapPoints(table, w, {{0, 0}}).front();
        // A client rectangle starts at zero, so its right edge is the width, and adding it to the
        // mapped corner gives the right edge in the coordinates of w. The match is exact, and the
        // top and bottom play no part.
        if (corner.x == left + 10 && corner.x + client.right == right - 10) found = table;
        return !found;
    });
    return found;
}

std::optional<std::pair<std::string, Rct>> scheda_scelta(Window w, int left, int right) {
    auto tab = selected_tab(w, left, right);
    if (!tab) return std::nullopt;
    // The record holds the tab unraised, so the offsets of disegna_scheda_alzata are repeated here
    // to give the raised rectangle without drawing. The two must stay equal.
    return std::pair{tab->title, Rct{tab->rect.left, tab->rect.top - 4, tab->rect.right, tab->rect.bottom + 2}};
}

Rct disegna_scheda_alzata(Window w, const std::string& title, const Rct& t) {
    // With the panel's top at 100, a tab runs from 84 to 99 and is raised to 80 to 101. The grey
    // fill thus crosses the panel's white top line at 100, and the tab looks joined to the panel.
    const Rct raised{t.left, t.top - 4, t.right, t.bottom + 2};
    // This replaces the italic panel font on the window, so the next table must set its own again
    // before measuring titles.
    platform::win_SetFont(w, platform::font_Create(platform::ff_Times, 0, 8));
    pen(w, kLightGrey);
    platform::win_SetBrush(w, platform::Brush{platform::pat_Solid, kLightGrey});
    platform::draw_Rect(w, raised);
    platform::win_SetForeColor(w, kBlue);
    platform::draw_TextInRect(w, raised, title, -1, platform::dt_Center);
    pen(w, kWhite);
    platform::draw_Polyline(w, {{t.left, t.bottom}, {t.left, t.top - 1}, {t.left + 3, t.top - 4}, {t.right - 3, t.top - 4}});
    pen(w, kBlack);
    platform::draw_Line(w, {t.right - 3, t.top - 4}, {t.right, t.top - 1});
    return raised;
}

// The offsets fit a raised rectangle: for 80 to 101 the tab's top goes back to 84 and the lower
// white line falls at 100, where the panel's top line was covered. No font is set, so the title
// takes the window's current one.
void riscrivi(Window w, const std::string& title, const Rct& r) {
    pen(w, kLightGrey);
    platform::win_SetBrush(w, platform::Brush{platform::pat_Solid, kLightGrey});
    platform::draw_Rect(w, r);
    platform::win_SetForeColor(w, kDarkGrey);
    platform::draw_TextInRect(w, {r.left, r.top + 4, r.right, r.bottom}, title, -1, platform::dt_Center);
    pen(w, kWhite);
    platform::draw_Polyline(w, {{r.right, r.bottom - 1}, {r.left, r.bottom - 1}, {r.left, r.top + 4}, {r.right, r.top + 4}});
}

void esegui_disegno_rettangolo(Window w, int left, int top, int right, int bottom) {
    platform::win_SetFont(w, platform::font_Create(platform::ff_Times, platform::fs_Italic, 8));
    pen(w, kWhite);
    platform::draw_Polyline(w, {{left, bottom}, {left, top + 4}, {left + 4, top}, {right - 4, top}});
    pen(w, kBlack);
    platform::draw_Polyline(w, {{left, bottom}, {right, bottom}, {right, top + 4}, {right - 4, top}});
}

bool esegui_disegno_pulsanti(Window w, int x, int top, int table_left, int table_right,
                             const std::vector<std::string>& rows, int number) {
    for (const std::string& row : rows) {
        const auto semicolon = row.find(';');
        // The tabs before a bad row stay drawn and recorded, but none of them is raised.
        if (semicolon == std::string::npos) return false;
        const std::string title = row.substr(0, semicolon);
        // The width is measured in the window's current font, so esegui_disegno_rettangolo has to
        // run first for the same table.
        const int width = platform::win_GetTextExtent(w, title).x;
        // With x at 26 and a title 40 pixels wide, the tab runs from 28 to 72 and x moves on to
        // 72, which leaves 2 pixels before the next tab.
        const Rct tab{x + 2, top - 16, x + width + 6, top - 1};
        pen(w, kWhite);
        platform::draw_Polyline(w, {{tab.left, tab.bottom}, {tab.left, tab.top}, {tab.right, tab.top}});
        pen(w, kBlack);
        platform::draw_Line(w, {tab.right, tab.top}, {tab.right, tab.bottom});
        platform::win_SetForeColor(w, kDarkGrey);
        platform::draw_TextInRect(w, tab, title, -1, platform::dt_Center);
        page().add_front(Term::compound("coordinate_tabella",
                                        {shell::window_term(w), Term::string(title), render::rct_term(tab),
                                         Term::integer(table_left), Term::integer(table_right),
                                         Term::string(row.substr(semicolon + 1)), Term::integer(number)}));
        x += width + 6;
        ++number;
    }
    // Raising looks the tab up among the records just added, so it has to follow the loop.
    se_tabella_presente1(w, table_left, table_right);
    return true;
}

void se_tabella_presente1(Window w, int table_left, int table_right) { raise_selected(w, table_left, table_right); }

bool disegna_controllo_tabella(Window w, const std::vector<pagedb::Tabella>& tables) {
    // An empty list stands for the end step, which the call with tables makes on itself after the
    // last one.
    if (tables.empty()) return pagedb::al() || (pagedb::il() && reader_end_step(w));
    if (!shell::holds(page(), "prima_volta_disegno_tabella", "vero")) return false;
    // Old records must go before the first table is registered, or the end step would also find
    // tables of the previous drawing.
    forget_tables(w);
    for (const pagedb::Tabella& t : tables) {
        const pagedb::Rct& r = t.rect;
        render::registra({w, "tabelle", "", "", "", render::to_rct(r), t.rows});
        esegui_disegno_rettangolo(w, r.left, r.top, r.right, r.bottom);
        // Numbering restarts at 1 for each table, so before any table has its window one selected
        // number applies to all of them. A bad row ends the pass here, without the end step.
        if (!esegui_disegno_pulsanti(w, r.left + 6, r.top, r.left, r.right, t.rows, 1)) return false;
    }
    return disegna_controllo_tabella(w, {});
}

void install_tables() { shell::services().disegna_controllo_tabella = disegna_controllo_tabella; }

}  // namespace text_controls
