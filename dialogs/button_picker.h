#pragma once
// The button-graphic picker "Lista" (10221) of the picture-button dialog: the ready-made button
// pictures of the program folder's "pulsanti" folder whose name holds a category word. Browsing
// the list shows each picture in the button dialog's preview; OK makes the picked file the
// button's picture and gives the pointer-in state the companion picture "a_" + the name without
// its first letter ("niente" when there is none).
#include <string>
#include <vector>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kDlgLista = 10221;

// Records as `file_pulsanti` (state) every file of the folder of `pattern` matching it whose name
// holds `text` (letter case counting).
void recupera_da_dir(const std::string& pattern, const std::string& text);

// Opens the picker over the picture-button dialog with the names, the first selected; returns
// when it is closed.
void dlg_lista_Create(Window parent, const std::vector<std::string>& names);
bool dlg_lista_eh(Window dialog, const platform::Event& e);

// The pointer-in picture (`move_in`'s first field) for the button picture `path`: its companion
// when it exists, else "niente"; the registry of drawn objects is emptied. False without `move_in`.
bool sotto_marino(const std::string& path);

}  // namespace dialogs
