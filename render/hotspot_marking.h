#pragma once
// Marking hot spots in scroll-image windows. In the modes "marcatura sottofinestra" and
// "marcatura panorama" (state fact `voduru_zureduv`) the author selects a spot with a press,
// draws a new one with a rubber band or reopens one with a double click; a released band or a
// double click opens the hot-spot dialog, which stores the spot in the page's `coordinate_figlia`
// or `coordinate_vr` list. Spots are in picture coordinates: a window point (x, y) is the picture
// point (x + H, y + V), H and V being the window's scroll positions. A point on any edge of a
// spot lies in it.
#include <functional>
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace render {

using platform::Window;

// The marking clauses of the scroll-image window's handler, tried in order: select a panorama
// spot, select a sub-window spot, start a band (press); follow the band (move); new spot
// (release); reopen a sub-window spot, reopen a panorama spot (double click). Each tests its
// event and the mode first.
bool marcatura(Window w, const platform::Event& e);

// Run after the window's picture is painted: in reader mode true; in the two marking modes the
// window's own spots are framed in red and the result is false; in any other mode false.
bool ultima_cosa(Window w);

// Opens the hot-spot dialog "coordinate" over the page window with a link and a look; it reads
// `rettangolo_per_voduru`, `avi_condizione` and `struttura_unica_sel`. The dialog belongs to the
// property dialogs, which put their opener here when they are installed.
using DialogoCoordinate = std::function<void(Window parent, const std::string& link, const std::string& look)>;
DialogoCoordinate& dlg_coordinate_Create();

}  // namespace render
