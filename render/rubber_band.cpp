// The author's rubber band.
#include "render/rubber_band.h"

#include <algorithm>

#include "pagedb/databases.h"
#include "platform/gui/draw.h"
#include "render/registry.h"
#include "shell/facts.h"

namespace render {

namespace {

using pagedb::Pattern;
using pagedb::Term;

using pagedb::page;

// Draws (or, drawn a second time, erases) the band frame.
void invert_frame(Window w, const platform::Rct& band) {
    // The window's pen, brush and drawing mode are read first and put back at the end, so that
    // whatever is drawn next does not come out dotted, hollow or inverted.
    const platform::Pen pen = platform::win_GetPen(w);
    const platform::Brush brush = platform::win_GetBrush(w);
    const int mode = platform::win_GetDrawMode(w);
    platform::win_SetPen(w, platform::Pen{1, platform::ps_Dot, 0});
    platform::win_SetBrush(w, platform::Brush{platform::pat_Hollow, 0});
    platform::win_SetDrawMode(w, platform::dm_Not);
    // The free corner may lie left of or above the start. Both drawings of one band order its
    // corners the same way, so they invert the same pixels.
    platform::draw_Rect(w, normalizza(band));
    platform::win_SetDrawMode(w, mode);
    platform::win_SetPen(w, pen);
    platform::win_SetBrush(w, brush);
}

Term point_fact(int x, int y) { return Term::compound("point", {Term::integer(x), Term::integer(y)}); }

}  // namespace

platform::Rct normalizza(const platform::Rct& r) {
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
            std::max(r.top, r.bottom)};
}

bool controlfigureD(Window w, int x, int y) {
    page().remove_all("drag_w");
    const platform::Rct band{x, y, x, y};
    invert_frame(w, band);
    page().add_front(point_fact(x, y));
    page().add_front(Term::compound("drag_w", {rct_term(band)}));
    return true;
}

bool controlfigureM(Window w, int x, int y) {
    auto band = page().first(Pattern::any("drag_w"));
    auto start = page().first(Pattern::any("point"));
    if (!band || !start) return false;
    // `drag_w` must hold exactly the rectangle now on screen: inverting that one again erases it
    // before the moved frame is drawn.
    invert_frame(w, rct_of(band->args()[0]));
    const platform::Rct moved{static_cast<int>(start->args()[0].as_integer()),
                              static_cast<int>(start->args()[1].as_integer()), x, y};
    invert_frame(w, moved);
    shell::set_single(page(), Term::compound("drag_w", {rct_term(moved)}));
    return true;
}

bool controlfigureU(Window w, int x, int y) {
    auto start = page().first(Pattern::any("point"));
    auto band = page().first(Pattern::any("drag_w"));
    // All three facts are checked before anything is touched, so a refused release changes neither
    // the window nor the store.
    if (!start || !band || !page().contains(Pattern::any("tipo_operazione"))) return false;
    invert_frame(w, rct_of(band->args()[0]));
    page().remove_all("drag_w");
    page().remove_all("point");
    // The result is taken from the start and the release point, not from the last `drag_w`, so a
    // release with no move before it counts too. A start at (50, 40) and a release at (20, 70)
    // give {20, 40, 50, 70}.
    const platform::Rct r{static_cast<int>(start->args()[0].as_integer()),
                          static_cast<int>(start->args()[1].as_integer()), x, y};
    shell::set_single(page(), Term::compound("rettangolo_per_voduru", {rct_term(normalizza(r))}));
    return true;
}

}  // namespace render
