#pragma once

#include <string_view>

// The action interpreter: `azione_ipertestuale` runs one action string (a collegamento) on a
// window. The string is a keyword in angle brackets ("<pag.successiva>"), a keyword with
// arguments ("<run>", "<auto>", "<dom.next"), a roll-over message (second token "mouse"), a sound
// file, or a page link with a one-character window form ('#', '-', '!', '°', 'ç', '@', '*', '+',
// '&', '|', or none before a ".pag" name with a rectangle). Its 56 cases are tried in a fixed
// order; the first whose test passes and whose body runs to its end wins. A case that fails
// part-way keeps what it did and hands the string on to the later cases; the last case accepts
// anything and does nothing.
#include <functional>
#include <string>

#include "platform/gui/gui_types.h"

namespace reader {

using platform::Window;

// Runs `azione` on `w`. True also when no case applies. False only when the string itself is a
// '#' page link that committed and found no active page window to update.
bool azione_ipertestuale(Window w, const std::string& azione);

// Runs `azione` on `w` through the program's own interpreter (the per-program slot
// `shell::mode_switch_services().azione_ipertestuale`): this interpreter in the authoring program,
// the reader's in the reader, whose page links find their pages in web mode. Every road that
// runs a link from outside the interpreter (a click on an image map, a hot spot or a rich-text
// link) and every case that runs a further link comes here, so that the link is the program's.
bool azione_del_programma(Window w, const std::string& azione);

// What a case made of the string: it did not apply (the next case is tried), it ran to its end,
// or it committed and failed (no later case is tried, and the interpreter fails).
enum class Esito { non_applica, fatto, fallito };

// The cases that other parts of the reader build. Each takes the window and the whole action
// string and answers true when it ran to its end; the stand-in of each answers false, so the
// string goes on to the later cases and the action ends without effect until its owner fills it.
struct ReaderCases {
    using Case = std::function<bool(Window, const std::string&)>;
    Case panorama;            // "<zoom in>", "<zoom out>", "<destra>", "<sinistra>", "<alto>", "<basso>"
    Case roll_over;           // second token "mouse": a linked button's roll-over message
    Case window_exit;         // the window exit and return keywords
    Case link_history;        // "<ultimo link visitato>", "<storia>"
    Case media;               // the sound, stream, recording and video keywords
    Case domanda_successiva;  // "<domanda successiva>"
    Case run_program;         // "<run>" program;document
    Case reader_only;         // "<auto>"
    Case dom_next;            // "<dom.next" low high
    Case sound_file;          // a name with a sound extension
    Case scored_answer;       // holding '|'
    Case tabella_link;        // holding '*'
    Case niente_link;         // holding '+'
    Case next_question_link;  // 'ç' page
    Case move_link;           // holding '&'
    Case plain_link;          // a ".pag" name with a rectangle, no prefix
};
ReaderCases& reader_cases();
// The table holding only the stand-ins.
ReaderCases standin_reader_cases();

// The tests of the action strings that both programs' interpreters share: a roll-over message
// ("<" and the word "mouse" as second token) and a sound file named by its extension.
bool second_token_mouse(std::string_view s);
bool sound_name(std::string_view s);

}  // namespace reader
