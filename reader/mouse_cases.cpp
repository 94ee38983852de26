// The reader's mouse cases over texts, image maps, colour-keyed areas, panoramas and media zones.
#include "reader/mouse_cases.h"

#include <charconv>
#include <optional>

#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "pagedb/tokens.h"
#include "platform/gui/draw.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "reader/action_interpreter.h"
#include "reader/link_history.h"
#include "reader/name_arithmetic.h"
#include "render/button_actions.h"
#include "render/button_reader_clauses.h"
#include "render/registry.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "shell/media_calls.h"
#include "shell/page_window.h"
#include "shell/window_teardown.h"

namespace reader {

namespace {

using pagedb::Pattern;
using pagedb::Term;

constexpr int kPressGroup = 31, kReleaseGroup = 32, kMapPressGroup = 33, kMoveGroup = 34;

using pagedb::state;

// A registry record of one kind on the window: its three strings, rectangle and string list.
struct Record {
    // What the strings mean depends on the kind. For "testo semplice" strings[1] is the action;
    // for "coordinate" s1 is the action and s3 the title of the page it belongs to; for
    // "coordinate colore" s1 is the colour key and s2 the text whose action follows the '§'.
    std::string s1, s2, s3;
    platform::Rct rect;
    std::vector<std::string> strings;
};

// The window's records of `kind`, newest first.
std::vector<Record> records(Window w, const char* kind) {
    // The records are copied out before any case looks at them, so an action that changes the
    // state database while a case walks the list cannot disturb the walk.
    std::vector<Record> out;
    const Pattern of_kind{"struttura_unica", {shell::window_term(w), Term::string(kind), {}, {}, {}, {}, {}, {}}};
    state().for_each(of_kind, [&](const Term& fact) {
        const auto& a = fact.args();
        Record r{a[2].as_string(), a[3].as_string(), a[4].as_string(), render::rct_of(a[5]), {}};
        for (const Term& s : a[6].items()) r.strings.push_back(s.as_string());
        out.push_back(std::move(r));
    });
    return out;
}

// A left-button event counts only while pagedb::il() holds as well.
bool left(const platform::Event& e, platform::EventKind kind) {
    return e.kind == kind && e.button == platform::mb_Left && pagedb::il();
}

// The colour number of a colour-keyed area's key "colore N"; nothing for another text.
std::optional<platform::Colour> colour_key(const std::string& key) {
    // "colore 255" splits into the word "colore" and the number token "255", giving colour 255.
    // The word is compared exactly, so "Colore 255" is no key.
    const auto word = pagedb::fronttoken(key);
    if (!word || word->text != "colore") return std::nullopt;
    const auto number = pagedb::fronttoken(word->rest);
    if (!number || (number->kind != pagedb::TokenKind::integer && number->kind != pagedb::TokenKind::real))
        return std::nullopt;
    // Read as a double because the token may be an integer or a real; a double holds every 32-bit
    // whole number exactly. The range test comes before the cast, so the value always fits in 32
    // bits.
    double value = 0;
    const auto [end, ec] = std::from_chars(number->text.data(), number->text.data() + number->text.size(), value);
    if (ec != std::errc() || value < 0 || value > 4294967295.0) return std::nullopt;
    return static_cast<platform::Colour>(value);
}

// Puts back the area's look saved when the pointer came onto it; false when none is saved.
bool restore_look(Window w, const platform::Rct& r) {
    const auto saved = state().first(Pattern::any("pittura_per_update"));
    if (!saved) return false;
    // The picture goes back at the area's top left corner, and only then is the saved state given
    // up, since the handle drawn here comes from it.
    platform::pict_Draw(w, shell::picture_of(saved->args()[0]), platform::Pnt{r.left, r.top});
    shell::distruggi_pit_update();
    return true;
}

}  // namespace

bool premuto_il_testo(Window w, const platform::Event& e) {
    if (!left(e, platform::e_mousedown)) return false;
    // A record without exactly three strings is passed over before strings[1] is read. When
    // azione_2 fails, the search goes on to older texts under the same point.
    for (const Record& r : records(w, "testo semplice"))
        if (r.strings.size() == 3 && render::dentro(r.rect, e.point) && render::azione_2(w, r.strings[1], e.point, r.rect))
            return true;
    return false;
}

bool premuto_il_panorama(Window w, const platform::Event& e) {
    if (!left(e, platform::e_mousedown)) return false;
    const Pattern of_window{"immagine_panorama", {shell::window_term(w), {}, {}}};
    // The press counts only while the fact stands exactly like this, zeros included. A press at
    // (120, 45) turns it into ("vero", 120, 45), so later presses fail here until the fact is put
    // back, as popup_flags does when a pop-up opens.
    const Term first_time = Term::compound("premuto_per_panorama",
                                           {Term::string("prima volta"), Term::integer(0), Term::integer(0)});
    // Both conditions are needed: the window has to show a panorama picture, and no press may have
    // been taken yet.
    if (!pagedb::database_pagina().contains(of_window) || !state().contains(Pattern::exactly(first_time))) return false;
    shell::set_single(state(), Term::compound("premuto_per_panorama", {Term::string("vero"), Term::integer(e.point.x),
                                                                       Term::integer(e.point.y)}));
    return true;
}

// The press records the link and puts the area's look back; the action itself runs once per
// click, at the release.
bool premuta_la_mappa(Window w, const platform::Event& e) {
    if (!left(e, platform::e_mousedown)) return false;
    const std::string title = platform::win_GetText(w);
    for (const Record& r : records(w, "coordinate")) {
        // An area counts only while the window still bears the title it was registered under, so
        // areas of another page do not answer.
        if (r.s3 != title || !render::dentro(r.rect, e.point)) continue;
        // The title is the page being left, and asserta_per_utlimo_link itself decides by the link
        // whether to record it. This comes before the look is put back, so the history does not
        // depend on a saved look.
        asserta_per_utlimo_link(title, r.s1);
        // With no saved look the press is not answered by this area, and the event may pass on to
        // other cases.
        if (restore_look(w, r.rect)) return true;
    }
    return false;
}

bool rilasciata_la_mappa(Window w, const platform::Event& e) {
    if (e.kind != platform::e_mouseup || !pagedb::il()) return false;
    for (const Record& r : records(w, "coordinate"))
        if (render::dentro(r.rect, e.point)) return azione_del_programma(w, r.s1);
    return false;
}

// Colour keys are compared as colour numbers, so every colour of 32 bits finds its area.
bool rilasciato_il_colore(Window w, const platform::Event& e) {
    if (e.kind != platform::e_mouseup || !pagedb::il()) return false;
    // Read once, before any link runs, so all areas are compared with the same pixel.
    const platform::Colour under = platform::win_GetPixel(w, e.point);
    for (const Record& r : records(w, "coordinate colore")) {
        // A key that reads as no colour is an empty optional, which equals no pixel, so such a
        // record is skipped without a test of its own.
        if (colour_key(r.s1) != under) continue;
        platform::cursor_Set(w, render::kCursoreMano);
        ricava_link1(w, r.s2);
        // ricava_link1 reports nothing back, so a matching colour answers the release even when
        // its text holds no '§'.
        return true;
    }
    return false;
}

bool uscito_dalla_zona_media(Window, const platform::Event& e) {
    // The flag arms the case: it has to be "vero" for a move to stop the medium.
    if (e.kind != platform::e_mousemove || !pagedb::il() || !shell::holds(state(), "prima_volta_per_fermarlo", "vero"))
        return false;
    const auto zone = state().first(Pattern::any("per_fermarlo"));
    // `per_fermarlo` holds the alias first and the zone's rectangle second. A move inside the
    // rectangle changes nothing.
    if (!zone || render::dentro(render::rct_of(zone->args()[1]), e.point)) return false;
    const std::string alias = zone->args()[0].as_string();
    shell::mciSendStringA("stop " + alias + " ");
    // Rewound after the stop, so that the next play without a start position begins at the
    // beginning.
    shell::mciSendStringA("seek " + alias + " to start");
    // Disarms the case; without this every further move outside the zone would send the stop and
    // the seek again.
    shell::set_single(state(), shell::str_fact("prima_volta_per_fermarlo", "falso"));
    return true;
}

void install_mouse_cases() {
    // The static's initializer runs at the first call only, so calling again cannot put a case
    // into its group twice.
    static const bool installed = [] {
        auto& press = shell::page_clauses(kPressGroup);
        press.insert(press.begin(), premuto_il_testo);
        press.push_back(premuto_il_panorama);
        auto& release = shell::page_clauses(kReleaseGroup);
        release.insert(release.end(), {rilasciata_la_mappa, rilasciato_il_colore});
        shell::page_clauses(kMapPressGroup).push_back(premuta_la_mappa);
        auto& moves = shell::page_clauses(kMoveGroup);
        moves.insert(moves.begin(), uscito_dalla_zona_media);
        return true;
    }();
    (void)installed;
}

}  // namespace reader
