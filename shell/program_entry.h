#pragma once
// The entry of the authoring program.

namespace shell {

// Registers the program's resources and loads accelerator table 9001, puts the set-up dialogs
// in the services table, and starts the frame: the task window "Pelagrin" (title bar, minimise
// and maximise boxes, maximised, close box) with handler `task_win_eh` and menu 10695. Returns
// when the task window has been destroyed. Every top-level window made while the task window
// exists is one of its document windows, so the frame needs no switch into that mode.
int avvio_programma();

}  // namespace shell
