#pragma once
// The linked-page window: a small child window of a page window in author mode that shows the
// page one action of a picture button links to, at the link's rectangle. The author drags it,
// resizes it with its border or picks another page with a left double click; closing it with
// its close box writes the action back into the button and the button line of the page file.
// A right double click discards it.
#include <optional>
#include <string>
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace shell {

using platform::Window;

// The handler of the linked-page window.
platform::Handler piccola_eh();

// Opens the linked-page window for one action of a button of the page window `w`: the shift
// state `keys` of the double click chooses the action (2 Ctrl: down, 4 Alt: up, 1 Shift:
// movein). An action that names no page file, or another shift state, gives a note.
void tipo_tasto_premuto(Window w, const std::string& down, const std::string& up, const std::string& movein,
                        int keys);

// Creates the linked-page window over `w` for `action` ("-c:\lezione\due.pag 100 50 400 300"):
// titled with the page path in lower case, at the client rectangle the action gives. An action
// that does not read so gives a note.
void dammi_finestra_d2(Window w, const std::string& action);
inline void dammi_finestra_u2(Window w, const std::string& action) { dammi_finestra_d2(w, action); }
inline void dammi_finestra_m2(Window w, const std::string& action) { dammi_finestra_d2(w, action); }

// The action of `kind` ("down", "up", "movein"); nothing for another kind.
std::optional<std::string> scelta_d(const std::string& kind, const std::string& down, const std::string& up,
                                    const std::string& movein);

// The action `old_action` pointed at the page `title` and the rectangle `r`: its window-form
// character, the title, the four numbers, then whatever followed the old link rectangle.
// Nothing when the old action names no page file.
std::optional<std::string> relink_action(const std::string& old_action, const std::string& title,
                                         const platform::Rct& r);

// The page text with its button line replaced by "pulsanti(<list_text>)" at its end. Only a
// line that begins with "pulsanti([" is the button line. Nothing when there is none, or it has
// no line end.
std::optional<std::string> replace_button_line(const std::string& page_text, const std::string& list_text);

// The position in `buttons` of the button that a registry entry was drawn from: the same
// rectangle, link-rectangle numbers and 20 state strings, and the same picture name, or one the
// file location resolved to the entry's name. Nothing when no button matches.
std::optional<std::size_t> find_registered_button(const std::vector<pagedb::Pulsante>& buttons,
                                                  const std::string& name, const pagedb::Rct& rect,
                                                  const std::vector<std::string>& strings);

// The close step of the linked-page window `w`: the selected button of its parent page window
// gets the action of the window's mouse state pointed at the page shown and the window's
// rectangle (also as its link rectangle), the button line of the parent's page file is written
// again, and the window goes. False, with nothing changed, when the selected button, its
// remembered list or the page file's button line is not found. A file error is raised.
bool write_link_back(Window w);

// The author's double click on a picture button with Ctrl, Alt or Shift: selects the button and
// opens its linked-page window (page window handler, group 47).
bool button_link_dbl_clause(Window w, const platform::Event& e);

// Appends the double-click clause to the page window handler's group 47.
void install_linked_page_clauses();

}  // namespace shell
