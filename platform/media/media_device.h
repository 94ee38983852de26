#pragma once
// One open multimedia device behind an alias. Internal to the layer: the command interpreter
// turns the words of a command into these calls.
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/gui/gui_types.h"

namespace platform {

class MediaDevice {
public:
    virtual ~MediaDevice() = default;

    // "play [from F] [to T]": from the current position, or F; stops at T or at the end.
    virtual void play(std::optional<std::int64_t> from, std::optional<std::int64_t> to) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void stop() = 0;
    virtual void seek(std::int64_t ms) = 0;
    virtual std::int64_t position() const = 0;
    virtual std::int64_t length() const = 0;
    // "playing", "paused", "stopped", "recording".
    virtual std::string mode() const = 0;
    // The window the picture goes to (videos); the empty handle: none.
    virtual void set_window(Window) {}
    // Recording devices only; 0 or an MciError.
    virtual int record() { return 274; }
    virtual int erase() { return 274; }
    virtual int save(const QString&) { return 274; }
};

// A player of the host file `file`: a decoding one, or one that follows the clock when the layer
// was told so. Gives nothing when the file cannot be opened or decoded.
std::unique_ptr<MediaDevice> open_player(const QString& file, bool video);
// A MIDI file played through FluidSynth; nothing when it cannot be rendered.
std::unique_ptr<MediaDevice> open_sequencer(const QString& file);
// A new recording from the default input; nothing when there is no input.
std::unique_ptr<MediaDevice> open_recorder();
// Whether a sound played can be heard: the machine has an audio output (or a test assumes one,
// media_AssumeAudioOutput).
bool audio_output_exists();

// Tells the media log of a call (mci.h).
void media_log_call(const std::string& call, const std::string& argument);

// Whether devices follow the clock, and the length they give files that are not wave files.
bool clock_devices();
std::int64_t clock_device_length();
std::unique_ptr<MediaDevice> open_clock_device(const QString& file);
// A device that follows the clock for a sound file no player can play: the length of a wave file
// from its header, of a MIDI file (`midi`) from its tempo map; nothing when the file tells none.
std::unique_ptr<MediaDevice> open_unheard_device(const QString& file, bool midi);

// A wait for a device to end polls it every kWaitStepMs and gives up kWaitSlackMs past its
// length, in case its end is never seen.
inline constexpr std::int64_t kWaitStepMs = 10;
inline constexpr std::int64_t kWaitSlackMs = 2000;

}  // namespace platform
