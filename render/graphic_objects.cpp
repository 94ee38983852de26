// Drawing the page's drawings and registering them for the author's editing.
#include "render/graphic_objects.h"

#include <string>

#include "pagedb/state_resets.h"
#include "platform/gui/draw.h"
#include "render/fill_styles.h"
#include "render/picture_files.h"
#include "render/registry.h"
#include "render/shape_catalogue.h"

namespace render {

namespace {

// Drawings have no font: their registry entries carry this placeholder.
const pagedb::Term& no_font() {
    // The length is given because the text holds zero bytes, at the first of which a plain C
    // string would end.
    static const pagedb::Term font = pagedb::Term::binary(std::string("\x02\0\0\0", 4));
    return font;
}

bool draw(Window w, const pagedb::OggettoG& o) {
    return disegna_pure(w, o.shape, o.fill, o.pen_width, static_cast<platform::Colour>(o.pen_color),
                        static_cast<platform::Colour>(o.fill_color), to_rct(o.rect));
}

void register_drawing(Window w, const pagedb::OggettoG& o) {
    // Width 2, pen colour 255 and fill colour 65280 give "2 255 65280".
    const std::string pens =
        std::to_string(o.pen_width) + " " + std::to_string(o.pen_color) + " " + std::to_string(o.fill_color);
    registra({w, "disegni", o.shape, o.fill, pens, to_rct(o.rect), {}, no_font()});
}

}  // namespace

bool disegna_pure(Window w, std::string_view shape, std::string_view fill, int pen_width, platform::Colour pen_colour,
                  platform::Colour fill_colour, const platform::Rct& r) {
    // Pen and brush are set before the figure, which is drawn with what the window holds. They are
    // not put back, so a later drawing with an unknown fill word takes whatever brush is left.
    platform::win_SetPen(w, platform::Pen{pen_width, platform::ps_Solid, pen_colour});
    fai_lo_sfondo(w, fill, fill_colour);
    return ora_oggetto(w, shape, r);
}

bool disegna_oggetti(Window w, const std::vector<pagedb::OggettoG>& objects) {
    // An empty list succeeds before the mode is looked at, so a page without drawings does not
    // fail in the marking modes.
    if (objects.empty()) return true;
    const bool author = pagedb::al();
    if (!author && !pagedb::il()) return false;
    for (const pagedb::OggettoG& o : objects) {
        if (!draw(w, o)) return false;
        // Registering follows a successful draw, so a refused shape leaves no entry. As entries go
        // to the front, the drawing painted last, on top, is met first.
        if (author) register_drawing(w, o);
    }
    return true;
}

}  // namespace render
