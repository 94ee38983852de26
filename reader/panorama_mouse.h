#pragma once
// Dragging over a panorama in reader mode. After a left press on a page that shows a panorama
// (which records the press point in `premuto_per_panorama`), each pointer move with the left
// button held is classified against the press point: within 3 pixels of the press row it pans
// right or left, within 3 pixels of the press column up or down, by as many pixels a tick as the
// pointer is away from the press point, with the matching arrow cursor; the pan timer (100 ms)
// runs the pending kind "realtà virtuale". Over the panorama's hot areas (`coordinate_virtuali`,
// in picture pixels) the pointer is a pointing hand. The left release ends a pan in progress and
// follows the link of the hot area under the pointer. A move that comes with the left button no
// longer held (its release fell outside every window) ends the pan in the same way.
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace reader {

using platform::Window;

// Classifies the drag from (x0, y0) to (x, y): sets the arrow cursor and records direction and
// range; false, changing nothing, for a pointer off both bands or on the press point.
bool confronta_e_agisci(Window w, int x0, int y0, int x, int y);

// The pan timer on `w`, unless one is recorded already; `killtimervr` is the shell's.
void starttimervr(Window w);

bool trascinato_il_panorama(Window w, const platform::Event& e);
bool sopra_zona_panorama(Window w, const platform::Event& e);
bool fuori_zone_panorama(Window w, const platform::Event& e);
bool rilasciato_il_panorama(Window w, const platform::Event& e);

}  // namespace reader
