// The tab panels of table page controls.
#include "text_controls/tables.h"

#include <optional>

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/draw.h"
#include "platform/gui/font.h"
#include "render/picture_files.h"
#include "render/registry.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/page_window.h"
#include "shell/services.h"

namespace text_controls {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Pnt;
using platform::Rct;

constexpr platform::Colour kWhite = 0xFFFFFF, kBlack = 0, kLightGrey = 0xC0C0C0;
constexpr platform::Colour kDarkGrey = 0x404040, kBlue = 0xFF0000;

pagedb::Database& page() { return pagedb::database_pagina(); }
pagedb::Database& state() { return pagedb::database_stato(); }

void pen(Window w, platform::Colour c) { platform::win_SetPen(w, platform::Pen{1, platform::ps_Solid, c}); }

// A drawn tab as `coordinate_tabella` records it.
struct Tab {
    std::string title;
    Rct rect;
    std::string page_file;
};

// The newest tab numbered `number` of the table (left, right) on the window.
std::optional<Tab> tab_of_table(Window w, int number, int left, int right) {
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

// The selected tab of the table (left, right), drawn raised; its raised rectangle.
std::optional<Tab> raise_selected(Window w, int left, int right) {
    auto number = selected_number();
    auto tab = number ? tab_of_table(w, *number, left, right) : std::nullopt;
    if (!tab) return std::nullopt;
    tab->rect = disegna_scheda_alzata(w, tab->title, tab->rect);
    return tab;
}

// The rectangle of the table drawn last on the window.
std::optional<Rct> last_table(Window w) {
    auto fact = state().first(Pattern{"struttura_unica", {shell::window_term(w), Term::string("tabelle"), {}, {}, {}, {}, {}, {}}});
    if (!fact) return std::nullopt;
    return render::rct_of(fact->args()[5]);
}

// After the last table in reader mode: raise its selected tab and open that tab's page inside it.
bool reader_end_step(Window w) {
    auto table = last_table(w);
    auto tab = table ? raise_selected(w, table->left, table->right) : std::nullopt;
    if (!tab) return false;
    shell::set_single(page(), Term::compound("rettangolo_testo_penultimo",
                                             {render::rct_term(tab->rect), Term::string(tab->title)}));
    auto found = render::trova_file(tab->page_file);
    if (!found) return false;
    shell::set_single(state(), shell::str_fact("pagine_proibite", "proibite"));
    const Rct inside{table->left + 10, table->top + 15, table->right - 10, table->bottom - 10};
    shell::win_finestra_principale_Create(w, inside, *found, platform::w_Child, "pulsanti-tabella");
    shell::set_single(state(), shell::str_fact("purchè_first", "no"));
    return true;
}

}  // namespace

Rct disegna_scheda_alzata(Window w, const std::string& title, const Rct& t) {
    const Rct raised{t.left, t.top - 4, t.right, t.bottom + 2};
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
        if (semicolon == std::string::npos) return false;
        const std::string title = row.substr(0, semicolon);
        const int width = platform::win_GetTextExtent(w, title).x;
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
    se_tabella_presente1(w, table_left, table_right);
    return true;
}

void se_tabella_presente1(Window w, int table_left, int table_right) { raise_selected(w, table_left, table_right); }

bool disegna_controllo_tabella(Window w, const std::vector<pagedb::Tabella>& tables) {
    if (tables.empty()) return pagedb::al() || (pagedb::il() && reader_end_step(w));
    if (!shell::holds(page(), "prima_volta_disegno_tabella", "vero")) return false;
    for (const pagedb::Tabella& t : tables) {
        const pagedb::Rct& r = t.rect;
        render::registra({w, "tabelle", "", "", "", render::to_rct(r), t.rows});
        esegui_disegno_rettangolo(w, r.left, r.top, r.right, r.bottom);
        if (!esegui_disegno_pulsanti(w, r.left + 6, r.top, r.left, r.right, t.rows, 1)) return false;
    }
    return disegna_controllo_tabella(w, {});
}

void install_tables() { shell::services().disegna_controllo_tabella = disegna_controllo_tabella; }

}  // namespace text_controls
