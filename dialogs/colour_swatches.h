#pragma once
// The colour swatches of the set-up dialogs: controls of the window classes "custom3" (the eight
// colours of a 3-D shape, state record `c_forme`, on the shapes dialog) and "custom5" (the two
// colours of a gradient, state record `colori_gradient_def`, on the gradient dialog). A swatch
// is filled with the colour of its place in the record; a click opens the colour chooser on
// black and, when confirmed, puts the chosen colour into that place and repaints the swatch.
// The place comes from the swatch's control id:
//   "custom3": 10286 fill, 10287 background, 10288 border, 10289 inner highlight,
//              10290 inner shadow, 10291 outer highlight, 10292 outer shadow, 10293 shadow;
//   "custom5": 10036 first colour, 10319 second colour.
// A swatch with another id, or without its record, paints nothing and ignores clicks.
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

// Binds the class "custom3" to the shape colour swatches (replacing an earlier binding).
void colori_register();
// Binds the class "custom5" to the gradient colour swatches. The class name is shared with the
// picture previews of other dialogs: the binding made last before a dialog opens is in force.
void colori_register1();

bool win_colori_eh(platform::Window swatch, const platform::Event& e);
bool win_colori1_eh(platform::Window swatch, const platform::Event& e);

}  // namespace dialogs
