#include "shell/menu_enabling.h"

#include "platform/gui/menu.h"

namespace shell {

bool abilita_menu(platform::Window window, int command) {
    platform::menu_Enable(window, command, true);
    return true;
}

bool disabilita_menu(platform::Window window, int command) {
    platform::menu_Enable(window, command, false);
    return true;
}

}  // namespace shell
