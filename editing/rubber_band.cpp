// The rubber band and the presses that start it.
#include "editing/rubber_band.h"

#include <algorithm>
#include <cctype>

#include "editing/edit_menu.h"
#include "editing/help_line.h"
#include "editing/marking.h"
#include "editing/neighbours.h"
#include "editing/selection_state.h"
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/draw.h"
#include "platform/gui/window.h"
#include "shell/facts.h"
#include "shell/services.h"

namespace editing {

namespace {

using pagedb::Term;

constexpr platform::Pen kBandPen{1, platform::ps_Dot, 255};

using pagedb::page;

// A missing mode reads as empty text, for which `prima_parola` gives nothing, so no band can be
// started or ended without a mode.
std::string current_mode() { return tipo_operazione().value_or(""); }

// The pen is set on every call because erasing relies on drawing the same dots again: with another
// pen, different pixels would be inverted and traces would stay.
bool band_in_progress_draw(Window w, const Rct& r) {
    platform::win_SetPen(w, kBandPen);
    return draw_dragrect(w, r);
}

// The handles: the fact, the cursor, and the corner of the object that stays.
struct Handle {
    const char* fact;
    int cursor;
    platform::Pnt (*anchor)(const Rct&);
};
// Each anchor is the corner diagonally opposite the one being dragged: `rettangolo_stretch` keeps
// left and top, so it drags the bottom-right corner. Handles on the same diagonal share a cursor.
constexpr Handle kHandles[] = {
    {"rettangolo_stretch", 8, [](const Rct& o) { return platform::Pnt{o.left, o.top}; }},
    {"rettangolo_stretch_a", 8, [](const Rct& o) { return platform::Pnt{o.right, o.bottom}; }},
    {"rettangolo_stretch_l", 6, [](const Rct& o) { return platform::Pnt{o.left, o.bottom}; }},
    {"rettangolo_stretch_p", 6, [](const Rct& o) { return platform::Pnt{o.right, o.top}; }},
};

}  // namespace

// For a mode of two blanks followed by "disegni linea1", i is 2 and j stops at 9, giving
// "disegni". Empty or blank text, or text starting with some other sign, gives nothing. The cast
// to unsigned char is needed because isalnum is undefined for negative values.
std::optional<std::string> prima_parola(const std::string& mode) {
    std::size_t i = mode.find_first_not_of(' ');
    if (i == std::string::npos) return std::nullopt;
    std::size_t j = i;
    while (j < mode.size() && (std::isalnum(static_cast<unsigned char>(mode[j])) || mode[j] == '_')) ++j;
    if (j == i) return std::nullopt;
    return mode.substr(i, j - i);
}

bool draw_dragrect(Window w, const Rct& r) {
    const std::string mode = current_mode();
    const auto word = prima_parola(mode);
    if (!word) return false;
    // The hollow brush keeps the inside of the band from being inverted along with its outline.
    // The invert mode set next stays on the window until `controlfigureU` puts copy mode back.
    platform::win_SetBrush(w, platform::Brush{platform::pat_Hollow, 0});
    platform::win_SetDrawMode(w, platform::dm_Not);
    if (*word != "disegni") {
        if (r.left == r.right && r.top == r.bottom) return true;  // the band of a press is a point: nothing shows
        // The band runs from anchor to pointer and may be reversed, so it is ordered only for
        // drawing. An anchor at 50, 50 with the pointer at 20, 80 draws 20 50 50 80.
        platform::draw_Rect(w, {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                                std::max(r.top, r.bottom)});
        return true;
    }
    // The first word is known to be "disegni", so the search succeeds, and 7 is that word's
    // length. In "disegni linea1" the blank is at 7 and the figure name starts at 8; "disegni"
    // with nothing after the blank is refused.
    const std::size_t after = mode.find("disegni") + 7;
    if (after >= mode.size() || mode[after] != ' ' || after + 1 >= mode.size()) return false;
    const std::string figure = mode.substr(after + 1);
    // This figure gets left and right exchanged, while the others receive the band as it is,
    // unordered corners included.
    if (figure == "linea1") neighbours().ora_oggetto(w, figure, {r.right, r.top, r.left, r.bottom});
    else neighbours().ora_oggetto(w, figure, r);
    return true;
}

// The old band is forgotten before anything else, so when drawing is refused `controlfigureM`
// finds no band to move. The anchor is stored in `point` for the release.
bool controlfigureD(Window w, int x, int y) {
    page().remove_all("drag_w");
    const Rct band{x, y, x, y};
    if (!band_in_progress_draw(w, band)) return false;
    shell::set_single(page(), Term::compound("point", {Term::integer(x), Term::integer(y)}));
    set_rct_fact(page(), "drag_w", band);
    return true;
}

bool controlfigureM(Window w, int x, int y) {
    const auto old_band = rct_fact(page(), "drag_w");
    if (!old_band) return false;
    // The old band has to be drawn again with exactly its old corners before the new one appears;
    // that second inversion restores the pixels.
    band_in_progress_draw(w, *old_band);
    page().remove_all("drag_w");
    // Left and top of `drag_w` always hold the anchor, even when the pointer is above or to the
    // left of it. Storing ordered corners here would lose the anchor at the next move.
    const Rct band{old_band->left, old_band->top, x, y};
    band_in_progress_draw(w, band);
    set_rct_fact(page(), "drag_w", band);
    return true;
}

// The final rectangle is built from `point` and the release position, not from `drag_w`, so it
// does not depend on a last move having been reported.
bool controlfigureU(Window w, int x, int y) {
    const auto word = prima_parola(current_mode());
    if (!word) return false;
    page().remove_all("drag_w");
    const auto anchor = page().first(pagedb::Pattern::any("point"));
    if (!anchor) return false;
    // Ends the invert mode left by the band, so that later drawing in this window does not invert
    // pixels.
    platform::win_SetDrawMode(w, platform::dm_CopyPen);
    platform::win_SetPen(w, platform::Pen{1, platform::ps_Solid, 0});
    page().remove_all("point");
    // Cleared before the new band is judged, so a release without width or height leaves no
    // rectangle from an earlier band.
    page().remove_all("rettangolo_per_voduru");
    const Rct band{int(anchor->args()[0].as_integer()), int(anchor->args()[1].as_integer()), x, y};
    if (!metti_il_rettangolo_bene(band)) return false;
    if (*word == "disegni") platform::win_Invalidate(w);
    return true;
}

// Corners 80 60 20 10 are stored as 20 10 80 60. A refused rectangle leaves the present fact
// alone; `controlfigureU` has already removed it by then.
bool metti_il_rettangolo_bene(const Rct& r) {
    if (r.left == r.right || r.top == r.bottom) return false;
    set_rct_fact(page(), "rettangolo_per_voduru",
                 {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                  std::max(r.top, r.bottom)});
    return true;
}

bool maniglia_premuta(Window w, const platform::Event& e) {
    if (e.kind != platform::e_mousedown || e.button != platform::mb_Left || !pagedb::al()) return false;
    shell::services().attiva(w);
    for (const Handle& h : kHandles) {
        auto fact = page().first(pagedb::Pattern::any(h.fact));
        if (!fact) continue;
        const Rct object = render::rct_of(fact->args()[0]);
        // The fact's second rectangle is the handle itself and is what the press is tested
        // against; the first is the object's and only supplies the anchor.
        if (!platform::rect_PntInside(render::rct_of(fact->args()[1]), e.point)) continue;
        // The mode must be set before the band starts, because `draw_dragrect` reads it: under
        // "stretch" the band is a plain rectangle, not a figure left over from a drawing mode.
        set_tipo_operazione("stretch");
        platform::cursor_Set(w, h.cursor);
        const platform::Pnt anchor = h.anchor(object);
        // The band starts as a point at the fixed corner, not at the press, so nothing shows until
        // the first move stretches it to the pointer.
        controlfigureD(w, anchor.x, anchor.y);
        return true;
    }
    return false;
}

// A left press outside every object also puts back the area kept under an earlier marking, so
// that the next selection does not paint it at the wrong place.
bool premuto_altrove_sinistro(Window w, const platform::Event& e) {
    if (e.kind != platform::e_mousedown || e.button != platform::mb_Left || !pagedb::al()) return false;
    shell::services().attiva(w);
    const auto old_marking = rct_fact(page(), "rettangolo_vecchio_per_maniglie");
    if (!old_marking) return false;
    // Right and bottom lie below left and top, so this rectangle encloses no point. The right
    // press removes the fact instead.
    set_rct_fact(pagedb::database_stato(), "zona_selezionata", {0, 0, -10, -10});
    altro_ancora(w, *old_marking);
    grigia_modifica(w);
    // If this is refused no band starts, though the old marking and the Edit commands have already
    // been dealt with.
    if (!copri_riquadro(kLeftRectangleBox)) return false;
    return controlfigureD(w, e.point.x, e.point.y);
}

// Differs from the left press in the button, in removing `zona_selezionata`, and in the help line
// box it covers.
bool premuto_altrove_destro(Window w, const platform::Event& e) {
    if (e.kind != platform::e_mousedown || e.button != platform::mb_Right || !pagedb::al()) return false;
    shell::services().attiva(w);
    const auto old_marking = rct_fact(page(), "rettangolo_vecchio_per_maniglie");
    if (!old_marking) return false;
    pagedb::database_stato().remove_all("zona_selezionata");
    altro_ancora(w, *old_marking);
    grigia_modifica(w);
    if (!copri_riquadro(kRectangleBox)) return false;
    return controlfigureD(w, e.point.x, e.point.y);
}

}  // namespace editing
