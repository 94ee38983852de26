#pragma once
// The two sound calls of the shell's exit and teardown steps: stop the wave sound and close every
// multimedia device. Both go to the layer's devices (platform/media/mci.h), and to a sink where a
// test sees them.
#include <functional>
#include <string>

namespace shell {

// `call` is the call's name, `argument` the sound name or the command string.
using MediaSink = std::function<void(const std::string& call, const std::string& argument)>;
// Installs the sink (nullptr: none).
void set_media_sink(MediaSink sink);

// Plays a wave sound; the empty name stops the one that plays.
void sndPlaySoundA(const std::string& sound, int flags);
// Sends a command string to the multimedia devices, as "close all": the device's error code (0
// for success); `reply`, when given, receives the answer of a "status" command.
int mciSendStringA(const std::string& command, std::string* reply = nullptr);

}  // namespace shell
