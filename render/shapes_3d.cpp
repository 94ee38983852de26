// Drawing a page's 3-D shapes.
#include "render/shapes_3d.h"

#include "pagedb/term_codec.h"
#include "pagedb/term_text.h"
#include "platform/imaging/bitmap.h"
#include "platform/imaging/shape_3d.h"
#include "render/picture_files.h"
#include "render/registry.h"
#include "shell/error_sink.h"

namespace render {

namespace {

// Loads the background picture of a shape into `picture`; false when there is none or it cannot
// be read (the handle then holds nothing).
bool background_picture(const std::string& file, platform::BitmapHandle& picture) {
    // An empty name means the shape carries no picture, so the handle is left as the caller made
    // it.
    if (file.empty()) return false;
    // Finishing without an error is not enough: the load counts only if the handle really holds a
    // bitmap.
    if (shell::trap([&] { platform::L_LoadBitmap(file, picture, 24, 4); })) return picture.allocated();
    platform::L_FreeBitmap(picture);
    return false;
}

}  // namespace

// Passes the record's fields on by position. Inner and outer bevels each go as highlight, shadow,
// style, width, so a swapped pair could compile unnoticed.
void disegna_forma_3d(platform::Hdc dc, const pagedb::FormaL& s, const platform::BitmapHandle* background,
                      const platform::Rct& background_rect) {
    const auto c = [](pagedb::Color colour) { return static_cast<platform::Colour>(colour); };
    platform::L_EfxDraw3dShape(dc, s.shape, to_rct(s.rect), c(s.background_color), background, background_rect,
                               s.background_style, c(s.fill_color), s.fill_style, c(s.border_color), s.border_style,
                               s.border_width, c(s.inner_highlight), c(s.inner_shadow), s.inner_style, s.inner_width,
                               c(s.outer_highlight), c(s.outer_shadow), s.outer_style, s.outer_width, s.shadow_x,
                               s.shadow_y, c(s.shadow_color));
}

void dis_forma(platform::Window w, const pagedb::FormaL& s, platform::Hdc dc) {
    const platform::Rct rect = to_rct(s.rect);
    platform::BitmapHandle picture;
    const bool with_picture = background_picture(s.carried, picture);
    // The background rectangle is in the picture's own pixels: a 200 x 100 picture gives {0, 0,
    // 200, 100} wherever the shape stands. Without a picture the shape's rectangle goes along with
    // a null background.
    const platform::Rct picture_rect = with_picture ? platform::Rct{0, 0, picture.width(), picture.height()} : rect;
    registra({w, "forme", "", "", pagedb::term_to_string(pagedb::to_term(s)), rect, {}});
    disegna_forma_3d(dc, s, with_picture ? &picture : nullptr, picture_rect);
    // Reached with or without a picture, so the handle may be one never loaded or one already
    // freed by background_picture.
    platform::L_FreeBitmap(picture);
}

bool disegna_le_forme(platform::Window w, const std::vector<pagedb::FormaL>& shapes, platform::Hdc dc) {
    // The order settles both stacking and registry: with {A, B}, B is painted over A and its entry
    // ends in front of A's.
    for (const pagedb::FormaL& shape : shapes) dis_forma(w, shape, dc);
    return true;
}

}  // namespace render
