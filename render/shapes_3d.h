#pragma once
// The 3-D shapes of a page (`forme_l`, newest first): each record drawn with the imaging layer's
// 3-D shape call and registered as page object "forme" with its term text, so that selection,
// copy and the edit path work on it. Both programs draw shapes through these two operations.
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"
#include "platform/imaging/bitmap.h"
#include "platform/imaging/device_context.h"

namespace render {

// Draws one record on `dc` with the imaging layer's 3-D shape call, with `background_rect` of
// `background` as its background picture (none: null), registering nothing. The shapes dialog's
// preview draws through it too, so a preview shows a shape as the page does.
void disegna_forma_3d(platform::Hdc dc, const pagedb::FormaL& shape, const platform::BitmapHandle* background,
                      const platform::Rct& background_rect);

// Draws one record on `dc` and adds its registry entry (window, "forme", "", "", the record's
// term text, its rectangle, no strings, no font) in front. A record naming a background picture
// loads it and shows it through the shape (image styles); a picture that cannot be read leaves
// the shape without a background picture.
void dis_forma(platform::Window w, const pagedb::FormaL& shape, platform::Hdc dc);

// Draws every record of `shapes`, front first, so that a later record lies on top and its
// registry entry in front. Always true.
bool disegna_le_forme(platform::Window w, const std::vector<pagedb::FormaL>& shapes, platform::Hdc dc);

}  // namespace render
