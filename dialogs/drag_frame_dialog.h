#pragma once
// The modeless drag frame dialog 10113 "Trascinamento": a drag item of the page (`drop` in the
// page's `drag` list), a picture the reader drags from its starting place (X1, Y1) to its target
// (X2, Y2), with an optional page file. The author chooses the picture ("File...", shown in the
// "custom5" preview) and the page ("Link"), and types the two places or clicks them on the page
// (left button the start, right button the target) while the dialog is open.
// "&Applica" checks every field first: the picture must exist and the four places be whole
// numbers; for an edit (`avi_condizione` "aggiorna") the selected item must be found on the page.
// Only then is the edited item taken out and the new one put in front of the list, and the page
// saved (a failed save keeps the dialog open, the page as it was). Bad input gets the note
// "Non hai inserito tutti i dati necessari." and the dialog closes with the page unchanged.
// "&Cancella" and the close box close it; however it closes, the page's clicks go back to
// "normale" and the dialog is forgotten.
#include <string>

#include "pagedb/page_objects.h"
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

inline constexpr int kDlgTrascinamento = 10113;
inline constexpr int kDragFile = 10005, kDragPicture = 10114, kDragLinkButton = 10115, kDragLink = 10116;
inline constexpr int kDragX1 = 10065, kDragY1 = 10117, kDragX2 = 10118, kDragY2 = 10119;
inline constexpr const char* kNoteDatiNecessari = "Non hai inserito tutti i dati necessari.";

// Opens the dialog over the page window with its fields filled in as given; returns at once.
bool dlg_trascinamento_Create(Window page, const std::string& x1, const std::string& y1, const std::string& file,
                              const std::string& link, const std::string& x2, const std::string& y2);

// The page's drag list; a page without one is given the empty list.
std::vector<pagedb::Drop> prendi_i_drag();

}  // namespace dialogs
