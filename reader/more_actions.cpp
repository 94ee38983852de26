// The interpreter cases of exits, panoramas, history, roll-over and program links.
#include "reader/more_actions.h"

#include "reader/action_interpreter.h"
#include "reader/exit_return.h"
#include "reader/history_actions.h"
#include "reader/media_keywords.h"
#include "reader/panorama_zoom.h"
#include "reader/program_links.h"
#include "reader/rollover.h"

namespace reader {

// Plain assignments into the interpreter's shared table, so a second call changes nothing.
void install_more_actions() {
    ReaderCases& cases = reader_cases();
    cases.panorama = panorama;
    cases.window_exit = uscita;
    // Every keyword but "<storia>" falls to ultimo_link_visitato, so the interpreter has to send
    // only the history keywords here.
    cases.link_history = [](Window w, const std::string& keyword) {
        return keyword == "<storia>" ? storia(w) : ultimo_link_visitato(w);
    };
    cases.roll_over = roll_over;
    cases.media = media_keyword;
    cases.run_program = run_program;
    cases.reader_only = reader_only;
    cases.sound_file = sound_file;
}

}  // namespace reader
