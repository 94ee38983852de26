#pragma once
// The reader's start on its first page and the timers of its page engine: the 1 ms task timer the
// frame starts at creation opens program folder + "indice.pag" in a main page window of the
// page's size, centred in the frame. The page named on the command line is never opened.
#include <string>

#include "platform/gui/gui_types.h"

namespace zureduv {

using platform::Window;

// Starts the task timer on the frame (shell::starttimer_task), whatever the command line holds.
void carica_comline(Window frame);
// The first tick: stops the task timer (nothing more without one), makes the course folder the
// current folder (the index's relative links resolve there, wherever the reader was started),
// resets the page state, enters reader mode and makes the main page window of "indice.pag"
// centred in the frame's client area.
void continua_timer_task(Window frame);

// The panorama timer (`timervr`) and the animated-button timer (`timervr1`) of a window: each
// stops the window's own timer and forgets its record; other windows' timers and every pending
// timed work (`analizza_differita1`) stay. Nothing without a record of that window.
void killtimervr(Window w);
void killtimervr1(Window w);

}  // namespace zureduv
