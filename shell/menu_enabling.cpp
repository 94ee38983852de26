#include "shell/menu_enabling.h"

#include "platform/gui/menu.h"
#include "platform/gui/window.h"

namespace shell {

// A window that is gone has no menu left to switch: nothing happens.
bool abilita_menu(platform::Window window, int command) {
    if (platform::win_Exists(window)) platform::menu_Enable(window, command, true);
    return true;
}

bool disabilita_menu(platform::Window window, int command) {
    if (platform::win_Exists(window)) platform::menu_Enable(window, command, false);
    return true;
}

}  // namespace shell
