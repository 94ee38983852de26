// Filling the kiosk window by the page's scheme.
#include "reader/kiosk_fill.h"

#include "pagedb/databases.h"
#include "platform/gui/draw.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "render/picture_files.h"
#include "render/tiling.h"

namespace reader {

// Paints the kiosk window from the first `schema` record, as a plain colour or a tiled picture,
// and falls back to black when either cannot be done. The update handler passes both names on, and
// the fill picks the way by which of them is empty.
std::optional<platform::Colour> dammi_il_colore(const std::string& name) {
    // Red is in the lowest byte and blue in the highest: "giallo" is 255 + 65280 = 65535, red plus
    // green. The match is case-sensitive.
    static const std::pair<const char*, platform::Colour> kColours[] = {
        {"rosso", 255},       {"bianco", 16777215}, {"nero", 0},       {"grigio", 8421504},
        {"giallo", 65535},    {"ciano", 16776960},  {"verde", 65280},  {"blu", 16711680}};
    for (const auto& [known, colour] : kColours)
        if (name == known) return colour;
    return std::nullopt;
}

bool azione_riempi(Window w, const std::string& colour_name, const std::string& picture_file) {
    if (picture_file.empty()) {
        auto colour = dammi_il_colore(colour_name);
        if (colour) platform::win_Clear(w, *colour);
        // With both names empty the lookup finds no colour, so this also answers false.
        return colour.has_value();
    }
    if (!colour_name.empty()) return false;
    auto found = render::trova_file(picture_file);
    auto picture = found ? render::load_picture(*found) : std::nullopt;
    if (!picture) return false;
    const platform::PictSize size = platform::pict_GetSize(*picture);
    // A picture without width or height would never advance the tiling.
    const bool tiled = size.width > 0 && size.height > 0;
    if (tiled) {
        const platform::Rct r = platform::win_GetClientRect(w);
        render::traccia_orizzontale(w, *picture, r.left, r.top, r.right, r.bottom, size.width, size.height);
        platform::win_SetClip(w, r);
    }
    // Reached with or without tiling, so a picture of no size is released too.
    platform::pict_Destroy(*picture);
    return tiled;
}

bool win_kiok_eh(Window w, const platform::Event& e) {
    if (e.kind != platform::e_update) return false;
    auto scheme = pagedb::database_pagina().first(pagedb::Pattern::any("schema"));
    // The record holds the picture file first and the colour second, the reverse of the
    // parameters.
    if (!scheme || !azione_riempi(w, scheme->args()[1].as_string(), scheme->args()[0].as_string()))
        platform::win_Clear(w, 0);
    return true;
}

}  // namespace reader
