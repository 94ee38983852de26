#pragma once
// Marks of the page-sequence mode and of the page timer: the red trail squares where the author
// added pages to the sequence, the automatic page timer of that mode, the page timer's progress
// bar, the stop of a window's timed behaviour, and the list test of the random question order.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/gui/gui_types.h"

namespace render {

using platform::Window;

// With a delay recorded for the page-sequence mode (`ritardo_per_up`), gives the page one page
// timer of that delay, its bar outside the page area; without one nothing changes.
void metti_timer();

// Forgets every trail point.
void cancella_scia();

// While the page-sequence mode is on, draws each trail point as a 10 x 10 red square centred on it.
void disegna_la_scia(Window w);

// Stops the timed behaviour before a page is left: `solo_prima` "falso", the delay, page-timer
// and pending-work facts removed, the window's page timer stopped (if it has one).
void cancella_timer(Window w);

// The page timer's bar after `n` ticks: from `bottom` − n × `step` up to `bottom`, in `colour`.
void disegna_tim(Window w, int left, int right, int bottom, int step, int n, platform::Colour colour);

// The positions at which `element` stands in `list`, earliest first; none when `flag` is not "si".
std::vector<std::size_t> appartiene(long long element, const std::vector<long long>& list, const std::string& flag);

}  // namespace render
