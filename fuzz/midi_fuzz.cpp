// Feeds arbitrary bytes to the MIDI timing reader as a file's bytes. Every input must read to no
// timing or to a timing whose times grow with the ticks, and whose tick of a time is no earlier
// than the start (a tick read back from a time may be a few off: tempi of tiny steps magnify the
// rounding of times years long).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/media/midi_timing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto timing = platform::MidiTiming::read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!timing) return 0;
    const std::int64_t last = timing->last_tick();
    if (last < 0) __builtin_trap();
    const double end = timing->ms_at(last);
    if (std::isnan(end) || end < 0 || timing->ms_at(last / 2) > end) __builtin_trap();
    if (timing->tick_at(end) < 0 || timing->tick_at(end / 2) < 0) __builtin_trap();
    return 0;
}
