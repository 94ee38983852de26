// The scroll-image window: creation, scroll geometry, line steps, painting and its hot-spot maps.
#include "render/scroll_image_window.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "pagedb/term_text.h"
#include "platform/gui/picture.h"
#include "platform/gui/scroll.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "render/child_window_clauses.h"
#include "render/hotspot_maps.h"
#include "render/hotspot_marking.h"
#include "render/picture_record.h"
#include "render/scroll_image_mouse.h"
#include "render/registry.h"
#include "shell/error_sink.h"
#include "shell/facts.h"
#include "shell/handles.h"

namespace render {

namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Event;

constexpr int kLine = 10;
const std::array<const char*, 5> kModes{"panorama", "niente", "due", "orizzontale", "verticale"};

void flag_prima_volta() {
    shell::set_single(pagedb::database_stato(), shell::str_fact("prima_volta_delle_immagini", "prima volta"));
}

// Both bars are made for every mode: the ranges set by the create event then show a bar exactly
// where the picture exceeds the client area by 10 pixels or more, and hide the others. The window
// covers exactly its page rectangle: border and shown bars take room from the client area.
platform::StyleFlags flags() {
    using namespace platform;
    return {wsf_Border, wsf_ClipChildren, wsf_ClipSiblings, wsf_HScroll, wsf_VScroll};
}

// The scroll ranges from the newest picture record: whole lines of what exceeds the client area.
void set_ranges(Window w) {
    const platform::Rct c = platform::win_GetClientRect(w);
    auto newest = prima_pittura();
    const int width = newest ? newest->width : 0;
    const int height = newest ? newest->height : 0;
    platform::win_SetScrollRange(w, platform::sb_Horz, 0, (width - c.right) / kLine * kLine);
    platform::win_SetScrollRange(w, platform::sb_Vert, 0, (height - c.bottom) / kLine * kLine);
}

bool on_create(Window w, const Event& e) {
    if (e.kind != platform::e_create) return false;
    set_ranges(w);
    flag_prima_volta();
    return true;
}

// One line step on `bar` by `delta`; refused past either end of the range.
void line_step(Window w, int bar, int delta, bool resets_flag) {
    const int to = platform::win_GetScrollPos(w, bar) + delta;
    if (to < 0 || to > platform::win_GetScrollRange(w, bar).max) return;
    platform::win_SetScrollPos(w, bar, to);
    platform::win_SendEvent(w, platform::ev_update(platform::win_GetClientRect(w)));
    if (resets_flag) flag_prima_volta();
}

// A step to the right keeps the look flag as it was; the other three reset it.
bool on_scroll(Window w, const Event& e) {
    const bool vertical = e.kind == platform::e_vscroll;
    if (!vertical && e.kind != platform::e_hscroll) return false;
    const int bar = vertical ? platform::sb_Vert : platform::sb_Horz;
    if (e.scroll_code == platform::sc_LineDown) line_step(w, bar, kLine, vertical);
    else if (e.scroll_code == platform::sc_LineUp) line_step(w, bar, -kLine, true);
    else return false;
    return true;
}

bool on_mouse(Window w, const Event& e) { return inoltra_al_padre(w, e, true); }

bool on_update(Window w, const Event& e) {
    if (e.kind != platform::e_update) return false;
    auto record = pittura_named(platform::win_GetText(w));
    if (!record) return false;
    const int h = platform::win_GetScrollPos(w, platform::sb_Horz);
    const int v = platform::win_GetScrollPos(w, platform::sb_Vert);
    const platform::Rct& view = record->view;
    platform::pict_Draw(w, record->picture, view, {view.left + h, view.top + v, view.right + h, view.bottom + v});
    ultima_cosa(w);
    return true;
}

// The first `kind` fact of the page file named by the parent's title, read into a store of its
// own as the page is read: a line that does not read is passed over.
std::optional<Term> from_page_file(Window w, const char* kind) {
    pagedb::Database scratch(std::make_unique<pagedb::Type>(pagedb::database_pagina().kinds()));
    const std::string page_file = platform::win_GetText(platform::win_GetParent(w));
    if (!shell::trap([&] { pagedb::load_readable_text(scratch, platform::read_text(page_file)); })) return std::nullopt;
    return scratch.first(Pattern::any(kind));
}

template <class Spot>
std::optional<std::vector<Spot>> map_of(Window w, const char* kind) {
    auto fact = from_page_file(w, kind);
    return fact ? pagedb::from_list_fact<Spot>(*fact) : std::nullopt;
}

}  // namespace

platform::Handler win_scroll_img_eh() {
    platform::Handler h;
    for (platform::Clause c : {dimentica_le_coordinate, on_create, on_scroll, on_mouse, movimento_sulle_immagini,
                               clic_sulle_immagini, marcatura, on_update, ridimensiona, menu_al_padre})
        h.add_clause(c);
    return h;
}

bool win_scroll_img_Create(Window parent, const platform::Rct& rct, const std::string& name, const std::string& mode) {
    if (std::find(kModes.begin(), kModes.end(), mode) == kModes.end()) return false;
    const Window w = platform::win_CreateCovering(rct, "scroll_img", parent, flags(), win_scroll_img_eh());
    platform::win_SetText(w, name);
    pagedb::database_pagina().add_front(Term::compound("finestra_figlia_img", {shell::window_term(w), rct_term(rct)}));
    if (mode == "panorama") carica_le_coordinate_vr(w, name);
    else carica_le_coordinate_figlia(w, name);
    return true;
}

void attiva_img_scroll() {
    pagedb::database_pagina().for_each(Pattern::any("finestra_figlia_img"), [](const Term& fact) {
        shell::trap([&] { platform::win_SetState(shell::window_of(fact.args()[0]), {platform::wsf_Enabled}); });
    });
}

bool carica_le_coordinate_figlia(Window w, const std::string&) {
    auto spots = map_of<pagedb::CoordFiglia>(w, "coordinate_figlia");
    return spots && carica_coordinate_mappe_figlia(w, *spots);
}

bool carica_le_coordinate_vr(Window w, const std::string&) {
    auto spots = map_of<pagedb::CoordVr>(w, "coordinate_vr");
    return spots && carica_coordinate_mappe_VR(w, *spots);
}

}  // namespace render
