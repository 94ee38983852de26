// The media keywords of the interpreter.
#include "reader/media_keywords.h"

#include <map>
#include <optional>

#include "pagedb/databases.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/timer.h"
#include "platform/gui/window.h"
#include "platform/host/shown_names.h"
#include "shell/media_calls.h"
#include "render/loading_steps.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "shell/handles.h"
#include "shell/services.h"

namespace reader {

namespace {

using pagedb::Pattern;
using pagedb::Term;

using pagedb::page;
using pagedb::state;

// Fetched anew at each call, so functions put into the shared record take effect at once for the
// keywords that send through here.
MediaKeywordServices& services() { return media_keyword_services(); }
int send(const std::string& command) { return services().send(command); }
std::string ask(const std::string& command) { return services().ask(command); }

// The pause is sent before the question, so the position asked for no longer moves. `fermo_a` is
// one fact for both aliases and holds the position of whichever was paused last; ricomincia_stream
// reads it back.
bool pause_and_keep_position(const char* alias) {
    send(std::string("pause ") + alias);
    shell::set_single(state(), shell::str_fact("fermo_a", ask(std::string("status ") + alias + " position")));
    return true;
}

// Marks the window as the one whose voice stream is being followed and restarts the polling timer.
// Killing the timer first keeps a stream started twice from being polled by two timers.
void follow_stream(Window w) {
    shell::set_single(state(), Term::compound("analizza_differita1", {shell::window_term(w), Term::string("stream_di_suoni")}));
    services().killTimerMCI(w);
    services().startTimerMCI(w);
}

bool inizia_stream(Window w) {
    follow_stream(w);
    send("play stream from 1");
    return true;
}

// Undoes follow_stream, timer and `analizza_differita1` both, before the stream is paused and its
// position kept.
bool pausa_stream(Window w) {
    services().killTimerMCI(w);
    state().remove_all("analizza_differita1");
    return pause_and_keep_position("stream");
}

// Without a kept position it returns before the timer or the state is touched. A position of
// "1520" gives "play stream from 1520". The fact is not removed here, so resuming again without a
// new pause starts from the same place.
bool ricomincia_stream(Window w) {
    auto paused = state().first(Pattern::any("fermo_a"));
    if (!paused) return false;
    const std::string command = "play stream from " + paused->args()[0].as_string();
    follow_stream(w);
    send(command);
    return true;
}

// The order matters: the alias has to be open before it can be emptied, rewound and recorded over.
// Error codes are ignored, so when `tuosound` is still open from an earlier recording, the failed
// open does not stop the commands that clear and reuse it.
bool inizia_registrazione(Window) {
    for (const char* command : {"open new type waveaudio alias tuosound", "delete tuosound from 1",
                                "seek tuosound to start", "record tuosound overwrite"})
        send(command);
    return true;
}

// Saves the recording to a wave file the reader names; a recording that cannot be saved is
// reported, since the reader would otherwise believe it kept.
bool salva_suono(Window) {
    auto chosen = platform::dlg_GetFileName("*.wav", {{"Suoni", "*.wav"}}, "Salva il suono", platform::fd_Save, "");
    if (!chosen || chosen->name.empty()) return false;
    const std::string& path = chosen->name;
    shell::trap([&] { shell::camb_dir_scelta(path); });
    // The path is one quoted word of the command; a path holding a quote cannot be one.
    const bool quotable = path.find('"') == std::string::npos;
    // A path that holds a quote sends no command and goes straight to the note; any other path
    // gets the note only when the save answers with a nonzero code.
    if (!quotable || send("save tuosound \"" + path + "\"") != 0)
        platform::dlg_Note("Il suono non \xE8 stato salvato in " + platform::shown_in_text(path));
    // A failed save still counts as a keyword that ran, since the note has told the reader; only a
    // cancelled or empty choice gives false.
    return true;
}

// The alias of the video that "<inizia video>" started last: the video of `finestra_ora_attiva`.
std::string started_video() {
    auto playing = page().first(Pattern::any("finestra_ora_attiva"));
    // The empty slots match anything, so the record is found by its second argument, the value
    // that `finestra_ora_attiva` holds. Its fourth argument is the alias.
    auto record = playing ? page().first(Pattern{"rettangolo_per_avi", {{}, playing->args()[0], {}, {}, {}}})
                          : std::nullopt;
    return record ? record->args()[3].as_string() : "movie1";
}

// Answers true whatever the error code, so a keyword built on it always counts as handled.
bool command(const std::string& text) {
    send(text);
    return true;
}

using Keyword = bool (*)(Window);

const std::map<std::string, Keyword>& keywords() {
    // Built at the first lookup and kept. The lambdas capture nothing, which is what lets them
    // stand as plain function pointers. In "<ascolta registrazione>" the && only puts two commands
    // in order, because `command` cannot return false.
    static const std::map<std::string, Keyword> table{
        {"<inizia suono>", [](Window) { return command("play sound from 1"); }},
        {"<pausa suono>", [](Window) { return pause_and_keep_position("sound"); }},
        {"<ricomincia suono>", [](Window) { return command("resume sound"); }},
        {"<inizia stream>", inizia_stream},
        {"<pausa stream>", pausa_stream},
        {"<ricomincia stream>", ricomincia_stream},
        {"<inizia registrazione>", inizia_registrazione},
        {"<ferma registrazione>", [](Window) { return command("stop tuosound"); }},
        {"<ascolta registrazione>", [](Window) { return command("seek tuosound to start") && command("play tuosound"); }},
        {"<salva suono>", salva_suono},
        {"<inizia video>", [](Window w) { return services().inizia_video(w); }},
        {"<pausa video>", [](Window) { return command("pause " + started_video()); }},
        {"<ricomincia video>", [](Window) { return command("resume " + started_video()); }},
    };
    return table;
}

}  // namespace

MediaKeywordServices& media_keyword_services() {
    // The last three functions look up shell::services() when they are called, not when this
    // record is built, so services filled in later are still found. The asking function drops the
    // error code and hands back only the answer text.
    static MediaKeywordServices s{
        [](const std::string& command) { return shell::mciSendStringA(command); },
        [](const std::string& command) {
            std::string answer;
            shell::mciSendStringA(command, &answer);
            return answer;
        },
        [](Window w) { return shell::services().startTimerMCI(w); },
        [](Window w) { return shell::services().killTimerMCI(w); },
        [](Window w) { return shell::services().inizia_video(w); }};
    return s;
}

bool media_keyword(Window w, const std::string& keyword) {
    // The match is exact: brackets, blanks and letter case have to be those of the table.
    auto it = keywords().find(keyword);
    return it != keywords().end() && it->second(w);
}

void starttimermove(Window w) {
    auto& timers = pagedb::database_timermove();
    // The old timer is stopped through its recorded window, before the new one is set, because
    // that window may be `w` itself.
    if (auto recorded = timers.first(Pattern::any("timermove")))
        render::killtimermove(shell::window_of(recorded->args()[0]));
    const int id = platform::timer_Set(w, 10);
    // Clearing before adding leaves exactly one `timermove` record, the one the next call will
    // stop.
    timers.remove_all("timermove");
    timers.add_front(Term::compound("timermove", {shell::window_term(w), Term::integer(id)}));
}

}  // namespace reader
