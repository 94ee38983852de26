// The reader's pointer moves and release over a panorama.
#include "reader/panorama_mouse.h"

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/timer.h"
#include "platform/gui/window.h"
#include "reader/action_interpreter.h"
#include "render/button_actions.h"
#include "render/button_reader_clauses.h"
#include "render/registry.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/services.h"

namespace reader {

namespace {

using pagedb::Pattern;
using pagedb::Term;

// Turns pointer moves and left releases over a panorama into pans and hot-area links. During a
// press, a move is compared with the press point held in the state database; the result is stored
// as a direction and range, a pending kind is queued and a timer started. A release clears all but
// the direction, then tries the hot areas under the pointer. Handlers return false for events they
// do not take, and what must last between events is kept in the two databases.
constexpr int kPanPeriod = 100;
// Both comparisons are strict: with the press at y 100, rows 97 to 103 are in the band, 96 and 104
// are not.
constexpr int kBand = 4;
constexpr int kArrowLeft = 10154, kArrowRight = 10155, kArrowUp = 10156, kArrowDown = 10157;
constexpr int kStandardArrow = 1;
constexpr const char* kPanKind = "realt\xe0 virtuale";

using pagedb::page;
using pagedb::state;

bool moving(const platform::Event& e) { return e.kind == platform::e_mousemove && pagedb::il(); }

// The press point of a pan in progress.
std::optional<platform::Pnt> pressed_at() {
    // Only a fact marked "vero" is a press. end_pan writes "prima volta" with zeros, which this
    // pattern does not match.
    auto f = state().first(Pattern{"premuto_per_panorama", {Term::string("vero"), std::nullopt, std::nullopt}});
    if (!f) return std::nullopt;
    return platform::Pnt{static_cast<int>(f->args()[1].as_integer()), static_cast<int>(f->args()[2].as_integer())};
}

// The pointer in picture pixels: the view's top-left corner added, its scale not applied.
std::optional<platform::Pnt> in_picture(Window w, platform::Pnt p) {
    auto view = page().first(Pattern{"immagine_panorama", {shell::window_term(w), std::nullopt, std::nullopt}});
    if (!view) return std::nullopt;
    const platform::Rct v = render::rct_of(view->args()[1]);
    // With the view's corner at (200, 50), a pointer at (30, 40) becomes (230, 90).
    return platform::Pnt{p.x + v.left, p.y + v.top};
}

// The actions of the window's hot areas that hold `p`, the one listed last in the page first.
std::vector<std::string> hot_areas_under(Window w, platform::Pnt p) {
    std::vector<std::string> out;
    page().for_each(Pattern{"coordinate_virtuali", {shell::window_term(w), std::nullopt, std::nullopt}},
                    [&](const Term& f) {
                        // Overlapping areas each add their action, in database order, and the
                        // release tries them in that order.
                        if (render::dentro(render::rct_of(f.args()[1]), p)) out.push_back(f.args()[2].as_string());
                    });
    return out;
}

// The pan ends: no press, the standard arrow, no pan timer and no pan pending.
void end_pan(Window w) {
    shell::set_single(state(), Term::compound("premuto_per_panorama",
                                              {Term::string("prima volta"), Term::integer(0), Term::integer(0)}));
    platform::cursor_Set(w, kStandardArrow);
    shell::services().killtimervr(w);
    // The window is left open in the pattern, so pending pans of every window go; the loop is
    // needed because each call removes one fact.
    while (state().remove_first(Pattern{"analizza_differita1", {std::nullopt, Term::string(kPanKind)}})) {
    }
}

void set_direction(Window w, int cursor, const char* direction, int range) {
    platform::cursor_Set(w, cursor);
    shell::set_single(page(), Term::compound("direzione_e_range", {Term::string(direction), Term::integer(range)}));
}

}  // namespace

bool confronta_e_agisci(Window w, int x0, int y0, int x, int y) {
    // For a press at (100, 100), a pointer at (160, 102) is on the row and gives "destra" with
    // range 60.
    const bool on_row = y0 - kBand < y && y < y0 + kBand, on_column = x0 - kBand < x && x < x0 + kBand;
    // The row is tested before the column, so where the bands cross the horizontal pan wins: (102,
    // 101) gives "destra" with range 2. Only with x equal to x0 does a point on the row reach the
    // column tests.
    if (on_row && x > x0) set_direction(w, kArrowRight, "destra", x - x0);
    else if (on_row && x < x0) set_direction(w, kArrowLeft, "sinistra", x0 - x);
    else if (on_column && y < y0) set_direction(w, kArrowUp, "alto", y0 - y);
    else if (on_column && y > y0) set_direction(w, kArrowDown, "basso", y - y0);
    else return false;
    return true;
}

void starttimervr(Window w) {
    // Each classified move of a drag comes here, so without this test timers would pile up. A
    // timer recorded for another window counts too.
    if (page().contains(Pattern::any("timervr"))) return;
    const int id = platform::timer_Set(w, kPanPeriod);
    page().add_end(Term::compound("timervr", {shell::window_term(w), Term::integer(id)}));
}

bool trascinato_il_panorama(Window w, const platform::Event& e) {
    if (!moving(e)) return false;
    const auto from = pressed_at();
    if (!from) return false;
    // Bit 0 is the left button. The move that ends the pan returns false, so it is not reported as
    // a drag.
    if (!(e.buttons & 1)) {
        end_pan(w);
        return false;
    }
    // A pointer off both bands leaves the direction, the pending kind and the timer as the last
    // classified move set them.
    if (!confronta_e_agisci(w, from->x, from->y, e.point.x, e.point.y)) return false;
    shell::set_single(state(), Term::compound("analizza_differita1", {shell::window_term(w), Term::string(kPanKind)}));
    starttimervr(w);
    return true;
}

bool sopra_zona_panorama(Window w, const platform::Event& e) {
    if (!moving(e)) return false;
    const auto p = in_picture(w, e.point);
    if (!p || hot_areas_under(w, *p).empty()) return false;
    platform::cursor_Set(w, render::kCursoreMano);
    return true;
}

bool fuori_zone_panorama(Window w, const platform::Event& e) {
    if (!moving(e)) return false;
    const auto p = in_picture(w, e.point);
    // Tests only that the window has hot areas, not that the pointer is outside them.
    // sopra_zona_panorama has to be asked first, or the hand would turn back into the arrow over
    // an area.
    if (!p || !page().contains(Pattern{"coordinate_virtuali", {shell::window_term(w), std::nullopt, std::nullopt}}))
        return false;
    platform::cursor_Set(w, kStandardArrow);
    return true;
}

bool rilasciato_il_panorama(Window w, const platform::Event& e) {
    if (e.kind != platform::e_mouseup || e.button != platform::mb_Left || !pagedb::il()) return false;
    // The pan ends before the link is looked for, so an action starts with no pan timer or pending
    // pan. A release that ends a drag can still follow a link.
    if (pressed_at()) end_pan(w);
    const auto p = in_picture(w, e.point);
    if (!p) return false;
    for (const std::string& action : hot_areas_under(w, *p))
        if (azione_del_programma(w, action)) return true;
    return false;
}

}  // namespace reader
