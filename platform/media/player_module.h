#pragma once
// The decoding players and the recorder on Qt Multimedia, built as a module of their own
// (host/modules.h): its calls, and what it is given of the layer. Internal to the layer.
#include <QIODevice>
#include <QImage>
#include <QString>
#include <memory>

#include "platform/gui/gui_types.h"
#include "platform/media/media_device.h"

namespace platform {

// What the devices reach of the layer.
struct PlayerHost {
    // A blocking pause of the program (ProgramPause), from pause_begin until pause_end is given
    // what pause_begin gave.
    void* (*pause_begin)();
    void (*pause_end)(void* pause);
    // Shows a video picture over the whole backing image of window `w`, when `w` still lives.
    void (*show_picture)(Window w, const QImage& picture);
};

// A pause of the program through the host, for as long as the object lives.
class HostPause {
public:
    explicit HostPause(const PlayerHost& host) : host_(host), pause_(host.pause_begin()) {}
    ~HostPause() { host_.pause_end(pause_); }
    HostPause(const HostPause&) = delete;
    HostPause& operator=(const HostPause&) = delete;

private:
    const PlayerHost& host_;
    void* pause_;
};

struct PlayerModule {
    // A decoding player of the host file `file` (a video's pictures go to the window it is given)
    // once the file is read; nothing when it cannot be decoded, as on a machine where the
    // elements Qt's players are built of are missing (player_elements.h), where none opens.
    std::unique_ptr<MediaDevice> (*open_file)(const PlayerHost& host, const QString& file, bool video);
    // A player of the wave file that `source` reads, which it keeps; nothing when it cannot be
    // decoded.
    std::unique_ptr<MediaDevice> (*open_wave)(const PlayerHost& host, std::unique_ptr<QIODevice> source);
    // A new recording from the default audio input; nothing when there is none.
    std::unique_ptr<MediaDevice> (*open_recorder)(const PlayerHost& host);
    // Whether the machine has an audio output that a sound can be heard on (never where no player
    // opens).
    bool (*audio_output)();
};

inline constexpr const char* kPlayerModuleFile = "libpelagrin_players.so";
inline constexpr const char* kPlayerModuleEntry = "pelagrin_player_module";

// The player of a wave file that `source` reads (the MIDI sequencer's rendering), which it keeps;
// nothing when it cannot be decoded or the module cannot be loaded.
std::unique_ptr<MediaDevice> open_wave_player(std::unique_ptr<QIODevice> source);

}  // namespace platform
