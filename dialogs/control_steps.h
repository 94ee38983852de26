#pragma once
// Steps that the object dialogs share on their controls: choosing an existing file, showing and
// hiding a control, a click, the four coordinate fields of a rectangle, and the item chosen in a list.
#include <array>
#include <optional>
#include <string>

#include "pagedb/page_objects.h"
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

using platform::Window;

// The file the author chooses in the open-file dialog (`mask` with one filter `filter` of the
// same patterns, `title`, `flags`): the path of an existing file (the first one of a multiple
// choice); nothing when the dialog is cancelled or the file does not exist.
std::optional<std::string> file_esistente(const std::string& mask, const std::string& filter,
                                          const std::string& title, int flags);

// True when the event is a click on control `id`.
bool premuto(const platform::Event& e, int id);

// Shows or hides control `id` of `dialog`.
void mostra_controllo(Window dialog, int id, bool shown);

// The ids of the left, top, right and bottom fields of a dialog.
using CampiRettangolo = std::array<int, 4>;
// Writes the rectangle's sides into the fields.
void scrivi_rettangolo(Window dialog, const CampiRettangolo& fields, const pagedb::Rct& r);
// The rectangle the fields hold; nothing when a field does not read as a whole number.
std::optional<pagedb::Rct> leggi_rettangolo(Window dialog, const CampiRettangolo& fields);

// Selects the first item of list or combo `id` equal to `text`; false, selecting nothing new,
// when no item is.
bool seleziona_voce(Window dialog, int id, const std::string& text);
// The text of the item selected in list or combo `id`; nothing when none is.
std::optional<std::string> voce_scelta(Window dialog, int id);

}  // namespace dialogs
