#pragma once
// The one clock of sleeps, pauses and window timers. On the desktop it is real time and a sleep
// keeps the windows painting; in tests it is virtual: time moves only when the test advances
// it, and due timers fire in time order as it does.
#include <cstdint>
#include <functional>

namespace platform {

// Milliseconds since the clock started.
std::int64_t clock_Now();
// Switches between the virtual clock (true; time starts at 0) and real time.
void clock_UseVirtual(bool on);
bool clock_IsVirtual();
// Virtual clock: moves time on by `ms`, firing every timer that falls due, earliest first.
void clock_Advance(std::int64_t ms);
// A blocking pause of the program, for as long as the object lives (pauses may nest): the screen
// keeps showing the windows as drawn, but no handler of the program runs. Input, timer ticks
// (one per timer), queued updates and posted events wait and are delivered from the event loop
// after the pause; input stays in the window system's queue meanwhile.
class ProgramPause {
public:
    ProgramPause();
    ~ProgramPause();
    ProgramPause(const ProgramPause&) = delete;
    ProgramPause& operator=(const ProgramPause&) = delete;
};
bool in_program_pause();

// For tests: `watcher` runs at the end of every sleep on the virtual clock, inside the pause, to
// look at what the sleeping code has drawn so far; nullptr stops it.
void clock_WatchSleeps(std::function<void()> watcher);

// Waits `ms` as a blocking pause: real time keeps the windows painted meanwhile; virtual time
// advances the clock, and the timers that fall due tick once each after the pause.
void vpi_Sleep(std::int64_t ms);

}  // namespace platform
