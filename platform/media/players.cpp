// The layer's side of the players' module: the module is loaded when the first player or
// recorder opens, and reaches the layer's pauses and windows through the host given here.
#include <QPainter>
#include <optional>

#include "platform/gui/app.h"
#include "platform/gui/clock.h"
#include "platform/gui/window_registry.h"
#include "platform/host/modules.h"
#include "platform/media/mci.h"
#include "platform/media/media_device.h"
#include "platform/media/player_module.h"

namespace platform {

namespace {

// Requests to open a player or recorder, or to ask for an audio output, go through a table of
// calls fetched from the module. Each open also passes the host table, through which devices pause
// the program while a file loads and draw video frames. Without a module, opening gives null and
// the output query gives false.
void* pause_begin() { return new ProgramPause; }

// The cast restores the real type, so that the destructor runs and ends the pause.
void pause_end(void* pause) { delete static_cast<ProgramPause*>(pause); }

void show_picture(Window w, const QImage& picture) {
    // Looked up for each frame, since the window may have closed while the video plays.
    WinRec* rec = win_find(w);
    if (!rec || rec->destroying) return;
    QImage& target = rec->surface.image();
    {
        // The block ends the painter before the image is presented; the picture is stretched to
        // the target, whatever its proportions.
        QPainter painter(&target);
        painter.drawImage(target.rect(), picture);
    }
    rec->surface.mark_changed(target.rect());
    present_changes();
}

const PlayerHost& host() {
    // Static because devices keep a reference to it for as long as they live.
    static const PlayerHost h{pause_begin, pause_end, show_picture};
    return h;
}

const PlayerModule* module() {
    app_Ensure();
    // Fetched once: a null result is kept too, so a failed load is not tried again.
    static const PlayerModule* const m = module_table<PlayerModule>(kPlayerModuleFile, kPlayerModuleEntry);
    return m;
}

}  // namespace

std::unique_ptr<MediaDevice> open_player(const QString& file, bool video) {
    const PlayerModule* m = module();
    return m ? m->open_file(host(), file, video) : nullptr;
}

std::unique_ptr<MediaDevice> open_wave_player(std::unique_ptr<QIODevice> source) {
    const PlayerModule* m = module();
    return m ? m->open_wave(host(), std::move(source)) : nullptr;
}

std::unique_ptr<MediaDevice> open_recorder() {
    const PlayerModule* m = module();
    return m ? m->open_recorder(host()) : nullptr;
}

namespace {

std::optional<bool>& assumed_audio_output() {
    static std::optional<bool> assumed;
    return assumed;
}

}  // namespace

bool audio_output_exists() {
    // An assumed answer, even false, is returned without loading the module; an empty optional
    // asks the module again.
    if (assumed_audio_output()) return *assumed_audio_output();
    const PlayerModule* m = module();
    return m && m->audio_output();
}

void media_AssumeAudioOutput(std::optional<bool> present) { assumed_audio_output() = present; }

}  // namespace platform
