// Short wave sounds: one at a time, apart from the devices of the command strings.
#include <QFileInfo>

#include "pagedb/run_error.h"
#include "platform/gui/clock.h"
#include "platform/host/paths.h"
#include "platform/media/mci.h"
#include "platform/media/media_device.h"

namespace platform {

namespace {

std::unique_ptr<MediaDevice>& wave() {
    static std::unique_ptr<MediaDevice> playing;
    return playing;
}

std::optional<QString> host_file(const std::string& name) {
    try {
        QString host = to_host_path(name);
        if (QFileInfo(host).isFile()) return host;
    } catch (const pagedb::RunError&) {
    }
    return std::nullopt;
}

}  // namespace

bool sndPlaySoundA(const std::string& sound, int flags) {
    media_log_call("sndPlaySoundA", sound);
    // The earlier sound ends first, whatever follows: an empty name just silences it, and a name
    // without a file leaves silence and returns false.
    wave().reset();
    if (sound.empty()) return true;
    auto file = host_file(sound);
    if (!file) return false;
    wave() = clock_devices() ? open_clock_device(*file) : open_player(*file, false);
    if (!wave()) return false;
    wave()->play(std::nullopt, std::nullopt);
    if (flags & SND_ASYNC) return true;
    // Without SND_ASYNC the call waits in short sleeps. The deadline, the sound's length plus
    // slack, ends the wait even if mode stays "playing", and wave() is read anew each time so that
    // a sound dropped during a sleep ends it too.
    const std::int64_t deadline = clock_Now() + wave()->length() + kWaitSlackMs;
    while (wave() && wave()->mode() == "playing" && clock_Now() < deadline) vpi_Sleep(kWaitStepMs);
    return true;
}

}  // namespace platform
