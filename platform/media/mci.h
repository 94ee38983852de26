#pragma once
// The multimedia command strings and short wave sounds of the program, as the Windows
// multimedia interface took them: "open <file> type <device> alias <name>", "play <name>",
// "status <name> position", "close all" ... and sndPlaySoundA. Every device is a real player:
// wave, compressed sound and video decode through Qt Multimedia (GStreamer), MIDI files are
// rendered with FluidSynth and a General MIDI sound font, "open new type waveaudio" records from
// the default input. A video draws its frames into the window named by "window <alias> handle
// <n>", n being the window handle's number, over its whole client area.
//
// Words are separated by blanks; a word that begins with a double quote runs to the next double
// quote, so a file name with blanks is written in quotes ("open \"c:\\my sounds\\a.wav\" type
// waveaudio alias sound"). File names are Windows names (host/paths.h), looked up without regard
// to case. Positions, lengths and "from"/"to" values are milliseconds.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// Return codes of mciSendStringA (the Windows numbers); 0 is success.
enum MciError : int {
    MCIERR_INVALID_DEVICE_ID = 257,      // no device has this alias
    MCIERR_UNRECOGNIZED_KEYWORD = 259,   // a word the command does not take
    MCIERR_UNRECOGNIZED_COMMAND = 261,   // the first word is no command
    MCIERR_HARDWARE = 262,               // no input or output device for it
    MCIERR_INVALID_DEVICE_NAME = 263,    // a device type that is not known
    MCIERR_DEVICE_OPEN = 265,            // the alias is in use
    MCIERR_MISSING_STRING_ARGUMENT = 269,
    MCIERR_BAD_INTEGER = 270,
    MCIERR_MISSING_PARAMETER = 273,
    MCIERR_UNSUPPORTED_FUNCTION = 274,   // the device cannot do it
    MCIERR_FILE_NOT_FOUND = 275,         // missing, or a file the device cannot decode
    MCIERR_OUTOFRANGE = 282,
    MCIERR_FILE_NOT_SAVED = 286,
    MCIERR_MISSING_DEVICE_NAME = 292,
};

// Sends one command string. `reply` (when given) receives the answer of "status" (a number as
// text, a mode word, "true"/"false"), cut to reply_length - 1 characters; it is emptied first.
// A command that fails gives its error code and changes nothing; nothing is ever raised.
int mciSendStringA(const std::string& command, std::string* reply = nullptr, std::size_t reply_length = 0);

// Flags of sndPlaySoundA.
enum SoundFlag : int { SND_SYNC = 0, SND_ASYNC = 1, SND_NODEFAULT = 2 };
// Plays a wave file, replacing the wave sound that plays; SND_ASYNC returns at once, otherwise
// the call returns when the sound has ended (through the layer's pause, so windows keep painting).
// An empty name stops the wave sound. False when the file cannot be played.
bool sndPlaySoundA(const std::string& sound, int flags);

// Every call of the two functions, for logs and tests: ("mciSendStringA", command) or
// ("sndPlaySoundA", name). nullptr: none.
using MediaLog = std::function<void(const std::string& call, const std::string& argument)>;
void media_SetLog(MediaLog log);

// A sound file (type waveaudio or sequencer) that no player of this machine can play (no
// decoder, or no player at all: GStreamer's libraries without its plugins) still opens when the file tells its length (a wave file's header, a MIDI file's tempo
// map): its device follows the clock without a sound, so what the sound times keeps its pace. On a
// machine without an audio output a player plays a sound to nothing, at the speed of the clock.
// `notice` is told the file each time a sound device opens that cannot be heard, either way
// (nullptr: nobody).
using UnheardNotice = std::function<void(const std::string& file)>;
void media_SetUnheardNotice(UnheardNotice notice);

// Tests: whether the machine is taken to have an audio output (nothing: ask the machine).
void media_AssumeAudioOutput(std::optional<bool> present);

// Devices opened from now on follow the layer's clock instead of decoding (tests under the
// virtual clock): playing moves the position with clock_Now(); the length of a wave file is
// read from its header, that of any other file is `other_length_ms`. Videos draw nothing.
void media_UseClockDevices(bool on, std::int64_t other_length_ms = 10000);

}  // namespace platform
