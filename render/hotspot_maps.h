#pragma once
// Hot-spot maps. A page's `coordinate` spots become page objects in `struttura_unica` (and, in
// author mode, dotted red outlines on the page); its panorama spots (`coordinate_vr`) become
// `coordinate_virtuali` records (page database) and the spots of a picture sub-window
// (`coordinate_figlia`) become `coordinate_immagini_intere` records (state database) of that
// window. Every record is added at the front, so later look-ups find the last spot first.
#include <string>
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"

namespace render {

using platform::Window;

// Registers each spot, outlining it first in author mode. False at the first spot when the mode
// is neither author nor reader mode (a marking mode): nothing is registered then.
bool carica_coordinate_mappe(Window w, const std::vector<pagedb::Coord>& spots);
// Adds coordinate_virtuali(window, rect, action) per spot; draws nothing. Always true.
bool carica_coordinate_mappe_VR(Window w, const std::vector<pagedb::CoordVr>& spots);
// Adds coordinate_immagini_intere(window, look, rect, "", link) per spot; draws nothing. Always true.
bool carica_coordinate_mappe_figlia(Window w, const std::vector<pagedb::CoordFiglia>& spots);

// Author mode ("voduru"): the dotted red outline of `r`; reader mode: nothing; other modes: false.
bool allo(Window w, const platform::Rct& r, const std::string& mode);
// The registry entry of a page spot: kind "coordinate colore" when the first word of `first`,
// in small letters, is "colore", else "coordinate"; the window's title as third string.
void metti_colore(Window w, const std::string& first, const std::string& second, const std::string& title,
                  const platform::Rct& r);

}  // namespace render
