#pragma once
// Events that the layer delivers to a window's handler, and the handler itself: an ordered
// list of clauses, each of which says whether it handled the event.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gui/gui_types.h"

namespace platform {

enum EventKind : int {
    e_create, e_destroy, e_update, e_size, e_move,
    e_mousedown, e_mouseup, e_mousemove, e_mousedbl,
    e_char, e_keydown, e_keyup,
    e_menu, e_timer, e_closerequest, e_focus, e_control, e_endapplication, e_native,
    e_hscroll, e_vscroll,
    e_mouseleave,  // the pointer has left the window's client area (no point)
};

struct Event {
    EventKind kind = e_create;
    Rct rect{};              // e_update: the area to draw
    Pnt point{};             // mouse events, in client coordinates
    int button = 0;          // mouse down/up/dbl: 0 left, 1 right, 2 middle
    int buttons = 0;         // e_mousemove: bit 0 left, bit 1 right, bit 2 middle held
    int shift = 0;           // mouse and key events: 1 Shift + 2 Ctrl + 4 Alt
    int key = 0;             // e_char: character code; e_keydown/e_keyup: key code; e_control of a
                             // list box's new choice: the key that moved it, 0 for a press or the program
    int command = 0;         // e_menu: the command number
    int id = 0;              // e_timer: timer id; e_control: control id
    int notification = 0;    // e_control: what happened (see controls.h)
    int width = 0;           // e_size
    int height = 0;          // e_size
    bool gained = false;     // e_focus: true when the window gains the keyboard focus
    std::uint32_t message = 0;   // e_native
    std::int64_t wparam = 0;     // e_native
    std::int64_t lparam = 0;     // e_native
    int scroll_code = 0;     // e_hscroll/e_vscroll
    int scroll_pos = 0;      // e_hscroll/e_vscroll
};

// Makers of the events that program code sends itself. ev_plain gives an event with nothing but
// its kind.
Event ev_plain(EventKind kind);
Event ev_menu(int command, int shift = 0);
Event ev_update(const Rct& rect);
Event ev_control(int control_id, int notification);
Event ev_native(std::uint32_t message, std::int64_t wparam, std::int64_t lparam);
Event ev_mouse(EventKind kind, Pnt p, int button, int shift = 0);
Event ev_key(EventKind kind, int key, int shift = 0);

// One clause of a handler: true when it handled the event.
using Clause = std::function<bool(Window, const Event&)>;

// The clauses of a window's handler, tried in the order they were added. Running takes a
// snapshot of the clauses, so a clause may destroy the window, or send events that run the
// same handler again, without disturbing the run in progress.
class Handler {
public:
    Handler() = default;
    explicit Handler(Clause first) { add_clause(std::move(first)); }
    void add_clause(Clause c);
    // Runs the clauses in order until one handles the event; true when one did. A clause that
    // destroys the window ends the run.
    bool run(Window w, const Event& e) const;
    bool empty() const { return !clauses_ || clauses_->empty(); }

private:
    std::shared_ptr<const std::vector<Clause>> clauses_;
};

// True for the menu command `command`.
inline bool is_menu(const Event& e, int command) { return e.kind == e_menu && e.command == command; }

}  // namespace platform
