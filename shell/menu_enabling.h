#pragma once
// Switching one item of one window's menu on or off.
#include "platform/gui/gui_types.h"

namespace shell {

// Enables the item `command` of the window's menu. An item the menu does not hold, or a window
// that no longer exists, is left alone. Always succeeds.
bool abilita_menu(platform::Window window, int command);

// Greys the item `command` of the window's menu, likewise.
bool disabilita_menu(platform::Window window, int command);

}  // namespace shell
