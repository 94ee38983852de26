#pragma once
// The one clock of sleeps, pauses and window timers. On the desktop it is real time and a sleep
// keeps the windows painting; in tests it is virtual: time moves only when the test advances
// it, and due timers fire in time order as it does.
#include <cstdint>

namespace platform {

// Milliseconds since the clock started.
std::int64_t clock_Now();
// Switches between the virtual clock (true; time starts at 0) and real time.
void clock_UseVirtual(bool on);
bool clock_IsVirtual();
// Virtual clock: moves time on by `ms`, firing every timer that falls due, earliest first.
void clock_Advance(std::int64_t ms);
// Waits `ms`: real time runs the event loop meanwhile; virtual time advances the clock.
void vpi_Sleep(std::int64_t ms);

}  // namespace platform
