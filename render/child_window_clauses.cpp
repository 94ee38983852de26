// Handing a child window's author-mode mouse events and its menu commands to its page window.
#include "render/child_window_clauses.h"

#include <optional>

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/app.h"
#include "platform/gui/toolbar.h"
#include "platform/gui/window.h"
#include "shell/facts.h"
#include "shell/page_window.h"

namespace render {

namespace {

using platform::Event;

void premuto(const char* state) {
    using pagedb::Term;
    shell::set_single(pagedb::database_pagina(),
                      Term::compound("premuto_per_trascina", {Term::string(state), Term::integer(0), Term::integer(0)}));
}

bool is_mouse(platform::EventKind k) {
    return k == platform::e_mousedown || k == platform::e_mouseup || k == platform::e_mousemove ||
           k == platform::e_mousedbl;
}

}  // namespace

bool inoltra_al_padre(platform::Window w, const Event& e, bool arrow_on_release) {
    if (!is_mouse(e.kind) || !pagedb::al()) return false;
    const platform::Window parent = platform::win_GetParent(w);
    if (e.kind == platform::e_mouseup) {
        if (arrow_on_release) platform::cursor_Set(parent, 1);
        premuto("falso");
    }
    const platform::Pnt at = platform::win_MapPoints(w, parent, {e.point}).front();
    if (e.kind == platform::e_mousedown) premuto("vero");
    Event forwarded = platform::ev_mouse(e.kind, at, platform::mb_Left, 0);
    if (e.kind == platform::e_mousemove) forwarded.buttons = 1;  // the left button held
    platform::win_SendEvent(parent, forwarded);
    return true;
}

bool ridimensiona(platform::Window w, const Event& e) {
    if (e.kind != platform::e_size) return false;
    platform::toolbar_resize(w);
    return true;
}

bool menu_al_padre(platform::Window w, const Event& e) {
    if (e.kind != platform::e_menu) return false;
    const platform::Window parent = platform::win_GetParent(w);
    if (platform::win_SendEvent(parent, e) || parent != platform::vpi_GetTaskWin() || !pagedb::al()) return true;
    // A tool window of the frame is not the page: a page command that reaches it (from a button of
    // its toolbars) goes on to the page window the author works on when the frame has no use for it.
    const std::optional<platform::Window> page = shell::finestra_principale();
    if (page && *page != w) platform::win_SendEvent(*page, e);
    return true;
}

}  // namespace render
