#include "dialogs/dialog_closing.h"

#include "pagedb/databases.h"
#include "platform/gui/window.h"
#include "shell/facts.h"

namespace dialogs {

void distruggi1(Window dialog, Window page_window, const std::string& kind, const shell::DrawingDefaults& defaults) {
    using pagedb::Term;
    pagedb::database_stato().remove_all("finestra_modeless");
    pagedb::database_pagina().remove_all("rettangolo_per_voduru");
    shell::reset_working_facts(page_window);
    shell::set_single(pagedb::database_pagina(), shell::str_fact("tipo_operazione", kind));
    shell::keep_caller_settings(Term::compound(
        "setup_default_disegni", {Term::string(defaults.option1), Term::string(defaults.option2),
                                  Term::integer(defaults.colour1), Term::integer(defaults.colour2), defaults.font}));
    if (platform::win_Exists(dialog)) platform::win_Destroy(dialog);
    if (platform::win_Exists(page_window)) platform::win_Invalidate(page_window, platform::win_GetClientRect(page_window));
}

}  // namespace dialogs
