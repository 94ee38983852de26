// Turning the page's hot-spot maps into the records that hit tests use.
#include "render/hotspot_maps.h"

#include <algorithm>
#include <cctype>

#include "pagedb/databases.h"
#include "platform/gui/draw.h"
#include "platform/gui/window.h"
#include "render/picture_files.h"
#include "render/registry.h"
#include "shell/handles.h"

namespace render {

namespace {

using pagedb::Term;

constexpr platform::Colour kMapFrame = 255;

// Without the fact the word is empty, which `allo` refuses like any other word it does not know.
std::string mode() {
    auto fact = pagedb::database_stato().first(pagedb::Pattern::any("voduru_zureduv"));
    return fact ? fact->args()[0].as_string() : std::string();
}

// The leading token of the text (up to the first blank), in small letters.
std::string first_word(const std::string& text) {
    // Leading blanks are skipped and only a blank ends the word: " Colore 12" gives "colore", but
    // "colore;12" stays whole. A text of blanks gives an empty word. The characters are taken as
    // unsigned because the classification functions are undefined for negative values.
    const auto begin = std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    const auto end = std::find_if(begin, text.end(), [](unsigned char c) { return std::isspace(c); });
    std::string word(begin, end);
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

}  // namespace

bool allo(Window w, const platform::Rct& r, const std::string& m) {
    if (m == "zureduv") return true;
    if (m != "voduru") return false;
    // The hollow brush keeps the page visible inside the outline. This pen and brush stay set in
    // the window afterwards.
    platform::win_SetPen(w, platform::Pen{1, platform::ps_Dot, kMapFrame});
    platform::win_SetBrush(w, platform::Brush{platform::pat_Hollow, kMapFrame});
    platform::draw_Rect(w, r);
    return true;
}

void metti_colore(Window w, const std::string& first, const std::string& second, const std::string& title,
                  const platform::Rct& r) {
    // The spot's link arrives as `first`, so the link's opening word alone picks the kind; the
    // graphic text has no say in it.
    const char* kind = first_word(first) == "colore" ? "coordinate colore" : "coordinate";
    registra({w, kind, first, second, title, r, {}});
}

bool carica_coordinate_mappe(Window w, const std::vector<pagedb::Coord>& spots) {
    for (const pagedb::Coord& spot : spots) {
        const platform::Rct r = to_rct(spot.rect);
        // The check comes before the registration, so a refused mode leaves no entry for the spot.
        // An empty list never asks for the mode and succeeds in every mode.
        if (!allo(w, r, mode())) return false;
        metti_colore(w, spot.link, spot.graphic, platform::win_GetText(w), r);
    }
    return true;
}

// The mode is not consulted here, so these spots are recorded in the marking modes too. Spots A,
// B, C end up as C, B, A at the front of the page database.
bool carica_coordinate_mappe_VR(Window w, const std::vector<pagedb::CoordVr>& spots) {
    for (const pagedb::CoordVr& spot : spots)
        pagedb::database_pagina().add_front(Term::compound(
            "coordinate_virtuali", {shell::window_term(w), rct_term(to_rct(spot.rect)), Term::string(spot.link)}));
    return true;
}

// Unlike the panorama spots these go to the state database, and the look stands before the
// rectangle with the link last; code that reads the records by position depends on this order.
bool carica_coordinate_mappe_figlia(Window w, const std::vector<pagedb::CoordFiglia>& spots) {
    for (const pagedb::CoordFiglia& spot : spots)
        pagedb::database_stato().add_front(
            Term::compound("coordinate_immagini_intere", {shell::window_term(w), Term::string(spot.graphic),
                                                          rct_term(to_rct(spot.rect)), Term::string(""),
                                                          Term::string(spot.link)}));
    return true;
}

}  // namespace render
