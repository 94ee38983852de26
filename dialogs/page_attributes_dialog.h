#pragma once
// "Attributi": the size of the page shown in the active main page window, at most 800 x 600.
// "&Applica" checks the two numbers, fits the page's background to the new size (every colour and
// picture rectangle of its `sfondo` scaled from the old size to the new one; a page without a
// background gets a white one of the new size), saves the page and then moves the window to the
// new size centred in the task window. Bad numbers or another window leave everything as it was,
// with the note; a failed save leaves the window and the page file as they were.
#include <optional>

#include "pagedb/page_objects.h"
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

inline constexpr int kDlgAttributi = 10592;
inline constexpr int kAttributiLarghezza = 10593, kAttributiAltezza = 10594;
inline constexpr const char* kNoteValoreEccedente =
    "Valore eccedente : la finestra pu\xF2 essere larga max 800 e alta 600";

// The background `sfondo` fitted from a page of `from` (width, height) to one of `to`.
pagedb::Term sfondo_adattato(const pagedb::Term& sfondo, platform::Pnt from, platform::Pnt to);

void dlg_attributi_Create(platform::Window page);
bool dlg_attributi_eh(platform::Window dialog, const platform::Event& e);

}  // namespace dialogs
