// Tearing a whole page down: its special windows and per-page state (destroy), the embedded
// windows (cancellare_ole), the page window itself with the task window's start state (no_no).
#include "pagedb/databases.h"
#include "pagedb/page_names.h"
#include "platform/gui/menu.h"
#include "platform/gui/toolbar.h"
#include "platform/gui/window.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/media_calls.h"
#include "shell/mode_switch.h"
#include "shell/page_loading.h"
#include "shell/services.h"
#include "shell/task_window.h"
#include "shell/window_teardown.h"

namespace shell {

using pagedb::Pattern;
using pagedb::Term;

namespace {

constexpr int kStartMenu = 10695;

}  // namespace

// Both flags go back to "no" through set_single, so calling this again leaves the same state.
void se_non_destroy() {
    auto& state = pagedb::database_stato();
    set_single(state, str_fact("evita_update", "no"));
    set_single(state, str_fact("evita_update_bmp", "no"));
}

// Closes the page's special windows and resets its per-page facts, but leaves the page window
// itself standing. It does not call distruggi_controlli, so no_no makes that call separately.
void destroy() {
    distruggi_p_a();
    se_ce_tabella();
    se_ce_fin_stream();
    distruggi_scorr();
    distruggi_scroll();
    distruggi_rtf();
    services().se_ce_popup();
    distruggi_tutto_tutto();
    distruggi_albero();
    auto& state = pagedb::database_stato();
    set_single(state, str_fact("purchè_first", "si"));
    for (const char* kind : {"quadrato_rosso_per_ese", "cerca_rct", "giusto_per_completamento"})
        state.remove_all(kind);
    se_non_destroy();
    distruggi_pic_di_testo();
}

// Closes embedded windows only: unlike destroy, it writes no state facts here and leaves the popup
// and the table steps out.
void cancellare_ole() {
    distruggi_scroll();
    distruggi_controlli();
    distruggi_rtf();
    distruggi_tutto_tutto();
    distruggi_albero();
}

// The steps before the trap are not undone, so a false result still means that media, controls and
// figures were already torn down.
bool no_no(Window page) {
    mciSendStringA("close all");
    distruggi_controlli();
    pagedb::distruggi_figure();
    services().destroy();
    shell::cancella_il_cancellabile();
    // A page window that is already gone has no parent either: both steps fail alike.
    Window task;
    // The parent is read first because the page handle can no longer be asked for it once the
    // window is destroyed.
    if (!trap([&] {
            task = platform::win_GetParent(page);
            platform::win_Destroy(page);
        }))
        return false;
    // From here on only the task window is touched, and it gets its start menu and a fresh toolbar
    // in place of the old one.
    platform::menu_Set(task, kStartMenu);
    platform::toolbar_remove(task);
    tb_project_toolbar1_Create(task);
    auto& state = pagedb::database_stato();
    set_single(state, str_fact("voduru_zureduv", "voduru"));
    state.remove_all("fin_help");
    distruggi_dialogo_modeless();
    return true;
}

// When no fact exists, an empty list is stored as well as returned, so the next call finds one. A
// fact that does not convert to coordinates also gives an empty list, but stays stored unchanged.
std::vector<pagedb::Coord> prendi_coordinate1() {
    auto& page = pagedb::database_pagina();
    if (auto fact = page.first(Pattern::any("coordinate")))
        return pagedb::from_list_fact<pagedb::Coord>(*fact).value_or(std::vector<pagedb::Coord>{});
    page.add_front(pagedb::list_fact("coordinate", std::vector<pagedb::Coord>{}));
    return {};
}

// no_no reaches destroy through the services table, so this entry has to be filled before a page
// is torn down that way.
void install_teardown(Services& table) {
    table.destroy = destroy;
    table.distruggi_scroll = distruggi_scroll;
    table.distruggi_scorr = distruggi_scorr;
}

}  // namespace shell
