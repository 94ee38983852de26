// The "sequencer" device: a MIDI file rendered once with FluidSynth into a wave file that a
// decoding player then plays, so positions and lengths come from a real player as for any sound.
#include <fluidsynth.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <array>
#include <cstdlib>
#include <filesystem>

#include "platform/media/media_device.h"
#include "platform/media/midi.h"
#include "platform/media/player_device.h"

namespace platform {

namespace {

constexpr int kChannels = 2;
constexpr double kGain = 0.6;  // FluidSynth's own default (0.2) plays a single instrument faintly
constexpr int kBlockFrames = 1024;
constexpr int kReleaseFrames = kMidiSampleRate / 2;        // the last notes fade out
constexpr std::int64_t kMaxFrames = std::int64_t(kMidiSampleRate) * 60 * 30;  // 30 minutes

// The synthesiser's objects, freed in the reverse order of making.
struct Synth {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;
    Synth() {
        fluid_settings_setnum(settings, "synth.sample-rate", kMidiSampleRate);
        fluid_settings_setstr(settings, "player.timing-source", "sample");
        fluid_settings_setint(settings, "synth.lock-memory", 0);
        fluid_settings_setnum(settings, "synth.gain", kGain);
        synth = new_fluid_synth(settings);
        player = new_fluid_player(synth);
    }
    ~Synth() {
        delete_fluid_player(player);
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;
};

void quiet_fluidsynth() {
    static const bool done = [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, nullptr, nullptr);
        return true;
    }();
    (void)done;
}

void render_block(Synth& s, std::vector<std::int16_t>& out, int frames) {
    std::array<std::int16_t, kBlockFrames * kChannels> block{};
    fluid_synth_write_s16(s.synth, frames, block.data(), 0, kChannels, block.data(), 1, kChannels);
    out.insert(out.end(), block.begin(), block.begin() + frames * kChannels);
}

void put_le(QByteArray& b, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

}  // namespace

std::string midi_SoundFont() {
    if (const char* env = std::getenv("PELAGRIN_SOUNDFONT"); env && std::filesystem::is_regular_file(env)) return env;
    for (const char* path : {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                             "/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/soundfonts/default.sf2"})
        if (std::filesystem::is_regular_file(path)) return path;
    return {};
}

std::optional<std::vector<std::int16_t>> midi_Render(const std::string& host_file) {
    quiet_fluidsynth();
    const std::string font = midi_SoundFont();
    if (font.empty() || !fluid_is_midifile(host_file.c_str())) return std::nullopt;
    Synth s;
    if (fluid_synth_sfload(s.synth, font.c_str(), 1) == FLUID_FAILED) return std::nullopt;
    if (fluid_player_add(s.player, host_file.c_str()) != FLUID_OK || fluid_player_play(s.player) != FLUID_OK)
        return std::nullopt;
    std::vector<std::int16_t> samples;
    std::int64_t frames = 0;
    // The player reports its end some seconds after the last event, so the music ends at the
    // last tick, which the player knows once it has loaded the file in the first block.
    do {
        render_block(s, samples, kBlockFrames);
        frames += kBlockFrames;
    } while (fluid_player_get_status(s.player) == FLUID_PLAYER_PLAYING &&
             fluid_player_get_current_tick(s.player) < fluid_player_get_total_ticks(s.player) && frames < kMaxFrames);
    for (int left = kReleaseFrames; left > 0; left -= kBlockFrames) render_block(s, samples, std::min(left, kBlockFrames));
    return samples;
}

bool write_wave(const std::string& host_file, const std::vector<std::int16_t>& samples, int channels, int rate) {
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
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
    for (std::int16_t v : samples) put_le(b, static_cast<std::uint16_t>(v), 2);
    QFile f(QString::fromStdString(host_file));
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

std::unique_ptr<MediaDevice> open_sequencer(const QString& file) {
    auto samples = midi_Render(file.toStdString());
    if (!samples) return nullptr;
    auto wave = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/pelagrin-midi-XXXXXX.wav"));
    if (!wave->open()) return nullptr;
    wave->close();
    if (!write_wave(wave->fileName().toStdString(), *samples, kChannels, kMidiSampleRate)) return nullptr;
    auto device = std::make_unique<PlayerDevice>(wave->fileName(), false);
    device->keep(std::move(wave));
    if (!device->load()) return nullptr;
    return device;
}

}  // namespace platform
