#pragma once
// Puts every page-window clause and every neighbouring operation that the shell itself provides
// into the page handler's clause groups and the services table. The program entry calls it once
// before the task window starts; tests call it so that they see the handler the program runs.
// Calling it again changes nothing.

namespace shell {

void install_shell();

// Every chooser of page files that names no start folder starts in the folder of the page being
// edited (the main page window's), else in the current folder. Part of install_shell.
void install_page_folder_start();

}  // namespace shell
