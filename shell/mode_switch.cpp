// The page window's mode commands: F7 into reader mode (or a restart of the page), Esc back to
// author mode, next and previous page while authoring, window attributes, help and about box.
#include "shell/mode_switch.h"

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/app.h"
#include "platform/gui/help.h"
#include "platform/gui/menu.h"
#include "platform/gui/toolbar.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/handles.h"
#include "shell/media_calls.h"
#include "shell/menu_enabling.h"
#include "shell/page_window.h"
#include "shell/services.h"
#include "shell/window_teardown.h"

namespace shell {

namespace {

using pagedb::Term;
using platform::Event;

constexpr int kEnterReader = 10630;
constexpr int kBackToAuthor = 10597;
constexpr int kNextPage = 10631;
constexpr int kPreviousPage = 10632;
constexpr int kAttributes = 10622;
constexpr int kHelpContents = 10690;
constexpr int kAbout = 10691;
constexpr int kArrowCursor = 1;
const char* const kTaskTitle = "Pelagrin";

using pagedb::state;
using pagedb::page;

using platform::is_menu;

void set_string(pagedb::Database& db, const char* kind, const char* value) { set_single(db, str_fact(kind, value)); }
void set_integer(const char* kind, int value) {
    set_single(state(), Term::compound(kind, {Term::integer(value)}));
}

// The counters every reader run of a page starts from.
void restart_counters() {
    set_integer("numero_per_tabella", 1);
    set_string(state(), "se_non_ultimo", "primo");
    set_string(state(), "fermo_a", "0");
}

// The exercise facts and first-time flags of a fresh reader run.
void reset_reader_run() {
    set_string(state(), "disattiva_pulsante_esercizio", "si");
    set_single(state(), Term::compound("accumulatore", {Term::string(""), Term::integer(0), Term::real(0.0)}));
    set_integer("colleziona", 0);
    set_integer("num_contr", 1);
    set_string(state(), "solo_prima", "vero");
    for (const char* flag : {"prima_volta_per_avi", "prima_volta_per_immagini", "prima_volta_per_rtf",
                             "prima_volta_di_creare", "prima_volta_per_controlli"})
        set_string(state(), flag, "vero");
}

// The window title is the path of the page file, and the check runs under the error trap.
bool page_file_exists(Window w) {
    return trap([&] { return platform::file_exists(platform::win_GetText(w)); });
}

// Starts a reader run from author mode only; in a marking mode neither F7 clause takes the
// command. The mode, icon and menu change before the page file is looked for, so a missing file
// still leaves the window in reader mode.
bool enter_reader(Window w, const Event& e) {
    if (!is_menu(e, kEnterReader) || !mode_is("voduru")) return false;
    state().remove_all("struttura_unica_sel");
    page().remove_all("rettangolo_per_voduru");
    restart_counters();
    // From here on mode_is("zureduv") holds, which is what lets restart_reader accept the same
    // event when this clause returns false below.
    set_string(state(), "voduru_zureduv", "zureduv");
    platform::win_SetIcon(w, kReaderIcon);
    platform::toolbar_remove(platform::vpi_GetTaskWin());
    platform::menu_Set(w, kReaderMenu);
    if (!page_file_exists(w)) return false;  // the restart clause runs next, in reader mode
    reset_reader_run();
    distruggi_controlli();
    page().remove_all("finestre_top");
    set_single(state(), Term::compound("rettangolo_per_dialogo", {pagedb::to_term(pagedb::Rct{})}));
    state().remove_all("giusto_per_completamento");
    set_string(page(), "prima_volta_disegno_tabella", "vero");
    platform::win_Invalidate(w);
    return true;
}

// Restarts the page when reader mode is already on, and finishes the switch when enter_reader
// finds no page file. It resets only the counters and the sound flag; the exercise facts of
// reset_reader_run, such as `accumulatore`, keep their values.
bool restart_reader(Window w, const Event& e) {
    if (!is_menu(e, kEnterReader) || !mode_is("zureduv")) return false;
    restart_counters();
    set_string(page(), "prima_volta_del_suono", "vero");
    platform::win_Invalidate(w);
    return true;
}

// se_ce_toolbar and se_ce_fin_stream work on the same record. The second finds it, and pauses,
// only when the first could not destroy the window and so kept the record.
void close_reader_windows() {
    se_ce_toolbar();
    services().se_ce_popup();
    se_ce_tabella();
    se_ce_fin_stream();
    se_ce_avi();
    se_ce_scorr();
    services().attiva_img_scroll();
}

// Builds the help line and the project toolbar on the task window again, because enter_reader
// removed the toolbars there.
void restore_task_window(Window task) {
    set_single(state(), Term::compound("posizione_ascensore", {window_term(task), Term::integer(0)}));
    tb_help_line_Create(task);
    services().tb_project_toolbar_Create(task);
}

bool back_to_author(Window w, const Event& e) {
    if (!is_menu(e, kBackToAuthor)) return false;
    // Done before the mode check, so Esc drops this fact in author mode and in a marking mode too,
    // although the clause then returns false.
    state().remove_all("selezionato_si");
    if (!mode_is("zureduv")) return false;
    // The mode has to be back to author before incolla_secondo_appunti runs below, since that call
    // does nothing outside author mode.
    set_string(state(), "voduru_zureduv", "voduru");
    set_string(state(), "update_dei_pulsanti", "no");
    set_string(state(), "purchè_first", "si");
    set_string(page(), "prima_volta_del_suono", "vero");
    // Closes every multimedia device, so nothing started by the reader run keeps playing in author
    // mode.
    mciSendStringA("close all");
    platform::win_SetIcon(w, kAuthorIcon);
    platform::menu_Set(w, kPageMenu);
    // The menu has just been replaced, so its paste items must be matched to the clipboard again;
    // calling this before menu_Set would switch items of the old menu.
    incolla_secondo_appunti(w);
    platform::cursor_Set(w, kArrowCursor);
    close_reader_windows();
    const Window task = platform::vpi_GetTaskWin();
    restore_task_window(task);
    state().remove_all("pagina_ipertesto_te");
    set_string(state(), "prima_volta_per_immagini", "vero");
    set_string(state(), "evita_update_bmp", "no");
    state().remove_all("analizza_differita1");
    services().killtimervr(w);
    services().killtimervr1(w);
    platform::win_SetText(task, kTaskTitle);
    platform::win_Invalidate(w);
    return true;
}

// Alt+Right and Alt+Left: the page with the next higher or lower number, then the folder of the
// image last chosen becomes current again, unless it is one of the program's own.
bool next_or_previous(Window w, const Event& e) {
    const bool next = is_menu(e, kNextPage);
    if ((!next && !is_menu(e, kPreviousPage)) || !pagedb::al()) return false;
    state().remove_all("zona_selezionata");
    // The default action finds the neighbour by the number that ends the file name: from
    // "pagina9.pag", next leads to "pagina10.pag". When no such file exists it returns false and
    // the window stays on its page, but the selected zone has already been cleared.
    if (!mode_switch_services().azione_ipertestuale(w, next ? "<pag.successiva>" : "<pag.precedente>"))
        return false;
    auto folder = state().first(pagedb::Pattern::any("path_della_immagine"));
    if (!folder) return false;
    // The default action calls camb_dir with the page's path on its way, which is why the image
    // folder has to be chosen again afterwards.
    camb_dir_scelta(folder->args()[0].as_string());
    return true;
}

bool attributes(Window w, const Event& e) {
    if (!is_menu(e, kAttributes)) return false;
    mode_switch_services().dlg_attributi_Create(w);
    return true;
}

bool help_contents(Window, const Event& e) {
    if (!is_menu(e, kHelpContents)) return false;
    platform::vpi_ShowHelp(help_file());
    return true;
}

bool about(Window w, const Event& e) {
    if (!is_menu(e, kAbout)) return false;
    dlg_about_dialog_Create(w);
    return true;
}

}  // namespace

// Compares against the one shared state fact, so the answer is the same for every page window.
bool mode_is(const char* mode) { return holds(state(), "voduru_zureduv", mode); }

// The static's initializer runs once, so a repeated call does not append the clauses a second
// time.
void install_mode_switch_clauses() {
    static const bool installed = [] {
        page_clauses(20).push_back(back_to_author);
        page_clauses(21).push_back(next_or_previous);
        // enter_reader must stand before restart_reader. When the page file is missing, the first
        // switches the mode and returns false, and the second then sees reader mode and repaints.
        // In the opposite order restart_reader would refuse while author mode still holds, and
        // nothing would repaint the page after the switch.
        page_clauses(22).push_back(enter_reader);
        page_clauses(22).push_back(restart_reader);
        for (platform::Clause c : {attributes, help_contents, about}) page_clauses(23).push_back(c);
        return true;
    }();
    (void)installed;
}

}  // namespace shell
