#pragma once
// Video objects (`file_avi1`: type "automatico", "down" or "move", video file, mark file,
// rectangle). Author mode draws a grey "Video" box registered as page object "avi". Reader mode
// opens each video once per page on the alias "movie" + its place in the list, in a borderless
// child window over its rectangle that shows the picture: "automatico" plays at once, "down" and
// "move" stand on their first picture until a click ("down") or the pointer ("move") starts them;
// a click on any video window starts it again from the beginning.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace media {

using platform::Window;

// The page's videos, the first one numbered `n`. Reader mode: only while `prima_volta_per_avi` is
// "vero"; a video already open in its window is left as it is; a video that cannot be opened (a
// type or a file name none of the video devices takes) stops the walk with false. A video whose
// file is there but cannot be played (damaged, or of a format no player here decodes) keeps its
// empty window and the walk goes on; the user is told so once for that file in the program's run,
// in a note shown over the page once it is built (platform::dlg_NoteLater).
bool disegna_gli_avi(Window w, const std::vector<pagedb::FileAvi1>& videos, int n);

// The device type of a video by its resolved path; nothing when none of the video devices takes it.
using VideoDevice = std::optional<std::string> (*)(const std::string& path);
// The reader-mode walk with the program's own test of the device type.
bool disegna_gli_avi_con(Window w, const std::vector<pagedb::FileAvi1>& videos, int n, VideoDevice device_of);

// The device type of a lower-cased video path, by the first of ".avi", ".mov", ".mpg", ".mpa",
// ".mpv", ".mp2", ".m1v", ".mpe", ".mpeg", ".mpm", ".enc" found anywhere in it.
std::optional<std::string> metti_il_nomegiusto(const std::string& lower_path);

// The device type of a video by its final extension alone, compared whole in any letter case:
// "film.MOV" in a folder "x.avi" is a QuickTime video, "clip.mpeg" an MPEG one.
std::optional<std::string> video_per_estensione(const std::string& file);

// The handler of the video windows.
platform::Handler win_finestra_per_avi_eh();

// The texts and pictures shown in step with a video (their own owner fills these): reading the
// video's mark file, and starting to follow the video `window` with the path `video`.
struct VideoMarkServices {
    std::function<void(const std::string& mark_file, const std::string& video)> opera_controllo;
    std::function<void(Window window, const std::string& video, const std::string& mark_file)> start;
};
VideoMarkServices& video_mark_services();

// Starts the video of the window recorded in `rettangolo_per_avi` (type, window, rectangle,
// alias, mark file) from the beginning; false when its device gives no length.
bool riavvia_video(const pagedb::Term& record);
// "<inizia video>": the newest video of the page started again; false when there is none.
bool inizia_video(Window w);

}  // namespace media
