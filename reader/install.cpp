// Every install step of the library.
#include "reader/install.h"

#include "reader/action_interpreter.h"
#include "reader/key_sequence.h"
#include "reader/link_history.h"
#include "reader/more_actions.h"
#include "reader/mouse_cases.h"
#include "reader/new_window_links.h"
#include "reader/pointer_cases.h"
#include "reader/rich_text_links.h"
#include "reader/rollover.h"
#include "reader/scored_answers.h"
#include "shell/mode_switch.h"
#include "shell/services.h"

namespace reader {

// Fills the shell's service slots by plain assignment, then lets each module add its own cases.
// Repeating the assignments stores the same functions again, while the key sequence guards itself
// against a second installation.
void install() {
    // The history keywords open their pages through `azione_del_programma`, which reads this slot.
    shell::mode_switch_services().azione_ipertestuale = azione_ipertestuale;
    shell::services().asserta_per_utlimo_link = asserta_per_utlimo_link;
    shell::services().spedisci_update_movein = [](Window w, const std::string& rest) { spedisci_update_movein(w, rest); };
    install_mouse_cases();
    install_pointer_cases();
    install_more_actions();
    install_scored_answers();
    install_new_window_links();
    install_rich_text_links();
    install_key_sequence();
}

}  // namespace reader
