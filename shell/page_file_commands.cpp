// "&Nuova pagina" (10601, F1) and "&Apri pagina" (10602, F8): close the page, asking first
// whether to save it when its file has changed since it was opened, then let the task window
// open its new-page or open-page dialog. Also the installation of every page-file clause.
#include "shell/page_file_commands.h"

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/window.h"
#include "shell/page_file_clauses.h"
#include "shell/page_file_steps.h"
#include "shell/page_window.h"

namespace shell {

namespace {

using platform::Event;
using namespace page_file;

// After the answer: "Si" saves first, and a save that does not happen keeps the page open, so
// that unsaved work is never dropped by a cancelled dialog.
bool answer_and_close(int answer, Window page, int task_command) {
    if (answer != 0 && answer != 1) return false;
    if (answer == 0 && !salva_pagina_come(page)) return true;
    if (!close_page(page)) return false;
    send_to_task(task_command);
    return true;
}

// The changed test of both commands; `answer` is prop_prop or prop_prop1.
bool close_for(Window page, const Event& e, int command, int task_command, bool (*answer)(int, Window)) {
    if (!is_menu(e, command) || !pagedb::al()) return false;
    const std::string text = read_page_text(platform::win_GetText(page));
    const auto kept = snapshot();
    if (!kept) return false;
    if (text != *kept) return answer(ask_save_changes(), page);
    if (!close_page(page)) return false;
    pagedb::database_stato().remove_all("finestra_di_edit_testo_semplice");
    send_to_task(task_command);
    return true;
}

bool apri_pagina(Window page, const Event& e) {
    return close_for(page, e, kCmdApriPagina, kCmdTaskApri, prop_prop1);
}

bool nuova_pagina(Window page, const Event& e) {
    return close_for(page, e, kCmdNuovaPagina, kCmdTaskNuovo, prop_prop);
}

}  // namespace

bool prop_prop(int answer, Window page) { return answer_and_close(answer, page, kCmdTaskNuovo); }

bool prop_prop1(int answer, Window page) { return answer_and_close(answer, page, kCmdTaskApri); }

void install_page_file_clauses() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    page_clauses(4).insert(page_clauses(4).end(), {apri_pagina, nuova_pagina});
    auto& group5 = page_clauses(5);
    group5.insert(group5.end(), {page_file::salva_come_clause, page_file::testo_pag_corrente,
                                 page_file::testo_della_pagina, page_file::editor_di_testo,
                                 page_file::cancella_i_file});
    page_clauses(15).insert(page_clauses(15).end(), {page_file::crea_pagina_copia, page_file::crea_pagina_vuota});
    auto& group24 = page_clauses(24);
    group24.insert(group24.end(), {page_file::esci_chiede, page_file::esci_invariata, page_file::esci});
}

}  // namespace shell
