// The selection marking.
#include "editing/marking.h"

#include "editing/selection_state.h"
#include "pagedb/databases.h"
#include "platform/gui/draw.h"
#include "platform/gui/picture.h"
#include "platform/gui/rect_ops.h"
#include "shell/facts.h"
#include "shell/handles.h"

namespace editing {

namespace {

using pagedb::Term;

constexpr platform::Pen kBlackPen{1, platform::ps_Solid, 0};

// An edge moved by a few pixels: the marking reaches out of the object, and an edge at the end of
// the coordinate range stays there.
int plus(int edge, int by) { return platform::rect_Inflate({edge, 0, 0, 0}, -by, 0).left; }

// Releases the kept picture, if any, and forgets it.
void release_kept() {
    // Walks all the facts, not just the first, so that no picture is left behind. The facts go
    // only after the walk, since the handles are read from them.
    auto& state = pagedb::database_stato();
    state.for_each(pagedb::Pattern::any("pittura_per_individuazione"), [](const Term& fact) {
        const platform::Picture p = shell::picture_of(fact.args()[0]);
        if (platform::pict_Exists(p)) platform::pict_Destroy(p);
    });
    state.remove_all("pittura_per_individuazione");
}

// Stores the object's rectangle together with the handle's. `set_single` leaves one fact of each
// kind, so only the latest marking's handles are recorded.
void record_handle(const char* kind, const Rct& object, const Rct& handle) {
    shell::set_single(pagedb::database_pagina(),
                      Term::compound(kind, {render::rct_term(object), render::rct_term(handle)}));
}

}  // namespace

// Leaves room for the frame and the handles, which reach 6 pixels out. An object at {100, 100,
// 200, 150} gives {90, 87, 210, 160}. Taking and restoring the picture both use this area, so they
// must agree on it.
Rct area_sotto_maniglie(const Rct& r) { return {plus(r.left, -10), plus(r.top, -13), plus(r.right, 10), plus(r.bottom, 10)}; }

void crea_maniglie(Window w, const Rct& r) {
    // Copied before anything is drawn, so that `altro_ancora` can bring back the page as it was. A
    // marking still visible in this area would be copied along.
    const platform::Picture kept = platform::pict_GetFromWin(w, area_sotto_maniglie(r));
    release_kept();
    pagedb::database_stato().add_front(Term::compound("pittura_per_individuazione", {shell::picture_term(kept)}));
    platform::win_SetPen(w, kBlackPen);
    // The fifth point repeats the first to close the frame. For the object {100, 100, 200, 150} it
    // runs from (98, 98) to (201, 151).
    platform::draw_Polyline(w, {{plus(r.left, -2), plus(r.top, -2)},
                                {plus(r.left, -2), plus(r.bottom, 1)},
                                {plus(r.right, 1), plus(r.bottom, 1)},
                                {plus(r.right, 1), plus(r.top, -2)},
                                {plus(r.left, -2), plus(r.top, -2)}});
    platform::win_SetPen(w, kBlackPen);
    platform::win_SetBrush(w, platform::Brush{platform::pat_Solid, 0});
    // Each handle is a 6 pixel square that touches the object's corner from outside. Here {100,
    // 100, 200, 150} gives {94, 150, 100, 156}.
    const Rct bottom_left{plus(r.left, -6), r.bottom, r.left, plus(r.bottom, 6)};
    const Rct top_right{r.right, plus(r.top, -6), plus(r.right, 6), r.top};
    const Rct top_left{plus(r.left, -6), plus(r.top, -6), r.left, r.top};
    const Rct bottom_right{r.right, r.bottom, plus(r.right, 6), plus(r.bottom, 6)};
    for (const Rct& handle : {bottom_left, top_right, top_left, bottom_right}) platform::draw_Rect(w, handle);
    // The four kinds tell the corners apart: no suffix is bottom right, `_a` top left, `_l` top
    // right and `_p` bottom left. Exchanging them would tie a corner to the wrong handle.
    record_handle("rettangolo_stretch", r, bottom_right);
    record_handle("rettangolo_stretch_a", r, top_left);
    record_handle("rettangolo_stretch_l", r, top_right);
    record_handle("rettangolo_stretch_p", r, bottom_left);
}

void metti_il_rettangolo(Window w) {
    const auto dialog = rct_fact(pagedb::database_stato(), "rettangolo_per_dialogo");
    if (!dialog) return;
    platform::win_SetPen(w, platform::Pen{1, platform::ps_Dot, 0});
    // The hollow brush leaves the page visible inside the dotted frame.
    platform::win_SetBrush(w, platform::Brush{platform::pat_Hollow, 0});
    platform::draw_Rect(w, *dialog);
    // The handles come after the dotted frame, so the picture kept for them includes whatever part
    // of that frame lies in its area.
    if (const auto zone = rct_fact(pagedb::database_stato(), "zona_selezionata")) crea_maniglie(w, *zone);
}

// `r` must be the rectangle given to `crea_maniglie`: the kept picture carries no position, and
// its place is worked out from `r` again.
void altro_ancora(Window w, const Rct& r) {
    auto fact = pagedb::database_stato().first(pagedb::Pattern::any("pittura_per_individuazione"));
    if (!fact) return;
    const platform::Picture kept = shell::picture_of(fact->args()[0]);
    if (platform::pict_Exists(kept)) {
        const Rct area = area_sotto_maniglie(r);
        const Rct clip = platform::win_GetClip(w);
        // The clip reaches 3 pixels past the kept area on the right and at the bottom, {90, 87,
        // 213, 163} for the object {100, 100, 200, 150}. The old clip is put back afterwards, or
        // later drawing would stay cut to this area.
        platform::win_SetClip(w, {area.left, area.top, plus(r.right, 13), plus(r.bottom, 13)});
        platform::pict_Draw(w, kept, platform::Pnt{area.left, area.top});
        platform::win_SetClip(w, clip);
    }
    // A kept picture serves once. The fact goes even when its picture no longer exists.
    release_kept();
}

// Drops the picture without drawing it, so a marking still on the window stays there until
// something paints over it.
void elimina_ptt() { release_kept(); }

// This fact lives in the state database, while the band removed below lives in the page database.
void elimina_selez1() { pagedb::database_stato().remove_all("struttura_unica_sel"); }
void elimina_selez2() { pagedb::database_pagina().remove_all("rettangolo_per_voduru"); }

}  // namespace editing
