#pragma once
// The timing of a standard MIDI file read from its bytes: where its last event falls and how its
// ticks map to milliseconds through its tempo changes. Internal to the layer: the sequencer
// knows a file's length before it renders any of it, and where to seek for a position.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

class MidiTiming {
public:
    // The timing of the file's bytes; nothing when they are no standard MIDI file. A track cut
    // short ends where its bytes end.
    static std::optional<MidiTiming> read(std::string_view bytes);

    // The tick of the file's last event, over all its tracks.
    std::int64_t last_tick() const { return last_tick_; }
    // The time of a tick, and the tick at a time, in milliseconds (wide: a tick may lie days on).
    double ms_at(std::int64_t tick) const;
    std::int64_t tick_at(double ms) const;

private:
    struct Tempo {
        std::int64_t tick;
        double ms;           // the time at `tick`
        double ms_per_tick;  // from `tick` on
    };
    std::vector<Tempo> tempi_;  // by tick, the first at tick 0
    std::int64_t last_tick_ = 0;
};

}  // namespace platform
