#pragma once
// The timers of timed page behaviour: image and page streams and the page-turn timer run on the
// page window, each banner on its own window. The running timers are the `timermov` records of
// the page database, one record per window: (window, timer id). Starting a timer on a window
// stops the timer that window had before, so a window never runs two; windows keep their own
// records, so a banner started beside a page timer does not hide the page timer from `killTim`.
// The period of `startTim` is the page database fact `ritardo` (milliseconds).
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace render {

using platform::Window;

// Starts a timer on the window with the period of the first `ritardo` and records it, after
// stopping the window's earlier timer. False, with nothing started or stopped, without `ritardo`.
bool startTim(Window w);
// The same with the fixed period of 50 ms (the banner timer).
void iniziatim(Window w);
// Stops the timer recorded for the window and removes the record. False when the window has no
// record, or when no recorded timer of the window could be stopped (the error goes to
// `nome_errato` and that record stays).
bool killTim(Window w);
// Stops every timer recorded for the window and removes the records.
void distruggiTim(Window w);

// A tick of a timer that this module started but whose record a page-state reset has removed
// since: the timer is stopped and the tick is taken, so timed work never outlives its record.
// Ticks of every other timer are left to the later clauses. Put first among the timer clauses of
// page windows and banners.
bool ferma_timer_dimenticato(Window w, const platform::Event& e);

}  // namespace render
