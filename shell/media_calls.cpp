/*
 * Forwards the shell's sound calls to the platform layer, first reporting name and argument to a
 * sink if one is installed. The sink only observes; the platform call follows either way.
 */
#include "shell/media_calls.h"

#include "platform/media/mci.h"

namespace shell {

namespace {

MediaSink& media_sink() {
    static MediaSink sink;
    return sink;
}

}  // namespace

void set_media_sink(MediaSink sink) { media_sink() = std::move(sink); }

void sndPlaySoundA(const std::string& sound, int flags) {
    if (media_sink()) media_sink()("sndPlaySoundA", sound);
    platform::sndPlaySoundA(sound, flags);
}

int mciSendStringA(const std::string& command, std::string* reply) {
    if (media_sink()) media_sink()("mciSendStringA", command);
    // The reply size is 256 with a reply string and 0 without one.
    return platform::mciSendStringA(command, reply, reply ? 256 : 0);
}

}  // namespace shell
