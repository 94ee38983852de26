// Devices that follow the layer's clock instead of decoding, for tests under the virtual clock:
// a played device's position moves with clock_Now() up to its "to" position or its length.
#include <QFile>
#include <algorithm>

#include "platform/gui/clock.h"
#include "platform/media/mci.h"
#include "platform/media/media_device.h"
#include "platform/media/midi.h"
#include "platform/media/midi_timing.h"
#include "platform/media/wave_header.h"

namespace platform {

namespace {

// A "to" position this close to the start holds the device at its start, as the players do.
constexpr std::int64_t kFirstFrameMs = 50;
// A MIDI file is read whole for its length; none is larger than this.
constexpr qint64 kMaxUnheardMidiBytes = 16 * 1024 * 1024;

struct ClockSettings {
    bool on = false;
    std::int64_t other_length = 10000;
};

ClockSettings& settings() {
    static ClockSettings s;
    return s;
}

// The length of a PCM wave file from its header; nothing when it is no wave file.
std::optional<std::int64_t> wave_length(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray b = f.read(qint64(kWaveHeaderBytes));
    return wave_length_of(std::string_view(b.constData(), std::size_t(b.size())));
}

class ClockDevice : public MediaDevice {
public:
    ClockDevice(std::int64_t length, bool recorder) : length_(length), recorder_(recorder) {}

    void play(std::optional<std::int64_t> from, std::optional<std::int64_t> to) override {
        settle();
        if (from) pos_ = *from;
        else if (pos_ >= length_) pos_ = 0;
        to_ = to;
        mode_ = to && *to <= pos_ + kFirstFrameMs ? "paused" : "playing";
        since_ = clock_Now();
    }
    void pause() override { hold("paused"); }
    void resume() override {
        settle();
        if (mode_ == "paused") mode_ = "playing", since_ = clock_Now();
    }
    void stop() override { hold("stopped"); }
    void seek(std::int64_t ms) override {
        hold("stopped");
        pos_ = ms;
    }
    std::int64_t position() const override {
        settle();
        return pos_;
    }
    std::int64_t length() const override {
        settle();
        return length_;
    }
    std::string mode() const override {
        settle();
        return mode_;
    }
    int record() override {
        if (!recorder_) return MCIERR_UNSUPPORTED_FUNCTION;
        settle();
        mode_ = "recording";
        since_ = clock_Now();
        return 0;
    }
    int erase() override {
        if (!recorder_) return MCIERR_UNSUPPORTED_FUNCTION;
        length_ = pos_ = 0;
        return 0;
    }
    int save(const QString& file) override {
        if (!recorder_) return MCIERR_UNSUPPORTED_FUNCTION;
        const std::vector<std::int16_t> silence(static_cast<std::size_t>(length_ * 8), 0);  // 8 kHz mono
        return write_wave(file.toStdString(), silence, 1, 8000) ? 0 : MCIERR_FILE_NOT_SAVED;
    }

private:
    void hold(const char* mode) {
        settle();
        mode_ = mode;
    }
    // Brings the position up to the clock.
    void settle() const {
        const std::int64_t now = clock_Now();
        const std::int64_t passed = now - since_;
        since_ = now;
        if (mode_ == "recording") {
            pos_ += passed;
            length_ = std::max(length_, pos_);
        } else if (mode_ == "playing") {
            const std::int64_t end = std::min(to_.value_or(length_), length_);
            pos_ = std::min(pos_ + passed, end);
            if (pos_ >= end) mode_ = pos_ >= length_ ? "stopped" : "paused";
        }
    }

    mutable std::int64_t length_;
    mutable std::int64_t pos_ = 0;
    mutable std::int64_t since_ = 0;
    mutable std::string mode_ = "stopped";
    std::optional<std::int64_t> to_;
    bool recorder_;
};

}  // namespace

void media_UseClockDevices(bool on, std::int64_t other_length_ms) {
    settings().on = on;
    settings().other_length = other_length_ms;
}

bool clock_devices() { return settings().on; }
std::int64_t clock_device_length() { return settings().other_length; }

std::unique_ptr<MediaDevice> open_unheard_device(const QString& file, bool midi) {
    std::optional<std::int64_t> length = midi ? std::nullopt : wave_length(file);
    if (midi) {
        QFile f(file);
        if (f.size() <= kMaxUnheardMidiBytes && f.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = f.readAll();
            if (const auto timing = MidiTiming::read(std::string_view(bytes.constData(), std::size_t(bytes.size()))))
                length = std::int64_t(timing->ms_at(timing->last_tick()));
        }
    }
    if (!length) return nullptr;
    return std::make_unique<ClockDevice>(*length, false);
}

std::unique_ptr<MediaDevice> open_clock_device(const QString& file) {
    if (file.isEmpty()) return std::make_unique<ClockDevice>(0, true);
    return std::make_unique<ClockDevice>(wave_length(file).value_or(settings().other_length), false);
}

}  // namespace platform
