/*
 * Runs the shell's installers in one fixed sequence, the services table first, then the clause
 * groups and the start folder of the file choosers.
 */
#include "shell/shell_install.h"

#include "platform/gui/common_dialogs.h"
#include "shell/linked_page_window.h"
#include "shell/mode_switch.h"
#include "shell/page_file_commands.h"
#include "shell/page_saving.h"
#include "shell/page_window.h"
#include "shell/services.h"
#include "shell/window_teardown.h"

namespace shell {

void install_shell() {
    install_teardown(services());
    install_page_file_clauses();
    install_page_saving_clauses();
    install_mode_switch_clauses();
    install_linked_page_clauses();
    install_page_folder_start();
}

// Passes the function itself, not a folder worked out now.
void install_page_folder_start() { platform::dlg_SetPageFolder(cartella_pagina_aperta); }

}  // namespace shell
