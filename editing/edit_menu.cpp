// Edit-menu enabling.
#include "editing/edit_menu.h"

#include "pagedb/databases.h"
#include "shell/handles.h"
#include "shell/menu_enabling.h"

namespace editing {

// Counterpart of grigia_modifica: the two must cover the same three commands, or an item would
// stay in the wrong state.
void attiva_oggetti(platform::Window w) {
    for (int command : {kCmdElimina, kCmdTaglia, kCmdCopia}) shell::abilita_menu(w, command);
}

// Acts on the main page window, wherever it is called from; false, with no menu touched, when none
// is recorded.
bool att() {
    auto fact = pagedb::database_finestre_prime().first(pagedb::Pattern::any("finestra_prima_a"));
    if (!fact) return false;
    const platform::Window w = shell::window_of(fact->args()[0]);
    shell::disabilita_menu(w, kCmdCopia);
    shell::abilita_menu(w, kCmdIncollaPosizione);
    shell::abilita_menu(w, kCmdIncolla);
    return true;
}

// Leaves the two paste items alone, since they do not depend on a selection.
void grigia_modifica(platform::Window w) {
    for (int command : {kCmdCopia, kCmdElimina, kCmdTaglia}) shell::disabilita_menu(w, command);
}

}  // namespace editing
