// Marking modes and recording buttons.
#include "editing/marking_recording.h"

#include "pagedb/databases.h"
#include "shell/facts.h"
#include "shell/mode_switch.h"

namespace editing {

// Only a menu event with command 10667 or 10668 is taken. On false no fact has been written, so
// the event can still be offered to another handler.
bool mappa_marcatura(Window, const platform::Event& e) {
    if (e.kind != platform::e_menu) return false;
    const char* mode = e.command == 10667   ? "marcatura sottofinestra"
                       : e.command == 10668 ? "marcatura panorama"
                                            : nullptr;
    if (!mode) return false;
    shell::set_single(pagedb::database_stato(), shell::str_fact("voduru_zureduv", mode));
    return true;
}

bool pulsanti_registrazione(Window w, const platform::Event& e) {
    if (e.kind != platform::e_menu) return false;
    // The command number selects the action text, and null doubles as the sign of a foreign
    // command: 10820 gives "<ascolta registrazione>", while 10822 gives null and returns false
    // before the interpreter is reached.
    const char* action = e.command == 10818   ? "<inizia registrazione>"
                         : e.command == 10819 ? "<ferma registrazione>"
                         : e.command == 10820 ? "<ascolta registrazione>"
                         : e.command == 10821 ? "<salva suono>"
                                              : nullptr;
    if (!action) return false;
    // A recording action that fails (a save dialog cancelled) ends the command all the same.
    shell::mode_switch_services().azione_ipertestuale(w, action);
    return true;
}

}  // namespace editing
