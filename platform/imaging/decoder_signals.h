#pragma once
// The decoder's worker and its private folder when the program is ended by SIGTERM, SIGINT or
// SIGHUP (a closed terminal, Ctrl+C, a session's end): the worker is killed and its folder removed
// before the program ends as the signal's default action ends it. A signal the program ignores,
// or handles itself, is left as it is. Internal to the layer.
#include <sys/types.h>

#include <string>

namespace platform {

// The worker `pid` now runs with `folder`: both are taken down if such a signal ends the program.
// The first call installs the handlers.
void take_down_on_signals(pid_t pid, const std::string& folder);

// No worker runs: called before the worker is reaped, so that a signal never kills a process that
// took its id.
void nothing_to_take_down();

}  // namespace platform
