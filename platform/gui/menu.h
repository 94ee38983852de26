#pragma once
// Window menus: each top-level window keeps its own copy of a registered menu with its enable
// and check state. The task window's menu bar shows the menu of the document window the user
// works in, or the task window's own when there is none; a chosen item is an e_menu to the
// window whose menu it is.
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

// The window the user works in, which gets the commands pressed as accelerators: the document
// window last active that does not stay on top, or the task window when there is none. A window
// that stays on top (a tool palette) floats over the pages and is never the one worked in: with
// the last page gone it is the task window, whatever palettes are open.
Window working_window();
// The window whose menu the bar shows and which gets the commands picked there: the working
// window when it has a menu, else the task window.
Window menu_bar_window();
// Rebuilds the task window's menu bar from the menu of menu_bar_window().
void refresh_menu_bar();

}  // namespace platform
