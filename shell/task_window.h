#pragma once
// The task window of the authoring program: the frame that holds the page windows. Its handler
// sets the run-time defaults, shows the start toolbar and the start picture, hands the command
// line on, and serves the start menu (new page, open page, the two wizards, the word processor,
// help, exit), the word processor's notifications and the commands page windows pass up.
#include <optional>
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace shell {

// The task window's handler: its clauses in order (create, the two timer clauses, the two
// native clauses, the menu commands 10696, 10697, 10659, 10698, 10699, 10598, 10701, 10700,
// close request, end of application, size). True when a clause handled the event.
bool task_win_eh(platform::Window task, const platform::Event& e);

// The run-time defaults of the task window's create step, each a single-valued fact.
void set_task_defaults();

// The start toolbar ("Nuovo" 10696, "Apri" 10697) at the top of the window.
void tb_project_toolbar1_Create(platform::Window window);
// Replaces the window's toolbars by the help line and the project toolbar; a step that fails
// skips the rest. Always succeeds.
bool metti_toolbar(platform::Window window);
// Forgets the first-open flag `prima_volta_apri` "vero". The window is not used. Always succeeds.
bool metti_i_tool(platform::Window window);

// Opens an existing page file, or one still to be made, in a main page window with the rectangle
// `rect` in the frame, as "Apri" does once it has the file and has put up the editing toolbars
// (`metti_toolbar`, before `rect` is worked out from the client area they leave): the page's
// facts and the object registry cleared, the file's `text` as read (`read_page_to_edit`) kept as
// the page's text, nothing for a file still to be made, the author menu, the tools and the
// frame's timer reset, the paste items enabled when the clipboard holds text. False when the page
// window could not be made.
bool apri_file_pagina(platform::Window task, const std::string& file, const std::optional<std::string>& text,
                      const platform::Rct& rect);

}  // namespace shell
