#pragma once
// Page windows: the constructor of every kind and the handler they all share. The handler is an
// ordered list of 51 clause groups; each subsystem appends its clauses to its own groups, and
// the groups are tried in order at every event, so clauses added later reach every page window.
// This file fills group 1 (creation) and, through the painting, groups 48 to 51.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace shell {

using platform::Window;

inline constexpr int kPageClauseGroups = 51;
inline constexpr int kPageMenu = 10599;       // the author menu every page window is given
inline constexpr int kAuthorIcon = 10711;

// The clauses of group `group` (1..51); append to add a clause. Out of range throws.
std::vector<platform::Clause>& page_clauses(int group);

// The main page window (`finestra_prima_a`), when there is one.
std::optional<Window> finestra_principale();
// The folder of the page the main page window shows (its title is the page file's name), with its
// closing backslash; empty when there is no main page window or its title names no folder.
std::string cartella_finestra_principale();
// The same, or the current folder when it is empty.
std::string cartella_pagina_aperta();

// The folder the author works in, with its closing backslash: the folder of the page the main
// page window shows; with no page open, the folder of the page a main page window opened last;
// else (no page opened yet) the folder the program was started in. The pages a wizard composes
// go there unless the author chooses another folder, and its choosers start there.
std::string cartella_di_lavoro();

// The handler of every page window.
platform::Handler win_finestra_principale_eh();

// Makes a page window of `kind` ("prima", "tabella", "niente", "move", "altro",
// "toolbar-contorno", "stream-suoni", "pulsanti-tabella") with the client rectangle `rect` in the
// parent's client coordinates and the page file `title`, and records it. False when the kind is
// none of these, "prima" is asked with a type other than 1, "tabella" cannot be created, "altro"
// finds no `numero_per_altro`, or a bar-like kind finds `purchè_first` neither "si" nor "no".
// With "no" the bar-like kinds make no window and succeed. This is the program's constructor
// (`shell/program_operations.h`); the one described is the authoring program's, `shared::`.
bool win_finestra_principale_Create(Window parent, platform::Rct rect, const std::string& title, int window_type,
                                    const std::string& kind);
// What a program gives its page windows: the menu (0: none), the handler, the style of each
// kind (given the authoring program's; null keeps those) and whether a "tabella" window is made
// under an error trap.
struct PageWindowForm {
    int menu = kPageMenu;
    platform::Handler handler;
    std::function<platform::StyleFlags(const std::string& kind, const platform::StyleFlags& author)> flags;
    bool trap_tables = true;
};

// The constructor's steps for every kind, with the program's form of window.
bool make_page_window(Window parent, platform::Rct rect, const std::string& title, int window_type,
                      const std::string& kind, const PageWindowForm& form);

namespace shared {
bool win_finestra_principale_Create(Window parent, platform::Rct rect, const std::string& title, int window_type,
                                    const std::string& kind);
}  // namespace shared

// The help line at the bottom of the window (the task window), recorded in `fin_help`.
void tb_help_line_Create(Window w);
// The about box: modal resource dialog 10356 over `parent` with the handler dlg_about_dialog_eh.
void dlg_about_dialog_Create(Window parent);
// The about box's handler: its OK button (control 1) closes it.
bool dlg_about_dialog_eh(Window dialog, const platform::Event& e);
// The program's help file, in the program folder.
std::string help_file();
// The program's help file at a context number.
void project_ShowHelpContext(int context);

}  // namespace shell
