/*
 * Hands the page's videos to the shared window code and draws single frames of a page animation. A
 * frame is looked up as a fact, decoded, drawn and then sounded, and a decoding error ends the
 * call before anything is drawn or played.
 */
#include "zureduv/reader_video.h"

#include <set>
#include <utility>

#include "media/animation_file.h"
#include "media/sound_objects.h"
#include "media/video_windows.h"
#include "pagedb/databases.h"
#include "pagedb/run_error.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "shell/handles.h"
#include "shell/services.h"

namespace zureduv {

namespace {

using pagedb::Pattern;
using pagedb::Term;

// Reports a bad frame the first time it is met.
void report_once(Window w, int frame, const pagedb::RunError& error) {
    // Lives as long as the program; `insert` says whether the pair of window and frame is new, so
    // repeated ticks stay quiet.
    static std::set<std::pair<int, int>> reported;
    if (reported.insert({static_cast<int>(w.id), frame}).second) platform::report_error(error.code(), error.what());
}

}  // namespace

bool disegna_gli_avi(Window w, const std::vector<pagedb::FileAvi1>& videos, int n) {
    return media::disegna_gli_avi_con(w, videos, n, media::video_per_estensione);
}

bool disegna_animazione_mia(Window w, int, int x, int y, int frame) {
    // Matched by window and frame number; of the open arguments, [2] is the sound and [4] the
    // picture bytes.
    auto fact = pagedb::database_pagina().first(
        Pattern{"animazione_ii", {shell::window_term(w), Term::integer(frame), {}, {}, {}}});
    if (!fact) return false;
    platform::Picture picture;
    try {
        picture = media::frame_from_bin(fact->args()[4].as_binary());
    } catch (const pagedb::RunError& error) {
        report_once(w, frame, error);
        return false;
    }
    platform::pict_Draw(w, picture, platform::Pnt{x, y});
    // Each call decodes its own picture, so it is released here.
    platform::pict_Destroy(picture);
    media::suona(fact->args()[2].as_string());
    return true;
}

void install_reader_video() { shell::services().disegna_gli_avi = disegna_gli_avi; }

}  // namespace zureduv
