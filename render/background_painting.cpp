// Background colours, gradients and tiled pictures.
#include "render/background_painting.h"

#include "pagedb/state_resets.h"
#include "platform/gui/draw.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "platform/imaging/gradient.h"
#include "render/gradient_text.h"
#include "render/own_dc.h"
#include "render/picture_files.h"
#include "render/tiling.h"
#include "render/walk_pictures.h"
#include "shell/error_sink.h"

namespace render {

namespace {

constexpr platform::Colour kWhite = 16777215;

// Pen and brush take the same colour, so the rectangle's outline merges with its fill.
void paint_author_colour(Window w, const pagedb::Colore& c) {
    const auto colour = static_cast<platform::Colour>(c.color);
    platform::win_SetClip(w, to_rct(c.rect));
    platform::win_SetPen(w, {1, platform::ps_Solid, colour});
    platform::win_SetBrush(w, {platform::pat_Solid, colour});
    platform::draw_Rect(w, to_rct(c.rect));
}

// Tiles the picture of `found` over `rect`; a picture that cannot be read is left out.
void tile_picture(Window w, WalkPictures& pictures, const std::string& found, const platform::Rct& rect) {
    const WalkPictures::Picture* tile = pictures(found);
    if (!tile) return;
    traccia_orizzontale(w, tile->picture, rect.left, rect.top, rect.right, rect.bottom, tile->width, tile->height);
}

// One background entry; false when its picture cannot be found.
bool paint_entry(Window w, platform::Hdc dc, FileFinder& find, WalkPictures& pictures,
                 const pagedb::Immagine& entry) {
    const platform::Rct rect = to_rct(entry.rect);
    // The entry's text is tried as a gradient first; only a text that does not read as one is
    // looked up as a file name.
    if (auto gradient = leggi_gradiente(entry.file)) {
        shell::trap([&] {
            platform::L_EfxGradientFillRect(dc, rect, gradient->style, gradient->start, gradient->end, gradient->steps);
        });
        // The entry counts as painted whatever the trapped fill came to, so the walk goes on.
        return true;
    }
    const auto& found = find(entry.file);
    // A missing file ends the walk, while an unreadable one is skipped inside tile_picture and
    // still reaches the true below.
    if (!found) return false;
    tile_picture(w, pictures, *found, rect);
    return true;
}

}  // namespace

bool crea_sfondo_colori(Window w, const std::string&, const std::vector<pagedb::Colore>& colours) {
    if (pagedb::al()) {
        for (const pagedb::Colore& c : colours) paint_author_colour(w, c);
        return true;
    }
    if (!pagedb::il()) return false;
    for (const pagedb::Colore& c : colours) {
        // White ends the whole list, not just this entry, yet counts as success: red, white, blue
        // paints only red and returns true.
        if (static_cast<platform::Colour>(c.color) == kWhite) return true;
        platform::win_SetClip(w, to_rct(c.rect));
        // The call takes no rectangle, so the clip set just before is what keeps the colour inside
        // this entry's place.
        platform::win_Clear(w, static_cast<platform::Colour>(c.color));
    }
    return true;
}

bool crea_sfondo_immagini(Window w, const std::string&, const std::vector<pagedb::Immagine>& images) {
    FileFinder find;
    WalkPictures pictures;
    const bool painted = with_dc(w, [&](platform::Hdc dc) {
        for (const pagedb::Immagine& entry : images)
            if (!paint_entry(w, dc, find, pictures, entry)) return false;
        return true;
    });
    // An empty list gets here too, so the clip that the last colour rectangle left on the window
    // is widened even on a page without background pictures.
    if (painted) platform::win_SetClip(w, platform::win_GetClientRect(w));
    return painted;
}

}  // namespace render
