#pragma once
// The items of a drag-and-drop exercise, built with the page: each `drop` of the page's `drag`
// list gets its working record `azione_drop` (window, start rectangle, picture path, link text,
// target rectangle, state) and is painted, at its start or, once dropped right, at its target.
// Author mode registers each item as a "trascinamento" page object and uses the target point as
// the target's top-left corner; reader mode uses a zone of the picture's size centred on the
// target point. Items are painted from the newest record, so the first item of the list ends on
// top where they overlap.
#include <string>
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"
#include "platform/imaging/bitmap.h"
#include "platform/imaging/device_context.h"

namespace render {

using platform::Window;

// Records and paints the items. False, recording nothing more and painting nothing, at the first
// item whose picture is not found, and at once in the marking modes.
bool crea_drag(Window w, const std::vector<pagedb::Drop>& items);

// Adds the reader's record of an item at the front: "selezionato" when `selezionato_si` holds the
// same start, path, page and target, else "non selezionato".
void decidi_modo_azione_drop(Window w, const platform::Rct& start, const std::string& path, const std::string& page,
                             const platform::Rct& target);

// Paints the part `source` of the bitmap at `target` for "selezionato", at `start` for
// "non selezionato" (white is transparent); false for any other state.
bool disegna_punto_giusto(platform::Hdc dc, const platform::BitmapHandle& bitmap, const platform::Rct& source,
                          const platform::Rct& start, const platform::Rct& target, const std::string& state);

}  // namespace render
