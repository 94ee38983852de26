// Zooming and moving the panorama view.
#include "reader/panorama_zoom.h"

#include <optional>

#include "pagedb/databases.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "render/registry.h"
#include "shell/handles.h"

namespace reader {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Rct;

// Runs a panorama keyword by replacing the source rectangle, in picture pixels, of one of the
// window's records. A table pairs each keyword with a step function, which computes the new
// rectangle from a View or returns nothing when a limit forbids it. panorama() offers the step to
// the window's records in turn; the first that accepts is drawn and stored again, so the next
// keyword starts from the new view.
struct View {
    Rct source;                 // the part of the picture shown
    platform::PictSize picture;
    Rct area;                   // the window's drawing area
};

using Step = std::optional<Rct> (*)(const View&);

// The view moved back inside the picture; nothing when it is larger than the picture.
std::optional<Rct> inside_picture(Rct r, const platform::PictSize& p) {
    // With the size checked first, a view can cross only one edge in each direction, and a single
    // shift brings it back.
    if (r.width() > p.width || r.height() > p.height) return std::nullopt;
    // In a picture 800 wide, a view from 600 to 810 gets dx -10 and becomes 590 to 800.
    const int dx = r.left < 0 ? -r.left : r.right > p.width ? p.width - r.right : 0;
    const int dy = r.top < 0 ? -r.top : r.bottom > p.height ? p.height - r.bottom : 0;
    return Rct{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

std::optional<Rct> zoom_in(const View& v) {
    const Rct& s = v.source;
    // A step takes 20 from each dimension: a side of 21 shrinks to 1, one of 20 would shrink to
    // nothing.
    if (s.width() <= 20 || s.height() <= 20) return std::nullopt;
    return Rct{s.left + 10, s.top + 10, s.right - 10, s.bottom - 10};
}

std::optional<Rct> zoom_out(const View& v) {
    const Rct& s = v.source;
    // The first view of the window is as large as its drawing area (rounded down to even sizes).
    if (s.width() + 20 > v.area.width() / 2 * 2 || s.height() + 20 > v.area.height() / 2 * 2) return std::nullopt;
    return inside_picture({s.left - 10, s.top - 10, s.right + 10, s.bottom + 10}, v.picture);
}

std::optional<Rct> moved(const Rct& s, int dx, int dy, bool allowed) {
    if (!allowed) return std::nullopt;
    return Rct{s.left + dx, s.top + dy, s.right + dx, s.bottom + dy};
}

// The comparison is strict: in a picture 800 wide a right edge at 789 moves to 799, but one at 790
// stays.
std::optional<Rct> destra(const View& v) { return moved(v.source, 10, 0, v.source.right + 10 < v.picture.width); }
std::optional<Rct> sinistra(const View& v) { return moved(v.source, -10, 0, v.source.left - 10 > 0); }
// "alto" moves the view down the picture, so the image appears to rise; "basso" does the reverse.
std::optional<Rct> alto(const View& v) { return moved(v.source, 0, 20, v.source.bottom + 20 < v.picture.height); }
std::optional<Rct> basso(const View& v) { return moved(v.source, 0, -20, v.source.top - 20 > 0); }

struct Keyword {
    const char* name;
    Step step;
    int strip;  // the strip at the window's bottom that the picture leaves free
};

constexpr Keyword kKeywords[] = {
    {"<zoom in>", zoom_in, 20}, {"<zoom out>", zoom_out, 20}, {"<destra>", destra, 10},
    {"<sinistra>", sinistra, 10}, {"<alto>", alto, 20},        {"<basso>", basso, 20},
};

}  // namespace

bool panorama(Window w, const std::string& keyword) {
    const Keyword* k = nullptr;
    for (const Keyword& known : kKeywords)
        if (keyword == known.name) k = &known;
    if (!k) return false;
    const Rct client = platform::win_GetClientRect(w);
    // This area only limits zoom_out. The drawing below leaves the keyword's own strip free
    // instead.
    const Rct area{client.left, client.top, client.right, client.bottom - 20};
    auto& page = pagedb::database_pagina();
    for (const Term& record : page.all(Pattern{"immagine_panorama", {shell::window_term(w), {}, {}}})) {
        const platform::Picture picture = shell::picture_of(record.args()[2]);
        const View view{render::rct_of(record.args()[1]), platform::pict_GetSize(picture), area};
        auto source = k->step(view);
        if (!source) continue;
        platform::pict_Draw(w, picture, {client.left, client.top, client.right, client.bottom - k->strip}, *source,
                            platform::dm_CopyPen);
        page.remove_first(record);
        // Stored at the front, the record is met first by the next keyword, so repeated steps go
        // on with the same picture while it allows them.
        page.add_front(Term::compound("immagine_panorama", {record.args()[0], render::rct_term(*source), record.args()[2]}));
        // Leaving at once also keeps the loop from going on after the records were changed.
        return true;
    }
    return false;
}

}  // namespace reader
