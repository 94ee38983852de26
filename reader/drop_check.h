#pragma once
// The drop check of the drag-and-drop exercise: a picture released inside its target zone is
// placed there for good (its zone record moves to the target and is marked "selezionato"); one
// released elsewhere goes back to where it was.
#include <string>

#include "platform/gui/gui_types.h"

namespace reader {

using platform::Window;

// `image_file`, `item_rect` and `target_rect` are those of the dragged picture's `azione_drop`
// record; `picture` is the dragged picture, destroyed here in both outcomes; `point` is where the
// button was released; `dropped_rect` is not used. Edges of the target count as inside. Ends the
// drag (`mouse` "non premuto") and invalidates the window. False when the drop is inside the
// target but no unplaced record of the picture exists (nothing changes then but the drag state).
bool verifica(Window w, const std::string& image_file, const platform::Rct& item_rect, platform::Picture picture,
              platform::Pnt point, const platform::Rct& dropped_rect, const platform::Rct& target_rect);

}  // namespace reader
