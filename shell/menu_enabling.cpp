/*
 * Switches menu items on and off, checking first that the window still exists. The paste items
 * take their state from the clipboard, so callers run that step again after replacing a menu.
 */
#include "shell/menu_enabling.h"

#include "pagedb/clipboard_text.h"
#include "pagedb/state_resets.h"
#include "platform/gui/clipboard.h"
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

void incolla_secondo_appunti(platform::Window window) {
    if (!pagedb::al() || !platform::win_Exists(window)) return;
    // The clipboard is read only when it holds a string; otherwise both items are greyed.
    const bool object = platform::cb_StringAvailable() && pagedb::leggi_appunti(platform::cb_GetString());
    for (int command : {10619, 10618}) platform::menu_Enable(window, command, object);
}

}  // namespace shell
