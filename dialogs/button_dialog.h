#pragma once
// The modeless dialog 10366 "Pulsanti": a picture button of the page (`pulsante` in `pulsanti`),
// a picture placed at a point with, for each of the mouse states down, up, move in and move out,
// a look, an action, a cursor, a sound and a pop-up text. One state is shown at a time (four
// radio buttons); the others wait in their records (button_states.h). While it is open the
// editing sub-mode is "pic-coord", which keeps the page's own editing idle. Apply puts the button
// at the front of the page's list with the picture's own size and saves the page.
#include <string>
#include <vector>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kDlgPulsanti = 10366;

// Opens the dialog over the page window for the picture `picture` and a button's 24 registry
// strings (the four link numbers, then five strings per state), on the rectangle
// `rettangolo_per_voduru`. False, opening nothing, when `empty1` or `empty2` is not empty, the
// list is not 24 strings, a stored action is empty, or there is no rectangle.
bool dlg_immagini_Create(Window page, const std::string& picture, const std::string& empty1,
                         const std::string& empty2, const std::vector<std::string>& strings);
bool dlg_immagini_eh(Window dialog, const platform::Event& e);

}  // namespace dialogs
