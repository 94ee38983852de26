#pragma once
// The modal dialog 10411 "tabella": a table of the page (`tabella` in `tabelle`), a rectangle and
// a list of rows, each a title and the page it opens ("title;page file"). The author types a
// title and picks its page with "Pag...", which adds the row; "Elimina" deletes the selected row.
// The buttons follow the author: typing a title shows "Pag...", adding a row hides it again and
// shows "&Applica" and "Elimina", selecting a row shows "&Applica" and "Elimina". Apply puts the
// table in front of the page's list and saves the page.
#include <string>
#include <vector>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kDlgTabella = 10411;

// Opens the dialog over the page window with the table's `rows` (the first one selected), on the
// rectangle `rettangolo_per_voduru`; returns when it is closed. False, opening nothing, without
// that rectangle.
bool dlg_tabella_Create(Window page, const std::vector<std::string>& rows);
bool dlg_tabella_eh(Window dialog, const platform::Event& e);

}  // namespace dialogs
