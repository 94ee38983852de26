#pragma once
// Switching one item of one window's menu on or off.
#include "platform/gui/gui_types.h"

namespace shell {

// Enables the item `command` of the window's menu. An item the menu does not hold, or a window
// that no longer exists, is left alone. Always succeeds.
bool abilita_menu(platform::Window window, int command);

// Greys the item `command` of the window's menu, likewise.
bool disabilita_menu(platform::Window window, int command);

// The paste items of the Edit menu, 10618 "&Incolla 0,0" and 10619 "Incolla e tieni posizione",
// follow the clipboard in author mode: enabled while it holds the text of a page object, greyed
// otherwise (in reader mode nothing changes). Every step that changes the window's menu or what
// the clipboard holds calls it, so that a paste that Ctrl+V would make can be picked by mouse.
void incolla_secondo_appunti(platform::Window window);

}  // namespace shell
