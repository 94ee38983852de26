#pragma once
// Window menus: each top-level window keeps its own copy of a registered menu with its enable
// and check state. The task window's menu bar shows the menu of the active document window,
// or the task window's own when none is active; a chosen item is an e_menu to that window.
#include "platform/gui/gui_types.h"
#include "platform/gui/resources.h"

namespace platform {

// Gives the window a copy of menu resource `menu_id`.
void menu_Set(Window w, int menu_id);
// Gives the window this menu (as menu_Get returned it).
void menu_SetDesc(Window w, const MenuDesc& menu);
// The window's menu with its current state; empty when it has none.
MenuDesc menu_Get(Window w);
// Enables or greys the item with number `id`; nothing happens when the menu has no such item.
void menu_Enable(Window w, int id, bool enable);
void menu_Check(Window w, int id, bool check);
bool menu_IsEnabled(Window w, int id);
bool menu_IsChecked(Window w, int id);
// Removes the window's menu.
void menu_Remove(Window w);

// Rebuilds the task window's menu bar from the active window's menu.
void refresh_menu_bar();

}  // namespace platform
