#pragma once
// The page named on the command line. The task window cannot open it while it is being made,
// so its create step starts a 1 ms timer when the command line holds something; the first tick
// kills the timer, takes the page name and opens the page in a 640 x 480 page window centred in
// the frame.
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace shell {

// The command line without the program name and the blanks after it; blanks at its end stay.
void set_command_line(std::string line);
const std::string& command_line();

// The command line of a program started with `arguments` (the program name left out): the
// arguments joined by one blank, as the shell of the old platform handed them on. An argument
// holding a blank is put in double quotes; one that names a host file or folder by a path with
// '/' becomes the Windows name the program keeps for it.
std::string command_line_from_args(const std::vector<std::string>& arguments);

// The name between a leading double quote and the next one; nothing when the line does not
// begin with a double quote or has no second one.
std::optional<std::string> quoted_page_name(const std::string& line);

// A rectangle of width x height centred in `client`, by halves that drop the remainder:
// left = right / 2 - width / 2, top = bottom / 2 - height / 2.
platform::Rct centred_rect(const platform::Rct& client, int width, int height);

// The first page's folder becomes the current folder, as when the page is opened with Apri, so
// that the page's relative names (links, pictures, sounds) resolve beside it wherever the program
// was started. A name that names no file leaves the current folder as it was.
void enter_page_folder(const std::string& page_file);

// Called last in the task window's create step: starts the timer unless the command line is
// empty. Always succeeds.
bool carica_comline(platform::Window task);
// Starts the 1 ms timer on the window and records it as the only `timer_task` fact.
bool starttimer_task(platform::Window window);
// Removes the window's first `timer_task` fact and kills its timer (trapped). False when there
// is no such fact or the kill raised.
bool killtimer_task(platform::Window window);
// Kills the timer, runs Nuovo (10696) on the task window, records the page's folder in
// `directory` and opens `page_file` in a 640 x 480 page window centred in the frame. A new page
// that "Crea" of that dialog opened is closed first: the named page takes its place, as Apri
// takes the place of an open page, and one page window is left. False when
// the timer could not be killed. A page file too large to read is only named in a note
// (`read_page_to_edit`), and nothing else happens.
bool continua_timer_task(platform::Window task, const std::string& page_file);

// The two timer clauses of the task window: the quoted name, else the whole line.
bool task_timer_quoted(platform::Window task, const platform::Event& e);
bool task_timer_whole(platform::Window task, const platform::Event& e);

}  // namespace shell
