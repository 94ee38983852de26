#pragma once
// The page's drawings: the `oggetto_g` records of the page fact `disegni`, painted in list order
// with their own pen and fill and, in author mode, registered as "disegni" page objects.
#include <string_view>
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"

namespace render {

using platform::Window;

// One drawing: a solid pen of `pen_width` in `pen_colour`, the brush of `fill` (an unknown word
// keeps the brush the window had), then the figure. False when `shape` is not a catalogue name.
bool disegna_pure(Window w, std::string_view shape, std::string_view fill, int pen_width, platform::Colour pen_colour,
                  platform::Colour fill_colour, const platform::Rct& r);

// Draws the objects in list order; in author mode each drawn one is registered at the front of
// `struttura_unica`. Stops at, and fails on, an object whose shape is not a catalogue name (the
// ones before it stay); a non-empty list fails in the marking modes without drawing.
bool disegna_oggetti(Window w, const std::vector<pagedb::OggettoG>& objects);

}  // namespace render
