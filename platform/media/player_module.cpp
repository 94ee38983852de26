// The entry of the players' module (player_module.h).
#include "platform/media/player_module.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include "platform/media/player_device.h"

namespace platform {

namespace {

template <typename... Source>
std::unique_ptr<MediaDevice> loaded(const PlayerHost& host, Source&&... source) {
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

// Without a sound server or a sound card the machine lists no output; a player still plays, to
// nothing, at the speed of the clock.
bool audio_output() { return !QMediaDevices::audioOutputs().isEmpty(); }

}  // namespace

}  // namespace platform

extern "C" const platform::PlayerModule* pelagrin_player_module() {
    static const platform::PlayerModule calls{platform::open_file, platform::open_wave, platform::open_recorder_device,
                                                  platform::audio_output};
    return &calls;
}
