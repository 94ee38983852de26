#pragma once
// Clauses shared by the child windows that lie over a page window (scroll-image windows,
// banners) and by the tool windows of the task window. They must not stand in the way of the
// author's editing: in author mode every mouse event they receive goes on to the page window at
// the same page position, with no modifier keys and the left button, as if the page had been
// clicked. `premuto_per_trascina` (page database) is ("vero", 0, 0) after a forwarded press and
// ("falso", 0, 0) after a forwarded release.
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace render {

// The clause: in author mode, a mouse down, up, move or double click of `w` is sent to its parent
// synchronously and taken; `arrow_on_release` also sets the parent's pointer to the arrow on a
// release. Any other event or mode: not taken.
bool inoltra_al_padre(platform::Window w, const platform::Event& e, bool arrow_on_release);

// e_size: the window's toolbars are laid out again (it has none); taken.
bool ridimensiona(platform::Window w, const platform::Event& e);
// e_menu: the same event is sent to the parent window; taken. A tool window's parent is the task
// window: in author mode, what the task window does not handle goes on to the active main page
// window (`finestra_prima_a`), unless that is `w` itself.
bool menu_al_padre(platform::Window w, const platform::Event& e);

}  // namespace render
