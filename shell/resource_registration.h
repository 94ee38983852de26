#pragma once
// Hands the program's resources to the window layer: the menus, the accelerator table, and the
// bitmaps, icons and cursors of the resource folder beside the program.
#include <string>
#include <vector>

#include "platform/gui/resources.h"
#include "platform/gui/toolbar.h"
#include "resources/accelerators.h"
#include "resources/dialogs.h"
#include "resources/menus.h"
#include "resources/toolbars.h"

namespace shell {

// Registers every dialog resource, every menu resource, accelerator table 9001 and the pictures of `resource_folder`
// (a host folder): each "<id>.bmp" as a bitmap (the icons 10710, 10711 and 9012 also as
// icons) and each cursor "<id>.png" with its hot spot, each decoded the first time it is asked
// for (a file that cannot be decoded counts as absent). Registering again replaces.
void register_resources(const std::string& resource_folder);

// register_resources with the resource folder of the program folder.
void register_program_resources();

// The window layer's form of a menu resource, of an accelerator key and of a toolbar's items.
platform::MenuDesc layer_menu(const resources::MenuDesc& menu);
int layer_key(resources::Key key);
std::vector<platform::ToolbarItem> layer_toolbar_items(const resources::ToolbarDesc& toolbar);
// The window layer's form of a dialog resource: dialog units turned into pixels.
platform::DialogDesc layer_dialog(const resources::DialogResource& dialog);

}  // namespace shell
