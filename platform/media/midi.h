#pragma once
// MIDI files rendered with FluidSynth through a General MIDI sound font. The sequencer device
// ("type sequencer") renders them while it plays.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

inline constexpr int kMidiSampleRate = 44100;

// The sound font used: $PELAGRIN_SOUNDFONT, else the first General MIDI font installed in the
// usual folders; empty when there is none.
std::string midi_SoundFont();

// Renders the MIDI file at the host path `host_file` to 16-bit stereo samples (left, right, ...)
// at kMidiSampleRate, up to the end of its last note and a short release. Nothing when the file is
// no MIDI file or no sound font can be loaded.
std::optional<std::vector<std::int16_t>> midi_Render(const std::string& host_file);

// How many blocks of MIDI music have been rendered since the program started: the sequencer
// renders while it plays, so a benchmark sees when its first sound is ready.
std::int64_t midi_BlocksRendered();

// Writes 16-bit samples as a wave file (PCM); false when the file cannot be written.
bool write_wave(const std::string& host_file, const std::vector<std::int16_t>& samples, int channels, int rate);

}  // namespace platform
