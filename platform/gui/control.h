#pragma once
// Native controls placed straight on a window (not in a dialog): push buttons, check boxes,
// radio buttons, single-line edit fields and list boxes that a page sets at fixed rectangles.
#include <string>

#include "platform/gui/gui_types.h"

namespace platform {

// Creates a visible control of `kind` (ctl_PushButton, ctl_DefPushButton, ctl_CheckBox, ctl_Radio,
// ctl_Edit, ctl_ListBox from resources.h) as a child of `parent` at `rect` in the parent's client
// coordinates, showing `text`, with control id `id` (win_GetCtlHandle finds it by that id). Check
// boxes and radio buttons never change their own mark. The control offers its mouse presses,
// releases, moves and double clicks (points in its own client coordinates) and the Enter key (an
// e_char of 13) to the front handler set with win_SetSubClassHandler before it processes them;
// what that handler handles the control never sees. Raises RunError(kErrInvalidParameter) for
// another kind or a parent that is not on the screen (a picture window).
Window win_CreateControl(int kind, const Rct& rect, const std::string& text, Window parent, int id);

}  // namespace platform
