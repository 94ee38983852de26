/*
 * Puts thin wrappers around the shared table and tree builders and registers them in the shell's
 * services table. The wrappers differ only in what they check or set in the page database before
 * passing the call on.
 */
#include "zureduv/page_controls.h"

#include "pagedb/databases.h"
#include "platform/gui/window.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/services.h"
#include "text_controls/tables.h"
#include "text_controls/trees.h"

namespace zureduv {

namespace {

// Whether a tree window of the window's page stands on it.
bool mostra_alberi(Window w) {
    bool found = false;
    pagedb::database_pagina().for_each(pagedb::Pattern::any("albero_da_ricordare"), [&](const pagedb::Term& f) {
        const Window tree = shell::window_of(f.args()[0]);
        found = platform::win_Exists(tree) && platform::win_GetParent(tree) == w;
        // `found` is overwritten for each fact, so the walk has to end at the first match: a later
        // tree on another window would turn it back to false.
        return !found;
    });
    return found;
}

}  // namespace

bool disegna_controllo_tabella(Window w, const std::vector<pagedb::Tabella>& tables) {
    // Set again before each drawing, so every build starts from the same first-time state.
    shell::set_single(pagedb::database_pagina(), shell::str_fact("prima_volta_disegno_tabella", "vero"));
    return text_controls::disegna_controllo_tabella(w, tables);
}

bool disegna_controllo_albero(Window w, const std::vector<pagedb::Albero>& trees) {
    if (mostra_alberi(w)) return false;
    return text_controls::disegna_controllo_albero(w, trees);
}

void install_page_controls() {
    shell::services().disegna_controllo_tabella = disegna_controllo_tabella;
    shell::services().disegna_controllo_albero = disegna_controllo_albero;
}

}  // namespace zureduv
