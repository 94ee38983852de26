#pragma once
// The menu resources of the authoring program as plain data: the start menu of the task
// window, the page window's author menu, the reader menu and the small print menu. The
// platform layer builds real menus from these descriptions; texts are Windows-1252 bytes.
#include <string>
#include <vector>

namespace resources {

struct MenuItem {
    enum class Kind { Command, Separator, Popup };
    Kind kind = Kind::Command;
    int id = 0;                   // command number; 0 for separators and popups
    std::string text;             // the item text; '&' marks the underlined letter
    std::string key_text;         // shown after a tab; empty when the item shows no key
    bool greyed = false;          // state in which the resource defines the item
    bool checked = false;
    std::vector<MenuItem> popup;  // the items of a popup, top to bottom

    // The text as the menu shows it: the item text, then a tab and the key text if any.
    std::string full_text() const;
};

struct MenuDesc {
    int id = 0;
    std::vector<MenuItem> items;  // the menu bar, left to right
};

// The menu resource with this number, or nullptr when the program has none.
const MenuDesc* menu_resource(int id);

// The command item with this number anywhere in the menu (popups searched depth first),
// or nullptr.
const MenuItem* find_menu_item(const MenuDesc& menu, int command);

// Every menu resource, in number order.
const std::vector<MenuDesc>& all_menu_resources();

}  // namespace resources
