// The start menu's commands of the task window, except "Apri" and "Esci".
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/help.h"
#include "platform/gui/window.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/page_window.h"
#include "shell/services.h"
#include "shell/task_clauses.h"
#include "platform/richtext/ter.h"

namespace shell::task {

namespace {

using pagedb::Term;

// The text of a new page, kept as the snapshot that the page-file commands compare with.
constexpr const char* kNewPageText = "sfondo([colore(16777214,0,0,800,600)],[])\n";
constexpr int kReaderExit = 10598;
constexpr int kPageExit = 10610;

}  // namespace

bool on_nuovo(Window task, const Event& e) {
    if (!is_menu(e, 10696)) return false;
    set_single(pagedb::database_stato(), str_fact("stringa_da_conservare1", kNewPageText));
    services().dlg_new_Create(task);
    return true;
}

bool on_word_processor(Window task, const Event& e) {
    if (!is_menu(e, 10659) || !pagedb::al()) return false;
    const Window control = platform::TerCreateWindowAlt(30, 30, 630, 450, 0, task, 3197);
    platform::win_EnableHook(task, true);
    set_single(pagedb::database_stato(), Term::compound("componente_te", {window_term(control)}));
    return true;
}

bool on_lesson_wizard(Window task, const Event& e) {
    if (!is_menu(e, 10698)) return false;
    const Term rect = Term::compound("rct", {Term::integer(5), Term::integer(6), Term::integer(53), Term::integer(60)});
    set_single(pagedb::database_stato(),
               Term::compound("selezionato_per_custom_5", {rect, Term::string("Immagine e Suono")}));
    services().dlg_lezione_Create(task);
    return true;
}

bool on_exercise_wizard(Window task, const Event& e) {
    if (!is_menu(e, 10699)) return false;
    services().dlg_eser1_Create(task);
    return true;
}

// "Esci" of the reader menu, passed up by a page window: the active page window gets its own
// exit command. With no page window active the task window would get it, and has no clause
// for it, so nothing happens.
bool on_reader_exit(Window, const Event& e) {
    if (!is_menu(e, kReaderExit)) return false;
    platform::win_SendEvent(platform::win_GetActiveWindow(), platform::ev_menu(kPageExit));
    return true;
}

bool on_help(Window, const Event& e) {
    if (!is_menu(e, 10701)) return false;
    platform::vpi_ShowHelp(help_file());
    return true;
}

}  // namespace shell::task
