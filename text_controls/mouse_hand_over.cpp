/*
 * Turns a mouse event on a child window into a left-button event in its parent's coordinates and
 * sends it there. On a press, the note must come before the hand-over, so that the record stands
 * when the page window gets the event.
 */
#include "text_controls/mouse_hand_over.h"

#include "pagedb/databases.h"
#include "platform/gui/window.h"
#include "shell/facts.h"

namespace text_controls {

bool hand_over(platform::Window child, const platform::Event& e) {
    const platform::Window page_window = platform::win_GetParent(child);
    const platform::Pnt at = platform::win_MapPoints(child, page_window, {e.point}).front();
    platform::Event forwarded = platform::ev_mouse(e.kind, at, platform::mb_Left, 0);
    if (e.kind == platform::e_mousemove) forwarded.buttons = 1;
    platform::win_SendEvent(page_window, forwarded);
    return true;
}

void note_press_for_dragging() {
    using pagedb::Term;
    shell::set_single(pagedb::database_pagina(),
                      Term::compound("premuto_per_trascina", {Term::string("vero"), Term::integer(0), Term::integer(0)}));
}

}  // namespace text_controls
