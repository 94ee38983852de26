#pragma once
// The entry of the reader program and its frame. The reader has no menu and no toolbar: every
// command is a key. "config.vuz" in the program folder chooses the frame: with it a dialog frame
// with a title bar and no boxes, fitted to the index page; without it a frame with no border and
// no title bar that covers the screen, painted black with the web-mode status line.
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace zureduv {

// Starts the frame "Pelagrin" and runs until it is destroyed.
int avvio_programma();

// Turns multiple-document mode off (the frame paints its own client area, behind the page
// windows) and gives the frame's style flags by "config.vuz".
platform::StyleFlags prepara_frame();

// The frame's handler: create, update, the task timer's tick, the keys and size.
bool task_win_eh(platform::Window frame, const platform::Event& e);

}  // namespace zureduv
