// The handler of the linked-page window: it shows the linked page, follows the pointer while a
// button is held, picks another page on a left double click, and on its close box writes the
// action of the button back into the owning page file.
#include "shell/linked_page_window.h"

#include "pagedb/databases.h"
#include "pagedb/term_text.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/draw.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/page_loading.h"
#include "shell/services.h"

namespace shell {

namespace {

using pagedb::Pattern;
using pagedb::Pulsante;
using pagedb::Term;
using platform::Event;

// The space after \xE8 ends the escape; a hex digit placed directly behind it would be read as
// part of the character.
const char* const kNotWritten = "Il collegamento del pulsante non \xE8 stato registrato nella pagina";
constexpr platform::Colour kWhite = 16777215;

using pagedb::state;
using pagedb::page;

// Stores the owning page's button list as text while the window is being created. write_link_back
// later parses this text instead of reading the page's current `pulsanti` fact, so the list is the
// one from opening time. Without a `pulsanti` fact nothing is stored and the event is not taken.
bool remember_buttons(Window, const Event& e) {
    if (e.kind != platform::e_create) return false;
    auto buttons = page().first(Pattern::any("pulsanti"));
    if (!buttons) return false;
    set_single(state(), str_fact("ricorda_stringa_pulsanti", pagedb::term_to_string(buttons->args()[0])));
    return true;
}

bool show_linked_page(Window w, const Event& e) {
    if (e.kind != platform::e_update) return false;
    platform::win_Clear(w, kWhite);
    platform::win_SetDrawMode(w, platform::dm_CopyPen);
    shell::cancella_il_cancellabile();
    // The window title is the only record of which page is shown: this repaint loads from it, and
    // write_link_back puts it into the action.
    carica_la_pagina(w, platform::win_GetText(w));
    return true;
}

// Destroys the window without going through write_link_back, so the button and the page file keep
// the old action.
bool discard(Window w, const Event& e) {
    if (e.kind != platform::e_mousedbl || e.button != platform::mb_Right) return false;
    platform::win_Destroy(w);
    return true;
}

void set_pressed(const char* flag, platform::Pnt p) {
    set_single(state(), Term::compound("premuto_per_piccola",
                                       {Term::string(flag), pagedb::to_term(pagedb::Pnt{p.x, p.y})}));
}

// Gives a point only while the flag is "vero". The point stored with "falso" on release is
// therefore never used for dragging.
std::optional<platform::Pnt> pressed_point() {
    auto fact = state().first(Pattern::any("premuto_per_piccola"));
    if (!fact || fact->args()[0].as_string() != "vero") return std::nullopt;
    const auto& p = fact->args()[1].args();
    return platform::Pnt{int(p[0].as_integer()), int(p[1].as_integer())};
}

// Dragging: the pressed point stays under the pointer. A move with no button held ends the drag,
// as a release the window did not see (it happened outside) would have.
bool drag(Window w, const Event& e) {
    if (e.kind != platform::e_mousemove) return false;
    const auto pressed = pressed_point();
    if (!pressed) return false;
    if (e.buttons == 0) {
        set_pressed("falso", e.point);
        return true;
    }
    // The pointer is measured in the parent's coordinates, because the window itself moves under
    // it. Pressed at (10, 5) with the pointer now at (110, 65) in the parent, the window goes to
    // (100, 60); a 300 by 200 client area gives the rectangle 100, 60, 400, 260.
    const Window parent = platform::win_GetParent(w);
    const platform::Pnt m = platform::win_MapPoints(w, parent, {e.point})[0];
    const int dx = m.x - pressed->x, dy = m.y - pressed->y;
    const platform::Rct client = platform::win_GetClientRect(w);
    platform::win_Move(w, {dx, dy, dx + client.width(), dy + client.height()});
    return true;
}

bool press(Window, const Event& e) {
    if (e.kind != platform::e_mousedown) return false;
    set_pressed("vero", e.point);
    return true;
}

bool release(Window, const Event& e) {
    if (e.kind != platform::e_mouseup) return false;
    set_pressed("falso", e.point);
    return true;
}

// A cancelled dialog or a file that does not exist leaves the window as it was.
bool pick_another_page(Window w, const Event& e) {
    if (e.kind != platform::e_mousedbl || e.button != platform::mb_Left) return false;
    const auto file = platform::dlg_GetFileName("*.pag", {{"Pagina", "*.pag"}}, "Apri la pagina", 0);
    if (!file || !platform::file_exists(file->name)) return false;
    const Window parent = platform::win_GetParent(w);
    shell::cancella_il_cancellabile();
    // The title must change before the update event is sent, since show_linked_page reads the page
    // name from it.
    platform::win_SetText(w, file->name);
    platform::win_SendEvent(w, platform::ev_update(platform::win_GetClientRect(w)));
    services().ammazza();
    services().destroy();
    platform::win_Invalidate(parent);
    return true;
}

bool close_and_write(Window w, const Event& e) {
    if (e.kind != platform::e_closerequest) return false;
    // On success the window is already destroyed, so `w` must not be used after this call.
    if (write_link_back(w)) return true;
    platform::dlg_Note(kNotWritten);
    return false;
}

}  // namespace

// The clauses answer different events, and the two double-click clauses differ by button, so no
// event is taken by more than one of them.
platform::Handler piccola_eh() {
    platform::Handler h;
    for (platform::Clause c : {remember_buttons, show_linked_page, discard, drag, press, release, pick_another_page,
                               close_and_write})
        h.add_clause(c);
    return h;
}

}  // namespace shell
