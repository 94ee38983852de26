// The marking alternatives of the scroll-image window and its spot frames.
#include "render/hotspot_marking.h"

#include <optional>
#include <vector>

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/draw.h"
#include "platform/gui/font.h"
#include "platform/gui/scroll.h"
#include "platform/gui/window.h"
#include "render/registry.h"
#include "render/rubber_band.h"
#include "shell/facts.h"
#include "shell/handles.h"

namespace render {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Event;
using platform::Pnt;
using platform::Rct;

// Colours keep red in the low byte and blue in the third: 255 is 0x0000FF, pure red, and 16711680
// is 0xFF0000, pure blue.
constexpr platform::Colour kRed = 255;
constexpr platform::Colour kBlue = 16711680;
const char* const kSottofinestra = "marcatura sottofinestra";
const char* const kPanorama = "marcatura panorama";

using pagedb::page;
using pagedb::state;

bool in_mode(const char* mode) { return shell::holds(state(), "voduru_zureduv", mode); }
bool marking() { return in_mode(kSottofinestra) || in_mode(kPanorama); }

// One spot as read from the page or state store. The rectangle is in picture coordinates, so it
// stays valid while the window scrolls.
struct Spot {
    Window owner;
    Rct rect;
    std::string link;
    std::string look;
};

// The sub-window spots of `w`, newest first.
std::vector<Spot> figlia_spots(Window w) {
    std::vector<Spot> out;
    state().for_each(Pattern{"coordinate_immagini_intere", {shell::window_term(w), {}, {}, Term::string(""), {}}},
                     [&](const Term& f) {
                         const auto& a = f.args();
                         out.push_back({w, rct_of(a[2]), a[4].as_string(), a[1].as_string()});
                     });
    return out;
}

// The panorama spots of every window, newest first; they carry no look.
std::vector<Spot> vr_spots() {
    std::vector<Spot> out;
    page().for_each(Pattern::any("coordinate_virtuali"), [&](const Term& f) {
        const auto& a = f.args();
        out.push_back({shell::window_of(a[0]), rct_of(a[1]), a[2].as_string(), ""});
    });
    return out;
}

// What differs between the two modes: where the spots come from and how they are selected.
struct Mode {
    const char* mode;
    const char* selection_kind;
    bool panorama;
};
const Mode kFiglia{kSottofinestra, "coordinate figlia", false};
const Mode kVr{kPanorama, "coordinate VR", true};

// The window only narrows the sub-window list; the panorama list comes back whole, with each
// spot's owner filled in.
std::vector<Spot> spots_of(const Mode& m, Window w) { return m.panorama ? vr_spots() : figlia_spots(w); }

Pnt scroll_of(Window w) {
    return {platform::win_GetScrollPos(w, platform::sb_Horz), platform::win_GetScrollPos(w, platform::sb_Vert)};
}

// Adds the scroll positions: a press at window point (10, 20) with scroll (100, 50) is picture
// point (110, 70). Hit tests and stored corners use this form.
Pnt in_picture(Window w, Pnt p) {
    const Pnt s = scroll_of(w);
    return {p.x + s.x, p.y + s.y};
}

// The inverse of in_picture, needed because drawing takes window coordinates.
Rct in_window(Window w, const Rct& r) {
    const Pnt s = scroll_of(w);
    return {r.left - s.x, r.top - s.y, r.right - s.x, r.bottom - s.y};
}

// All four edges count as inside. The corners must be in order: with left greater than right no
// point can pass.
bool dentro(const Rct& r, Pnt p) { return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom; }

// The first hit in list order wins, so where spots overlap the newest is taken.
std::optional<Spot> spot_at(const Mode& m, Window w, Pnt picture_point) {
    for (const Spot& s : spots_of(m, w))
        if (dentro(s.rect, picture_point)) return s;
    return std::nullopt;
}

// The hollow brush leaves the picture visible inside the frame; only the outline gets the colour.
void frame(Window w, const Rct& picture_rect, platform::Colour c) {
    platform::win_SetBrush(w, platform::Brush{platform::pat_Hollow, c});
    platform::win_SetPen(w, platform::Pen{1, platform::ps_Solid, c});
    platform::draw_Rect(w, in_window(w, picture_rect));
}

// Replaces any earlier selection, so one `struttura_unica_sel` fact describes the spot that the
// dialog reads.
void select(const Mode& m, Window w, const Spot& s) {
    const platform::FontBytes font = platform::font_Create(3, 0, 10);
    Entry sel{w, m.selection_kind, "", s.link, m.panorama ? "" : s.look, s.rect, {}};
    sel.font = Term::binary(std::string(font.begin(), font.end()));
    shell::set_single(state(), entry_fact(sel, "struttura_unica_sel"));
}

// A miss returns false without touching the state, which lets the same press go on to start_band.
bool select_spot(const Mode& m, Window w, const Event& e) {
    if (e.kind != platform::e_mousedown || !in_mode(m.mode)) return false;
    auto spot = spot_at(m, w, in_picture(w, e.point));
    if (!spot) return false;
    select(m, w, *spot);
    frame(w, spot->rect, kBlue);
    return true;
}

bool start_band(Window w, const Event& e) {
    if (e.kind != platform::e_mousedown || !marking()) return false;
    const Pnt p = in_picture(w, e.point);
    // The start is kept in picture coordinates for new_spot, while the rubber band itself works on
    // the raw window point.
    shell::set_single(state(), Term::compound("point6", {Term::integer(p.x), Term::integer(p.y)}));
    return controlfigureD(w, e.point.x, e.point.y);
}

bool follow_band(Window w, const Event& e) {
    return e.kind == platform::e_mousemove && marking() && controlfigureM(w, e.point.x, e.point.y);
}

void set_rettangolo(const Rct& r) {
    shell::set_single(page(), Term::compound("rettangolo_per_voduru", {rct_term(r)}));
}

// The spot's rectangle runs from the press to the release in picture coordinates; its corners are
// put in order before it is stored, so a band drawn leftwards or upwards gives a spot that hits.
bool new_spot(Window w, const Event& e) {
    if (e.kind != platform::e_mouseup || !marking() || !controlfigureU(w, e.point.x, e.point.y)) return false;
    shell::set_single(state(), shell::str_fact("avi_condizione", "nuovo"));
    auto start = state().first(Pattern::any("point6"));
    const Pnt end = in_picture(w, e.point);
    // Without a recorded start, both corners are the release point and the band has no size. A
    // press at (50, 40) released at (20, 10) is stored as 20, 10, 50, 40 after normalizza.
    const Rct band{start ? static_cast<int>(start->args()[0].as_integer()) : end.x,
                   start ? static_cast<int>(start->args()[1].as_integer()) : end.y, end.x, end.y};
    // Stored before the dialog opens, because the dialog reads the rectangle from the page.
    set_rettangolo(normalizza(band));
    if (dlg_coordinate_Create()) dlg_coordinate_Create()(platform::win_GetParent(w), "nessuna", "niente");
    return true;
}

bool reopen_spot(const Mode& m, Window w, const Event& e) {
    if (e.kind != platform::e_mousedbl || !in_mode(m.mode)) return false;
    auto spot = spot_at(m, w, in_picture(w, e.point));
    if (!spot) return false;
    shell::set_single(state(), shell::str_fact("avi_condizione", "aggiorna"));
    // Equal rectangles are removed until none is left, then one is put in front, so the reopened
    // spot comes first and is held once. Records of other rectangles stay.
    while (page().remove_first(Term::compound("rettangolo_per_voduru", {rct_term(spot->rect)}))) {
    }
    page().add_front(Term::compound("rettangolo_per_voduru", {rct_term(spot->rect)}));
    // The selection must be in place before the dialog opens, since the dialog reads it too.
    select(m, w, *spot);
    if (dlg_coordinate_Create())
        dlg_coordinate_Create()(platform::win_GetParent(w), spot->link, m.panorama ? "niente" : spot->look);
    return true;
}

}  // namespace

// The first clause that returns true ends the chain. Selection has to come before start_band, or a
// press on an existing spot would begin a new band there.
bool marcatura(Window w, const Event& e) {
    return select_spot(kVr, w, e) || select_spot(kFiglia, w, e) || start_band(w, e) || follow_band(w, e) ||
           new_spot(w, e) || reopen_spot(kFiglia, w, e) || reopen_spot(kVr, w, e);
}

bool ultima_cosa(Window w) {
    if (pagedb::il()) return true;
    for (const Mode* m : {&kFiglia, &kVr}) {
        if (!in_mode(m->mode)) continue;
        // The owner test matters for panorama spots, whose list covers every window.
        for (const Spot& s : spots_of(*m, w))
            if (s.owner == w) frame(w, s.rect, kRed);
    }
    return false;
}

// Returns a reference so that the opener can be assigned through it. It starts empty, and calling
// an empty std::function throws, so callers test it first.
DialogoCoordinate& dlg_coordinate_Create() {
    static DialogoCoordinate open;
    return open;
}

}  // namespace render
