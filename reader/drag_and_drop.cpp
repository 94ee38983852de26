// Pick-up, drag and drop of the items of a drag-and-drop exercise.
#include "reader/drag_and_drop.h"

#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "pagedb/state_resets.h"
#include "platform/gui/app.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "platform/imaging/bitmap.h"
#include "platform/imaging/effect_paint.h"
#include "platform/imaging/transition_looks.h"
#include "reader/drop_check.h"
#include "render/button_reader_clauses.h"
#include "render/own_dc.h"
#include "render/registry.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/handles.h"

namespace reader {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Rct;

using pagedb::page;
using pagedb::state;

// Carries one picture at a time from press to release, with the drag's state held in the databases
// and the task window's title rather than in variables. The press marks `mouse` as held, stores
// the offset and writes the picture's file name into the title; moves and the release find the
// item again through that title. Each move restores the old background, saves the new one and
// paints the copy, in that order. The release hands the item to `verifica`, which decides where it
// stays. All four handlers decline the event outside reader mode.
struct Item {
    Rct place;
    std::string file;
    Rct target;
};

// The window's items, in record order.
std::vector<Item> items(Window w) {
    std::vector<Item> out;
    page().for_each(Pattern{"azione_drop", {shell::window_term(w), {}, {}, {}, {}, {}}}, [&](const Term& f) {
        const auto& a = f.args();
        out.push_back({render::rct_of(a[1]), a[2].as_string(), render::rct_of(a[4])});
    });
    return out;
}

// Rectangles that neither overlap nor touch.
bool apart(const Rct& a, const Rct& b) {
    // The comparisons are strict, so a shared edge is not apart: with a.right 100, b.left 100
    // gives false and b.left 101 gives true.
    return a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top;
}

bool held() { return shell::holds(page(), "mouse", "premuto"); }
void set_mouse(const char* value) { shell::set_single(page(), shell::str_fact("mouse", value)); }

// The held item: the first whose picture the task window's title names.
std::optional<Item> held_item(Window w) {
    // The title is compared only during a hold, since outside one it may carry any text. Two items
    // with the same file name cannot be told apart here; the first in record order wins.
    if (!held()) return std::nullopt;
    const std::string title = platform::win_GetText(platform::vpi_GetTaskWin());
    for (const Item& item : items(w))
        if (item.file == title) return item;
    return std::nullopt;
}

// Puts back what the move before saved, and saves what lies under `r` in its place.
void swap_background(Window w, const Rct& r) {
    if (auto saved = state().first(Pattern::any("tutto_pic1"))) {
        const platform::Picture picture = shell::picture_of(saved->args()[0]);
        const Rct at = render::rct_of(saved->args()[1]);
        shell::trap([&] {
            // The source starts at 0,0 because the saved picture holds just the rectangle that was
            // captured, not the whole window.
            platform::pict_Draw(w, picture, at, {0, 0, r.width(), r.height()}, platform::dm_CopyPen);
            platform::pict_Destroy(picture);
        });
    }
    state().remove_all("tutto_pic1");
    // The capture has to follow the restore. Successive places usually overlap, and capturing
    // first would save part of the painted copy as background and leave a trail behind the drag.
    state().add_front(Term::compound("tutto_pic1", {shell::picture_term(platform::pict_GetFromWin(w, r)), render::rct_term(r)}));
}

// The copy is painted at once: a transition at every pointer move would hold the drag up.
void paint_copy(Window w, const std::string& file, const Rct& r) {
    shell::trap([&] {
        platform::BitmapHandle bitmap;
        platform::L_LoadBitmap(file, bitmap, 24, 4);
        // Source and destination have the same size, so the picture is painted unscaled, cut to
        // the item's width and height.
        const Rct source{0, 0, r.width(), r.height()};
        render::with_dc(w, [&](platform::Hdc dc) {
            platform::L_EfxPaintBitmap(dc, bitmap, source, source, r, r, platform::kEffectNone, 1, 0, 1, 1, 1,
                                       platform::kTransparentWhite, 0, 0, platform::kRopSourceCopy);
            return true;
        });
        platform::L_FreeBitmap(bitmap);
    });
}

// The whole-page picture that the drop check releases; an empty one when the page keeps none.
platform::Picture whole_page_picture() {
    auto f = page().first(Pattern::any("tutto_pic"));
    if (!f) return platform::pict_Empty();
    // The record goes as its picture is handed out, so the caller becomes the one owner and no
    // later lookup can find a picture already destroyed.
    page().remove_all("tutto_pic");
    return shell::picture_of(f->args()[0]);
}

}  // namespace

bool preso_l_oggetto(Window w, const platform::Event& e) {
    if (e.kind != platform::e_mousedown || e.button != platform::mb_Left || !pagedb::il()) return false;
    for (const Item& item : items(w)) {
        // A placed item has its place equal to its target, so it is never apart from it and cannot
        // be picked up again. An item that merely touches its target is passed over as well.
        if (!apart(item.place, item.target) || !render::dentro(item.place, e.point)) continue;
        set_mouse("premuto");
        const pagedb::Pnt offset{e.point.x - item.place.left, e.point.y - item.place.top};
        // The offset keeps the grabbed point under the pointer during the whole drag.
        shell::set_single(state(), Term::compound("coordinate_su_cui_premuto", {pagedb::to_term(offset)}));
        platform::win_SetText(platform::vpi_GetTaskWin(), item.file);
        return true;
    }
    return false;
}

bool trascinato_l_oggetto(Window w, const platform::Event& e) {
    if (e.kind != platform::e_mousemove || !pagedb::il()) return false;
    const auto item = held_item(w);
    const auto offset = state().first(Pattern::any("coordinate_su_cui_premuto"));
    if (!item || !offset) return false;
    const auto& d = offset->args()[0].args();
    // A press at 110,60 on an item at 100,50 stores the offset 10,10; a move to 210,160 then puts
    // the copy's corner at 200,150.
    const int x = e.point.x - static_cast<int>(d[0].as_integer()), y = e.point.y - static_cast<int>(d[1].as_integer());
    const Rct r{x, y, x + item->place.width(), y + item->place.height()};
    swap_background(w, r);
    paint_copy(w, item->file, r);
    return true;
}

bool nessun_oggetto_tenuto(Window w, const platform::Event& e) {
    if (e.kind != platform::e_mousemove || !pagedb::il() || held()) return false;
    for (const Item& item : items(w)) {
        // One item away from the pointer is enough to take the event. It falls through when the
        // window has no items or the pointer is inside every one.
        if (render::dentro(item.place, e.point)) continue;
        set_mouse("non premuto");
        return true;
    }
    return false;
}

bool lasciato_l_oggetto(Window w, const platform::Event& e) {
    if (e.kind != platform::e_mouseup || !pagedb::il()) return false;
    const auto item = held_item(w);
    // The page picture is fetched only once an item is known to be held; a release without one
    // leaves the `tutto_pic` record alone.
    return item && verifica(w, item->file, item->place, whole_page_picture(), e.point, {}, item->target);
}

}  // namespace reader
