#pragma once
// Window timers: every tick is an e_timer (with the timer id) to the window's handler.
#include <cstdint>

#include "platform/gui/gui_types.h"

namespace platform {

// The shortest period; shorter ones (and 0) run at this period.
inline constexpr std::int64_t kTimerMinimumMs = 10;
// The longest period; longer and negative ones run at this period.
inline constexpr std::int64_t kTimerMaximumMs = 0x7FFFFFFF;

// Starts a timer on the window with period `ms`; gives its id (never 0).
int timer_Set(Window w, std::int64_t ms);
// Stops the timer; raises RunError(kErrInvalidHandle) when no such timer runs.
void timer_Kill(int id);
// The period a running timer fires at; raises like timer_Kill.
std::int64_t timer_Period(int id);
// Stops every timer of the window (when it is destroyed).
void timers_KillWindow(Window w);

}  // namespace platform
