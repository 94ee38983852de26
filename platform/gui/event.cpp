/*
 * Builds events for program code to send and runs a window's clauses over an event. The makers
 * start from ev_plain, so fields they leave alone keep Event's defaults. Handler replaces its
 * shared clause list instead of altering it, so copies and runs in progress keep the list they
 * had.
 */
#include "platform/gui/event.h"

#include "platform/gui/window.h"

namespace platform {

Event ev_plain(EventKind kind) {
    Event e;
    e.kind = kind;
    return e;
}

Event ev_menu(int command, int shift) {
    Event e = ev_plain(e_menu);
    e.command = command;
    e.shift = shift;
    return e;
}

Event ev_update(const Rct& rect) {
    Event e = ev_plain(e_update);
    e.rect = rect;
    return e;
}

Event ev_control(int control_id, int notification) {
    Event e = ev_plain(e_control);
    e.id = control_id;
    e.notification = notification;
    return e;
}

Event ev_native(std::uint32_t message, std::int64_t wparam, std::int64_t lparam) {
    Event e = ev_plain(e_native);
    e.message = message;
    e.wparam = wparam;
    e.lparam = lparam;
    return e;
}

Event ev_mouse(EventKind kind, Pnt p, int button, int shift) {
    Event e = ev_plain(kind);
    e.point = p;
    e.button = button;
    // A move gives the button as a bit: button 2 becomes 1 << 2 = 4.
    e.buttons = kind == e_mousemove ? (1 << button) : 0;
    e.shift = shift;
    return e;
}

Event ev_key(EventKind kind, int key, int shift) {
    Event e = ev_plain(kind);
    e.key = key;
    e.shift = shift;
    return e;
}

void Handler::add_clause(Clause c) {
    auto next = clauses_ ? std::make_shared<std::vector<Clause>>(*clauses_)
                         : std::make_shared<std::vector<Clause>>();
    next->push_back(std::move(c));
    clauses_ = std::move(next);
}

bool Handler::run(Window w, const Event& e) const {
    if (!clauses_) return false;
    auto snapshot = clauses_;
    for (const Clause& c : *snapshot) {
        if (c(w, e)) return true;
        // A clause may destroy the window and still return false; later clauses must not get the
        // dead window.
        if (!win_Exists(w)) return false;
    }
    return false;
}

}  // namespace platform
