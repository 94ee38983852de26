#pragma once
// The program's icon.

namespace platform {

// Makes the registered icon `icon_id` the program's icon: every window that has no icon of its own
// (editors, dialogs, the help window) shows it in its title bar and in the task switcher.
void app_SetIcon(int icon_id);

}  // namespace platform
