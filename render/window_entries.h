#pragma once
// What the registry of drawn page objects holds of one page window. The registry is shared by
// every page window, each entry naming its window: a window that shows another page forgets only
// its own entries, so the objects of the other page windows still answer their clicks.
#include "platform/gui/gui_types.h"

namespace render {

// Forgets the entries of window `w` (`struttura_unica`): its build registers its objects again,
// and no object of a page it no longer shows answers a click on it.
void forget_entries(platform::Window w);
// The same, together with the entered and the selected object of `w` (`struttura_unica_1`,
// `struttura_unica_sel`) and the tabs of its tables (`coordinate_tabella`): what a page change of
// the window forgets.
void forget_window_objects(platform::Window w);

}  // namespace render
