// Going back through the visited-link history.
#include "reader/history_actions.h"

#include <vector>

#include "pagedb/databases.h"
#include "platform/gui/common_dialogs.h"
#include "reader/action_interpreter.h"

namespace reader {

bool ultimo_link_visitato(Window w) {
    auto last = pagedb::database_stato().first(pagedb::Pattern::any("ultimo_link_visitato_da_esci"));
    if (!last) return false;
    azione_del_programma(w, "#" + last->args()[0].as_string());
    return true;
}

bool storia(Window w) {
    std::vector<std::string> pages;
    for (const pagedb::Term& entry : pagedb::database_stato().all(pagedb::Pattern::any("ultimo_link_visitato")))
        pages.push_back(entry.args()[0].as_string());
    // An empty list cannot be offered; with no history there is nothing to go back to.
    if (pages.empty()) return false;
    auto chosen = platform::dlg_ListSelect("Storia", pages, 0);
    azione_del_programma(w, std::string("#").append(chosen ? chosen->text : std::string()));
    return true;
}

}  // namespace reader
