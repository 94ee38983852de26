#pragma once
// The toolbar dialog (resource 10194, "Toolbar"): places a page-advance toolbar (`avanzamento`)
// on the page of a page window in author mode. The author picks a picture of the program folder's
// "toolbar" folder, the point where the toolbar is drawn (the rectangle just dragged on the page
// gives it), the page file that the toolbar's window shows and that window's rectangle (filled by
// presses on the page while the dialog is open). "&Applica" replaces the page's toolbar and saves
// the page; "&Cancella" closes the dialog without saving.
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kDialogoToolbar = 10194;

// Opens the dialog modeless over the page window: the picture list holds every file of the
// toolbar folder (`file_bmp`), the toolbar's corners are those of `rettangolo_per_voduru`; the
// sub-mode `voduru_zureduv1` becomes "toolbar" and `finestra_dialogo_toolbar` names the dialog.
// False, opening nothing, when the page database holds no `rettangolo_per_voduru`.
bool dlg_toolbar_Create(Window page_window);

// The dialog's handler: the list's choice repaints the preview, "Prima pagina" picks the page
// file, "&Applica" writes the toolbar and saves the page (input that cannot make a toolbar gets a
// note and leaves the dialog open), "&Cancella" and the close box close it without saving.
bool dlg_toolbar_eh(Window dialog, const platform::Event& e);

// The author's presses on the page while the dialog is open (`voduru_zureduv1` "toolbar"): a left
// press writes its point into the toolbar window's left and top fields (10201, 10202), a right
// press into its right and bottom fields (10203, 10204). Nothing is written when the dialog has
// gone; the press is taken all the same.
bool punto_per_il_toolbar(Window page_window, const platform::Event& e);

}  // namespace dialogs
