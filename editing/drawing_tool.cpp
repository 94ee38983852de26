// A new drawing.
#include "editing/drawing_tool.h"

#include <charconv>

#include "editing/list_primitives.h"
#include "editing/moving.h"
#include "editing/selection_state.h"

namespace editing {

// Everything that can be missing is checked before the page's list is touched.
bool metti_disegno(platform::Window w, const std::string& rest) {
    // For the mode "disegni x" the caller passes " x"; the blank is dropped below and "x" becomes
    // the tool name.
    if (rest.empty() || rest[0] != ' ') return false;
    const auto band = rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru");
    const auto defaults = ritrova_spec();
    if (!band || !defaults) return false;
    int pen_width = 0;
    // The width is stored as text: "3" gives 3, while text that does not begin with a number
    // leaves the 0 set above.
    std::from_chars(defaults->option2.data(), defaults->option2.data() + defaults->option2.size(), pen_width);
    const pagedb::OggettoG drawing{rest.substr(1), defaults->option1, pen_width, defaults->colour1,
                                   defaults->colour2, from_rct(*band)};
    metti_lista("disegni", unisci(drawing, prendi_lista<pagedb::OggettoG>("disegni")));
    return continua_attiva(w, *band);
}

}  // namespace editing
