#include "platform/media/midi_timing.h"

#include <algorithm>
#include <map>

namespace platform {

namespace {

constexpr double kDefaultMicrosPerQuarter = 500000;  // 120 beats a minute until a tempo event

// A reader of one chunk's bytes that stops, without reading past them, at their end.
struct Bytes {
    std::string_view data;
    std::size_t at = 0;
    bool ended() const { return at >= data.size(); }
    std::uint8_t next() { return ended() ? 0 : static_cast<std::uint8_t>(data[at++]); }
    std::uint32_t big_endian(int count) {
        std::uint32_t v = 0;
        for (int i = 0; i < count; ++i) v = v << 8 | next();
        return v;
    }
    // A variable-length quantity: at most four bytes of seven bits.
    std::uint32_t quantity() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4 && !ended(); ++i) {
            const std::uint8_t b = next();
            v = v << 7 | (b & 0x7F);
            if (!(b & 0x80)) break;
        }
        return v;
    }
    void skip(std::uint32_t count) { at = std::min<std::size_t>(data.size(), at + count); }
};

// The data bytes a channel message of status `status` carries.
int data_bytes(std::uint8_t status) {
    const std::uint8_t kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// Reads one track: its tempo changes into `tempi` (tick to microseconds a quarter) and the tick
// of its last event.
std::int64_t read_track(Bytes track, std::map<std::int64_t, double>& tempi) {
    std::int64_t tick = 0;
    std::uint8_t running = 0;
    while (!track.ended()) {
        tick += track.quantity();
        if (track.ended()) break;
        std::uint8_t status = track.next();
        if (status == 0xFF) {
            const std::uint8_t type = track.next();
            const std::uint32_t length = track.quantity();
            if (type == 0x51 && length == 3) tempi[tick] = std::max<std::uint32_t>(track.big_endian(3), 1);
            else track.skip(length);
            if (type == 0x2F) break;  // end of track
        } else if (status == 0xF0 || status == 0xF7) {
            track.skip(track.quantity());
        } else {
            if (status < 0x80) {  // running status: this byte is the first data byte
                if (!running) return tick;
                --track.at;
                status = running;
            }
            running = status;
            track.skip(data_bytes(status));
        }
    }
    return tick;
}

}  // namespace

std::optional<MidiTiming> MidiTiming::read(std::string_view bytes) {
    Bytes file{bytes};
    if (bytes.substr(0, 4) != "MThd") return std::nullopt;
    file.skip(4);
    const std::uint32_t header = file.big_endian(4);
    if (header < 6 || file.ended()) return std::nullopt;
    file.big_endian(2);  // format
    const std::uint32_t tracks = file.big_endian(2);
    const std::uint32_t division = file.big_endian(2);
    file.skip(header - 6);
    if (division == 0) return std::nullopt;
    // Ticks of a quarter note, or of a second for a time-code division (frames a second, ticks a frame).
    const bool time_code = division & 0x8000;
    const double ticks = time_code ? double(256 - (division >> 8)) * (division & 0xFF) : double(division);
    if (ticks <= 0) return std::nullopt;

    std::map<std::int64_t, double> tempi{{0, kDefaultMicrosPerQuarter}};
    MidiTiming timing;
    for (std::uint32_t t = 0; t < tracks && !file.ended(); ++t) {
        const std::string_view id = bytes.substr(file.at, 4);
        file.skip(4);
        const std::uint32_t length = file.big_endian(4);
        const std::size_t start = std::min(file.at, bytes.size());
        const Bytes track{bytes.substr(start, std::min<std::size_t>(length, bytes.size() - start))};
        file.skip(length);
        if (id == "MTrk") timing.last_tick_ = std::max(timing.last_tick_, read_track(track, tempi));
    }
    double ms = 0;
    std::int64_t previous = 0;
    double per_tick = 0;
    for (const auto& [tick, micros] : tempi) {
        ms += double(tick - previous) * per_tick;
        per_tick = time_code ? 1000.0 / ticks : micros / 1000.0 / ticks;
        timing.tempi_.push_back({tick, ms, per_tick});
        previous = tick;
    }
    return timing;
}

double MidiTiming::ms_at(std::int64_t tick) const {
    auto it = std::upper_bound(tempi_.begin(), tempi_.end(), tick, [](std::int64_t t, const Tempo& x) { return t < x.tick; });
    const Tempo& tempo = *std::prev(it);
    return tempo.ms + double(tick - tempo.tick) * tempo.ms_per_tick;
}

std::int64_t MidiTiming::tick_at(double ms) const {
    if (ms <= 0) return 0;
    auto it = std::upper_bound(tempi_.begin(), tempi_.end(), ms, [](double m, const Tempo& x) { return m < x.ms; });
    const Tempo& tempo = *std::prev(it);
    return tempo.tick + std::int64_t((ms - tempo.ms) / tempo.ms_per_tick);
}

}  // namespace platform
