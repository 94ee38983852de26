// Building and painting the items of a drag-and-drop exercise.
#include "render/drag_items.h"

#include <optional>

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/picture.h"
#include "platform/imaging/effect_paint.h"
#include "render/registry.h"
#include "shell/error_sink.h"
#include "render/picture_files.h"
#include "shell/handles.h"

namespace render {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Rct;

// These words are stored as the last argument of `azione_drop` and compared again in
// disegna_punto_giusto, so both sides must use the same constants.
constexpr const char* kChosen = "selezionato";
constexpr const char* kNotChosen = "non selezionato";

struct Size {
    int width = 0, height = 0;
};

// The picture's size from its file; 0 x 0 when the file cannot be read.
Size size_of(const std::string& path) {
    platform::FileInfo info;
    if (!shell::trap([&] { platform::L_FileInfo(path, info, 0); })) return {};
    return {info.Width, info.Height};
}

// paint_items reads these arguments by position: 1 is the start, 2 the path, 4 the target and 5
// the state. A change of order here must be made there too.
void add_record(Window w, const Rct& start, const std::string& path, const std::string& page, const Rct& target,
                const char* state) {
    pagedb::database_pagina().add_front(Term::compound(
        "azione_drop", {shell::window_term(w), rct_term(start), Term::string(path), Term::string(page),
                        rct_term(target), Term::string(state)}));
}

// The entry keeps the picture name as the exercise gives it, whereas the `azione_drop` record
// holds the path that was found, and the four coordinates are stored as text.
void register_item(Window w, const pagedb::Drop& d, const Rct& start) {
    registra({w, "trascinamento", d.link, "", d.picture, start,
              {std::to_string(d.first_x), std::to_string(d.first_y), std::to_string(d.second_x),
               std::to_string(d.second_y)}});
}

// The first pass: one record per item, in list order. False at an item whose picture is not found.
bool record_items(Window w, const std::vector<pagedb::Drop>& items, bool author) {
    // Stopping at a missing picture does not undo the records already added for the items before
    // it.
    for (const pagedb::Drop& d : items) {
        auto path = trova_file(d.picture);
        if (!path) return false;
        const Size s = size_of(*path);
        // The first point is the top-left corner: a 40 x 30 picture at (100, 50) starts at 100 50
        // 140 80. An unreadable size gives an empty rectangle at that point, and the item is still
        // recorded.
        const Rct start{d.first_x, d.first_y, d.first_x + s.width, d.first_y + s.height};
        if (author) {
            // For the author the second point is again a top-left corner, and the state is "non
            // selezionato" without a look at what has been solved.
            add_record(w, start, *path, d.link, {d.second_x, d.second_y, d.second_x + s.width, d.second_y + s.height},
                       kNotChosen);
            register_item(w, d, start);
        } else {
            // For the reader the second point is the centre of the zone. The halves are whole
            // numbers: a 41 x 30 picture with the second point (200, 100) gives 180 85 220 115,
            // one pixel narrower than the picture.
            const Rct zone{d.second_x - s.width / 2, d.second_y - s.height / 2, d.second_x + s.width / 2,
                           d.second_y + s.height / 2};
            decidi_modo_azione_drop(w, start, *path, d.link, zone);
        }
    }
    return true;
}

// White pixels are left out, so the page shows through around the item's shape.
void paint(platform::Hdc dc, const platform::BitmapHandle& bitmap, const Rct& source, const Rct& place) {
    platform::L_EfxPaintBitmap(dc, bitmap, source, source, place, place, 1000, 1, 0, 1, 1, 1,
                               platform::kTransparentWhite, 0, 0, platform::kRopSourceCopy);
}

// `tutto_pic1` becomes the placeholder for the item at `start`: no background saved yet. The
// picture of the record it replaces is destroyed with it.
void forget_saved_background(const Rct& start) {
    auto& state = pagedb::database_stato();
    if (auto old = state.first(Pattern::any("tutto_pic1"))) {
        const platform::Picture picture = shell::picture_of(old->args()[0]);
        // The old record may be the placeholder with an empty picture, or hold one already gone,
        // so existence is tested before destroying.
        if (platform::pict_Exists(picture)) platform::pict_Destroy(picture);
    }
    // Removing before adding keeps `tutto_pic1` a single fact.
    state.remove_all("tutto_pic1");
    state.add_front(Term::compound("tutto_pic1", {shell::picture_term(platform::pict_Empty()), rct_term(start)}));
}

// The second pass: every record of the window, newest first; a record whose picture is not found
// is skipped.
void paint_items(Window w, bool author) {
    // Only the window is fixed in the pattern, so records left by an earlier crea_drag on the same
    // window are painted as well.
    for (const Term& record : pagedb::database_pagina().all(Pattern{"azione_drop", {shell::window_term(w), {}, {}, {}, {}, {}}})) {
        const auto& a = record.args();
        auto path = trova_file(a[2].as_string());
        if (!path) continue;
        const Size s = size_of(*path);
        const Rct source{0, 0, s.width, s.height}, start = rct_of(a[1]);
        // The trap stands around one item, so a picture that fails to load does not keep the
        // following ones from being painted.
        shell::trap([&] {
            platform::BitmapHandle bitmap;
            platform::L_LoadBitmap(*path, bitmap, 24, 4);
            const platform::Hdc dc = platform::GetDC(w);
            if (author) paint(dc, bitmap, source, start);
            else disegna_punto_giusto(dc, bitmap, source, start, rct_of(a[4]), a[5].as_string());
            platform::ReleaseDC(w, dc);
            platform::L_FreeBitmap(bitmap);
        });
        // Runs once per painted record and replaces the fact before it, so after the loop the
        // placeholder names the last record visited, which is the oldest one found.
        if (!author) forget_saved_background(start);
    }
}

}  // namespace

// Author mode wins when both modes hold; with neither, nothing is recorded or painted. The
// recording pass must finish first, because the painting pass works from the records and not from
// `items`. True means that the items were recorded: one skipped while painting does not change the
// result.
bool crea_drag(Window w, const std::vector<pagedb::Drop>& items) {
    const bool author = pagedb::al();
    if (!author && !pagedb::il()) return false;
    if (!record_items(w, items, author)) return false;
    paint_items(w, author);
    return true;
}

// Solved means that a `selezionato_si` fact matches in all four values. The target is the centred
// zone from record_items, so another start, path or zone size makes the item count as unsolved.
void decidi_modo_azione_drop(Window w, const Rct& start, const std::string& path, const std::string& page,
                             const Rct& target) {
    const bool solved = pagedb::database_stato().contains(
        Pattern::exactly(Term::compound("selezionato_si", {rct_term(start), Term::string(path), Term::string(page),
                                                           rct_term(target)})));
    add_record(w, start, path, page, target, solved ? kChosen : kNotChosen);
}

// A solved item is painted at its target and an unsolved one at its start. Any other state word
// paints nothing and gives false.
bool disegna_punto_giusto(platform::Hdc dc, const platform::BitmapHandle& bitmap, const Rct& source, const Rct& start,
                          const Rct& target, const std::string& state) {
    if (state != kChosen && state != kNotChosen) return false;
    paint(dc, bitmap, source, state == kChosen ? target : start);
    return true;
}

}  // namespace render
