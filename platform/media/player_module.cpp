// The entry of the players' module (player_module.h).
#include "platform/media/player_module.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include "platform/media/player_device.h"
#include "platform/media/player_elements.h"

namespace platform {

namespace {

// Where GStreamer's elements are missing, the module opens nothing: no file is decoded, no
// recording made, and no audio output is said to be there, so that sounds go on as on a machine
// without one, following their length on the clock (media_device.h), and are told unheard.
template <typename... Source>
std::unique_ptr<MediaDevice> loaded(const PlayerHost& host, Source&&... source) {
    if (!player_elements_present()) return nullptr;
    auto device = std::make_unique<PlayerDevice>(host, std::forward<Source>(source)...);
    if (!device->load()) return nullptr;
    return device;
}

std::unique_ptr<MediaDevice> open_file(const PlayerHost& host, const QString& file, bool video) {
    return loaded(host, file, video);
}

std::unique_ptr<MediaDevice> open_wave(const PlayerHost& host, std::unique_ptr<QIODevice> source) {
    return loaded(host, std::move(source));
}

std::unique_ptr<MediaDevice> open_recording(const PlayerHost& host) {
    return player_elements_present() ? open_recorder_device(host) : nullptr;
}

// Without a sound server or a sound card the machine lists no output; a player still plays, to
// nothing, at the speed of the clock.
bool audio_output() { return player_elements_present() && !QMediaDevices::audioOutputs().isEmpty(); }

}  // namespace

}  // namespace platform

extern "C" const platform::PlayerModule* pelagrin_player_module() {
    static const platform::PlayerModule calls{platform::open_file, platform::open_wave, platform::open_recording,
                                                  platform::audio_output};
    return &calls;
}
