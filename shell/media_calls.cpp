#include "shell/media_calls.h"

namespace shell {

namespace {

MediaSink& media_sink() {
    static MediaSink sink;
    return sink;
}

}  // namespace

void set_media_sink(MediaSink sink) { media_sink() = std::move(sink); }

void sndPlaySoundA(const std::string& sound, int) {
    if (media_sink()) media_sink()("sndPlaySoundA", sound);
}

void mciSendStringA(const std::string& command) {
    if (media_sink()) media_sink()("mciSendStringA", command);
}

}  // namespace shell
