// The banner window and its steps.
#include "render/banners.h"

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/draw.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "render/child_window_clauses.h"
#include "render/page_timers.h"
#include "shell/facts.h"
#include "shell/handles.h"

namespace render {

namespace {

using platform::Event;
using platform::Rct;

// The direction is kept as the window's creation data.
enum Direction : std::int64_t { kNone = 0, kUp = 1, kLeft = 2 };

// Read once, when the window is created. With neither value held the banner gets kNone, and
// on_timer then never steps it.
Direction direction_now() {
    auto& state = pagedb::database_stato();
    if (shell::holds(state, "alto_basso_destra_sinistra", "alto_basso")) return kUp;
    if (shell::holds(state, "alto_basso_destra_sinistra", "sinistra_destra")) return kLeft;
    return kNone;
}

// Puts the stepped record in place of the old one, moves the window content by (dx, dy) and
// repaints the old destination from the new record.
void apply(Window w, const Pittura& old, const Rct& place, const Rct& view, int dx, int dy) {
    Pittura stepped = old;
    stepped.place = place;
    stepped.view = view;
    // The record must be replaced before the update event below, because on_update looks it up
    // again by the window's text and draws whatever it holds then.
    sostituisci_pittura(stepped);
    const Rct cr = platform::win_GetClientRect(w);
    platform::win_Scroll(w, cr, dx, dy);
    platform::win_SendEvent(w, platform::ev_update(old.place));
}

bool on_create(Window w, const Event& e) {
    if (e.kind != platform::e_create) return false;
    iniziatim(w);
    return true;
}

bool on_timer(Window w, const Event& e) {
    if (e.kind != platform::e_timer || !pagedb::il()) return false;
    auto record = pittura_named(platform::win_GetText(w));
    if (!record) return false;
    const auto direction = platform::win_GetData(w);
    if (direction == kUp) return realizza_azione_tim1(w, *record);
    if (direction == kLeft) return s_realizza_azione_tim1(w, *record);
    return false;
}

bool on_mouse(Window w, const Event& e) { return inoltra_al_padre(w, e, false); }

bool on_update(Window w, const Event& e) {
    if (e.kind != platform::e_update) return false;
    auto record = pittura_named(platform::win_GetText(w));
    if (record) platform::pict_Draw(w, record->picture, record->place, record->view);
    return true;
}

// Claiming the request without destroying the window is what keeps the banner open.
bool on_close(Window, const Event& e) { return e.kind == platform::e_closerequest; }

}  // namespace

// Place and view grow by one pixel together, so the picture keeps its scale. With height 100 and
// view bottom 40, the step gives bottom 41 and a place one pixel higher at the top. At bottom 99
// the picture starts again; at 100 or more nothing moves.
bool realizza_azione_tim1(Window w, const Pittura& r) {
    const Rct &d = r.place, &s = r.view;
    if (s.bottom + 1 < r.height) {
        apply(w, r, {d.left, d.top - 1, d.right, d.bottom}, {s.left, 0, s.right, s.bottom + 1}, 0, -1);
        return true;
    }
    if (s.bottom + 1 != r.height) return false;
    const Rct cr = platform::win_GetClientRect(w);
    // In a client area 60 high the new place is rows 59 to 60, showing only the picture's first
    // row; later steps grow it from there.
    apply(w, r, {cr.left, cr.bottom - 1, cr.right, cr.bottom}, {0, 0, s.right, 1}, 0, -1);
    return true;
}

// The same step turned sideways: the place's left edge moves out while the view's right edge
// grows, and width decides when to restart. Unlike the upward step, it keeps the view's top and
// left as they are.
bool s_realizza_azione_tim1(Window w, const Pittura& r) {
    const Rct &d = r.place, &s = r.view;
    if (s.right + 1 < r.width) {
        apply(w, r, {d.left - 1, d.top, d.right, d.bottom}, {s.left, s.top, s.right + 1, s.bottom}, -1, 0);
        return true;
    }
    if (s.right + 1 != r.width) return false;
    const Rct cr = platform::win_GetClientRect(w);
    apply(w, r, {cr.right - 1, cr.top, cr.right, cr.bottom}, {0, 0, 1, s.bottom}, -1, 0);
    return true;
}

platform::Handler win_scorri_eh() {
    platform::Handler h;
    // Each clause returns false for events that are not its own, which leaves them to the others.
    for (platform::Clause c : {on_create, on_timer, on_mouse, on_update, on_close, ridimensiona, menu_al_padre})
        h.add_clause(c);
    return h;
}

bool win_scorri_Create(Window parent, const platform::Rct& rect, const std::string& name) {
    using namespace platform;
    const Window w = win_Create(w_Child, rect, "scorri", 0, parent, {wsf_Border, wsf_ClipSiblings, wsf_ClipChildren},
                                win_scorri_eh(), direction_now());
    // The text is the key to the banner's record, so it must be set before the update event at the
    // end; without it the first paint would not find the picture.
    win_SetText(w, name);
    // One record per banner, newest first: with several banners on a page, the clean-up before a
    // rebuild and the page teardown find each banner's window by its record.
    pagedb::database_stato().add_front(pagedb::Term::compound("finestra_scorrimento", {shell::window_term(w)}));
    win_SendEvent(w, ev_update(win_GetClientRect(w)));
    return true;
}

}  // namespace render
