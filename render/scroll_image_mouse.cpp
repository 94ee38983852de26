// Hover looks and link clicks of a picture sub-window's hot spots in reader mode.
#include "render/scroll_image_mouse.h"

#include <optional>
#include <vector>

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/scroll.h"
#include "platform/gui/window.h"
#include "render/button_actions.h"
#include "render/registry.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/mode_switch.h"

namespace render {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Pnt;
using platform::Rct;

constexpr const char* kFlag = "prima_volta_delle_immagini";
constexpr const char* kVisited = "coordinate_immagini_intere_visitate";

using pagedb::state;

// Only the window is fixed and the other four arguments stay open. The code below reads argument 1
// as the look, 2 as the rectangle and 4 as the link.
Pattern spots_of(platform::Window w) {
    return Pattern{"coordinate_immagini_intere", {shell::window_term(w), {}, {}, {}, {}}};
}

// Adding this to a client point gives the picture point, and subtracting it goes back. With the
// bars at (100, 20), the pointer at (30, 40) is over picture point (130, 60).
Pnt scroll_of(platform::Window w) {
    return {platform::win_GetScrollPos(w, platform::sb_Horz), platform::win_GetScrollPos(w, platform::sb_Vert)};
}

// The window's spots whose rectangle holds the picture point `p`, in store order.
std::vector<Term> spots_at(platform::Window w, Pnt p) {
    // The matches go into a list of their own, so callers can change the state database, or run a
    // link, while they go through them.
    std::vector<Term> out;
    for (const Term& spot : state().all(spots_of(w)))
        if (platform::rect_PntInside(rct_of(spot.args()[2]), p)) out.push_back(spot);
    return out;
}

void set_flag(const char* value) { shell::set_single(state(), shell::str_fact(kFlag, value)); }

bool draw_look(platform::Window w, const Term& spot, Pnt scroll) {
    const Rct r = rct_of(spot.args()[2]);
    set_flag("seconda volta");
    disegna_tipo(w, spot.args()[1].as_string(), {r.left - scroll.x, r.top - scroll.y, r.right - scroll.x, r.bottom - scroll.y});
    return true;
}

// The pointer has left the recorded spot of this window while a look is drawn: paint the picture
// over the look.
bool repaint_when_left(platform::Window w, Pnt p) {
    auto visited = state().first(Pattern::any(kVisited));
    // One record and one flag serve all windows, so a record made by another window must not
    // repaint this one.
    if (!visited || shell::window_of(visited->args()[0]) != w) return false;
    if (platform::rect_PntInside(rct_of(visited->args()[2]), p) || !shell::holds(state(), kFlag, "seconda volta"))
        return false;
    platform::win_SendEvent(w, platform::ev_update(platform::win_GetClientRect(w)));
    set_flag("prima volta");
    return true;
}

}  // namespace

bool movimento_sulle_immagini(platform::Window w, const platform::Event& e) {
    if (e.kind != platform::e_mousemove || !pagedb::il()) return false;
    const Pnt scroll = scroll_of(w);
    const Pnt p{e.point.x + scroll.x, e.point.y + scroll.y};
    const std::vector<Term> under = spots_at(w, p);
    // The move that enters a spot only draws its look. The spot is recorded by the next move over
    // it, when the flag already reads "seconda volta".
    if (!under.empty() && shell::holds(state(), kFlag, "prima volta")) return draw_look(w, under.front(), scroll);
    for (const Term& spot : under) {
        state().remove_all(kVisited);
        state().add_front(Term::compound(kVisited, spot.args()));
        // While a look is drawn this ends the loop on its first pass, so the spot recorded is the
        // first one under the pointer.
        if (shell::holds(state(), kFlag, "seconda volta")) return true;
    }
    return repaint_when_left(w, p);
}

bool clic_sulle_immagini(platform::Window w, const platform::Event& e) {
    if (e.kind != platform::e_mouseup || !pagedb::il()) return false;
    const Pnt scroll = scroll_of(w);
    const std::vector<Term> under = spots_at(w, {e.point.x + scroll.x, e.point.y + scroll.y});
    if (under.empty()) return false;
    // The page window is fetched before any link runs, because `w` may no longer exist afterwards.
    const platform::Window page = platform::win_GetParent(w);
    for (const Term& spot : under) {
        platform::win_SetState(w, {platform::wsf_Disabled});
        if (shell::mode_switch_services().azione_ipertestuale(page, spot.args()[4].as_string())) return true;
    }
    // No link could run: the window stays usable.
    if (platform::win_Exists(w)) platform::win_SetState(w, {platform::wsf_Enabled});
    return false;
}

bool dimentica_le_coordinate(platform::Window w, const platform::Event& e) {
    if (e.kind != platform::e_destroy) return false;
    while (state().remove_first(spots_of(w))) {
    }
    // One removal is enough here, unlike for the spots: each new record is added only after all
    // older ones are removed.
    state().remove_first(Pattern{kVisited, {shell::window_term(w), {}, {}, {}, {}}});
    return false;
}

}  // namespace render
