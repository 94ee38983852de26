#pragma once
// The panorama keywords: "<zoom in>" and "<zoom out>" magnify the window's panorama picture by one
// step of 10 pixels on each side or take one step back; "<destra>", "<sinistra>" (10 pixels),
// "<alto>" and "<basso>" (20 pixels) move the view. Each changes the source rectangle of the
// window's `immagine_panorama` record and draws that part of the picture stretched over the window
// at once.
//
// Zooming is per window and bounded by the picture: a window zooms out only as far as the view it
// was first shown with (the size of its drawing area), never beyond the picture's edges (a view
// that would cross an edge is moved back inside it), and zooms in only while the view keeps a
// size.
#include <string>

#include "platform/gui/gui_types.h"

namespace reader {

using platform::Window;

// Runs the keyword on the first record of `w` that allows the step. False when `keyword` is not a
// panorama keyword or no record of the window allows it; nothing is drawn then.
bool panorama(Window w, const std::string& keyword);

}  // namespace reader
