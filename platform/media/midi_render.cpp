// The "sequencer" device: a MIDI file rendered with FluidSynth block by block while a decoding
// player plays it as a wave file, so positions and lengths come from a real player as for any
// sound, and neither the time to start nor the memory grows with the file's length.
#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>

#include "platform/media/fluidsynth_calls.h"
#include "platform/media/media_device.h"
#include "platform/media/midi.h"
#include "platform/media/midi_timing.h"
#include "platform/media/player_module.h"

namespace platform {

namespace {

constexpr int kChannels = 2;
constexpr double kGain = 0.6;  // FluidSynth's own default (0.2) plays a single instrument faintly
constexpr int kBlockFrames = 1024;
constexpr int kReleaseFrames = kMidiSampleRate / 2;        // the last notes fade out
constexpr std::int64_t kMaxFrames = std::int64_t(kMidiSampleRate) * 60 * 30;  // 30 minutes

// The synthesiser's objects, freed in the reverse order of making.
struct Synth {
    const FluidSynthCalls& f;
    fluid_settings_t* settings = f.new_settings();
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    explicit Synth(const FluidSynthCalls& calls) : f(calls) {
        f.settings_setnum(settings, "synth.sample-rate", kMidiSampleRate);
        f.settings_setstr(settings, "player.timing-source", "sample");
        f.settings_setint(settings, "synth.lock-memory", 0);
        f.settings_setnum(settings, "synth.gain", kGain);
        synth = f.new_synth(settings);
        player = f.new_player(synth);
    }
    ~Synth() {
        f.delete_player(player);
        f.delete_synth(synth);
        f.delete_settings(settings);
    }
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;
};

void put_le(QByteArray& b, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

// The 44 bytes before the samples of a PCM wave file.
QByteArray wave_header(int channels, int rate, std::uint32_t data_bytes) {
    QByteArray b("RIFF");
    put_le(b, 36 + data_bytes, 4);
    b.append("WAVEfmt ");
    put_le(b, 16, 4);
    put_le(b, 1, 2);  // PCM
    put_le(b, channels, 2);
    put_le(b, rate, 4);
    put_le(b, rate * channels * 2, 4);
    put_le(b, channels * 2, 2);
    put_le(b, 16, 2);
    b.append("data");
    put_le(b, data_bytes, 4);
    return b;
}

std::atomic<std::int64_t>& blocks_rendered() {
    static std::atomic<std::int64_t> count{0};
    return count;
}

// One MIDI file on its synthesiser, rendering any stretch of it on demand: the music up to its
// last event and a short release, at most 30 minutes. Its length is known from the file's timing
// before any of it is rendered.
class MidiSynth {
public:
    static std::unique_ptr<MidiSynth> open(const std::string& host_file) {
        const FluidSynthCalls* f = fluidsynth();
        const std::string font = midi_SoundFont();
        if (!f || font.empty() || !f->is_midifile(host_file.c_str())) return nullptr;
        QFile file(QString::fromStdString(host_file));
        if (!file.open(QIODevice::ReadOnly)) return nullptr;
        const QByteArray bytes = file.readAll();
        auto timing = MidiTiming::read(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        if (!timing) return nullptr;
        auto synth = std::unique_ptr<MidiSynth>(new MidiSynth(*f, *timing));
        Synth& s = synth->s_;
        if (f->synth_sfload(s.synth, font.c_str(), 1) == FLUID_FAILED) return nullptr;
        if (f->player_add(s.player, host_file.c_str()) != FLUID_OK || f->player_play(s.player) != FLUID_OK)
            return nullptr;
        return synth;
    }

    std::int64_t frames() const { return frames_; }

    // Frames [at, at + count) as 16-bit stereo samples into `out`.
    void render(std::int64_t at, std::int16_t* out, int count) {
        if (at != next_) seek(at);
        s_.f.synth_write_s16(s_.synth, count, out, 0, kChannels, out, 1, kChannels);
        next_ = at + count;
        ++blocks_rendered();
    }

private:
    MidiSynth(const FluidSynthCalls& f, const MidiTiming& timing) : s_(f), timing_(timing) {
        const double music_ms = timing.ms_at(timing.last_tick());
        const double music_frames = std::min(music_ms * kMidiSampleRate / 1000.0, double(kMaxFrames));
        frames_ = std::int64_t(std::ceil(music_frames)) + kReleaseFrames;
    }

    // The player goes to the tick at that frame's time, its sounding notes cut.
    void seek(std::int64_t frame) {
        if (s_.f.player_get_status(s_.player) != FLUID_PLAYER_PLAYING) {
            s_.f.player_stop(s_.player);
            s_.f.player_play(s_.player);
        }
        s_.f.synth_all_sounds_off(s_.synth, -1);
        const std::int64_t tick = std::min(timing_.tick_at(double(frame) * 1000.0 / kMidiSampleRate), timing_.last_tick());
        s_.f.player_seek(s_.player, int(std::min<std::int64_t>(tick, std::numeric_limits<int>::max())));
    }

    Synth s_;
    MidiTiming timing_;
    std::int64_t frames_ = 0;
    std::int64_t next_ = 0;
};

// A MIDI file as a wave file that is never written: its header, then the samples of each block
// rendered when a reader reaches it. Only the block read last is held, so a file of any length
// takes the same memory.
class MidiWave : public QIODevice {
public:
    explicit MidiWave(std::unique_ptr<MidiSynth> synth)
        : synth_(std::move(synth)),
          header_(wave_header(kChannels, kMidiSampleRate, std::uint32_t(synth_->frames() * kFrameBytes))),
          block_(std::size_t(kBlockFrames * kChannels)) {}

    bool isSequential() const override { return false; }
    qint64 size() const override { return header_.size() + synth_->frames() * kFrameBytes; }

protected:
    qint64 readData(char* data, qint64 most) override {
        qint64 done = 0;
        for (qint64 at = pos(); done < most && at < size(); at = pos() + done) {
            const qint64 part = at < header_.size() ? from_header(at, data + done, most - done)
                                                    : from_samples(at - header_.size(), data + done, most - done);
            done += part;
        }
        return done;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 from_header(qint64 at, char* out, qint64 most) {
        const qint64 n = std::min(most, header_.size() - at);
        std::memcpy(out, header_.constData() + at, std::size_t(n));
        return n;
    }
    qint64 from_samples(qint64 offset, char* out, qint64 most) {
        const std::int64_t block = offset / (kBlockFrames * kFrameBytes);
        if (block != block_index_) {
            synth_->render(block * kBlockFrames, block_.data(), kBlockFrames);
            block_index_ = block;
        }
        const qint64 within = offset - block * kBlockFrames * kFrameBytes;
        const qint64 n = std::min({most, qint64(kBlockFrames * kFrameBytes) - within, size() - header_.size() - offset});
        std::memcpy(out, reinterpret_cast<const char*>(block_.data()) + within, std::size_t(n));
        return n;
    }

    static constexpr int kFrameBytes = kChannels * 2;
    std::unique_ptr<MidiSynth> synth_;
    QByteArray header_;
    std::vector<std::int16_t> block_;
    std::int64_t block_index_ = -1;
};

}  // namespace

std::string midi_SoundFont() {
    if (const char* env = std::getenv("PELAGRIN_SOUNDFONT"); env && std::filesystem::is_regular_file(env)) return env;
    for (const char* path : {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                             "/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/soundfonts/default.sf2"})
        if (std::filesystem::is_regular_file(path)) return path;
    return {};
}

std::optional<std::vector<std::int16_t>> midi_Render(const std::string& host_file) {
    auto synth = MidiSynth::open(host_file);
    if (!synth) return std::nullopt;
    std::vector<std::int16_t> samples(std::size_t(synth->frames() * kChannels));
    for (std::int64_t at = 0; at < synth->frames(); at += kBlockFrames)
        synth->render(at, samples.data() + at * kChannels, int(std::min<std::int64_t>(kBlockFrames, synth->frames() - at)));
    return samples;
}

std::int64_t midi_BlocksRendered() { return blocks_rendered(); }

bool write_wave(const std::string& host_file, const std::vector<std::int16_t>& samples, int channels, int rate) {
    QByteArray b = wave_header(channels, rate, static_cast<std::uint32_t>(samples.size() * 2));
    for (std::int16_t v : samples) put_le(b, static_cast<std::uint16_t>(v), 2);
    QFile f(QString::fromStdString(host_file));
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

// The sequencer plays the file through a decoding player that reads it as a wave file rendered
// while it plays: opening costs the first blocks only, and positions and lengths come from a real
// player as for any sound.
std::unique_ptr<MediaDevice> open_sequencer(const QString& file) {
    auto synth = MidiSynth::open(file.toStdString());
    if (!synth) return nullptr;
    return open_wave_player(std::make_unique<MidiWave>(std::move(synth)));
}

}  // namespace platform
