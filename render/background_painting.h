#pragma once
// The first layer of every page: the background fact `sfondo` as colour rectangles, then
// gradients and tiled pictures. Nothing here is entered in the object registry, so the
// background can be neither hit by the reader nor selected by the author.
#include <string>
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"

namespace render {

using platform::Window;

// Paints each colour rectangle in list order. Author mode: each rectangle with a solid pen and
// brush of its colour under a clip of its own rectangle, white included (pen, brush and clip stay
// at the last colour). Reader mode: each rectangle cleared to its colour under its clip, until the
// first white (16777215) one, which ends the walk unpainted with all after it. Fails in the
// map-marking modes; `page_file` is not used.
bool crea_sfondo_colori(Window w, const std::string& page_file, const std::vector<pagedb::Colore>& colours);

// Paints each background entry in list order, later ones over earlier ones: a gradient text is a
// gradient fill of its rectangle (not limited by the window's clip); any other text is a picture
// file, found with `tentativi` and tiled over the rectangle at its own size. A picture that
// cannot be found fails the walk there, leaving the clip as it was; a picture that cannot be
// read or reports no size is left out. The end of the list sets the clip to the whole client
// area. Paints the same in every mode; `page_file` is not used.
bool crea_sfondo_immagini(Window w, const std::string& page_file, const std::vector<pagedb::Immagine>& images);

}  // namespace render
