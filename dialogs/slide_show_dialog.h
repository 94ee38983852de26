#pragma once
// The folder slide-show dialog (resource 10000, "Visualizza le immagini di una cartella"):
// composes the action line of a slide show of a folder's pictures,
// "<auto>$1folder,$2sound,$3effect,$4delay,$5step,$6loop,$7seconds,$8advance,$9title,$10subtitle",
// and puts it at the top of the action list of the property dialog it was opened from (list
// 10391, 10591 or 10351), selected. The reader program runs the line, ending each value at the
// next comma and finding each field by the first "$" and its number, so a value holding "," or
// "$" is refused with a note.
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

// Opens the dialog modal over `parent`, the property dialog holding the action list, and returns
// when it has closed. The advance mode `avanza_che` starts as "timer".
void dlg_visualizza_le_immagini_di_una_cartella_Create(Window parent);

// The dialog's handler: "DIR..." chooses the folder (a cancelled choice changes nothing), "File"
// the sound, the two radio buttons the advance mode, "&Applica" puts the line into the list and
// closes the dialog. "&Cancella" is left to the dialog, which closes.
bool dlg_visualizza_le_immagini_di_una_cartella_eh(Window dialog, const platform::Event& e);

}  // namespace dialogs
