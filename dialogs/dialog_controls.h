#pragma once
// Small steps the object dialogs share on their controls: a click test, showing and hiding a
// control, the choice of an existing file through the file dialog, the four coordinate fields of
// a rectangle, and the item chosen in a list.
#include <array>
#include <optional>
#include <string>

#include "pagedb/page_objects.h"
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

// True for a click on control `id`.
bool clicked(const platform::Event& e, int id);
// True for any notification of control `id`.
bool is_control(const platform::Event& e, int id);

// Shows or hides control `id` of the dialog.
void mostra(platform::Window dialog, int id, bool shown = true);

// Where a file or folder dialog opened for field `id` of the dialog starts: the folder of the
// name the field holds when that folder exists, else `otherwise`, by default the folder of the
// open page.
std::string cartella_del_campo(platform::Window dialog, int id);
std::string cartella_del_campo(platform::Window dialog, int id, const std::string& otherwise);

// The file the author chooses with the file dialog (mask, one filter, title, flags), which starts
// in `start` (a folder, the current folder when empty); nothing when the dialog is cancelled or
// the file does not exist. With `cambia` the file's folder becomes the current folder, unless it is
// one of the program's own (`shell::camb_dir_scelta`).
std::optional<std::string> file_scelto(const std::string& mask, const std::string& filter, const std::string& title,
                                       int flags, bool cambia = true, const std::string& start = "");

// The picture the author chooses, as file_scelto chooses a file, among the picture formats the
// dialogs offer (stringa_file_grafici) under the one filter `filter`. A picture of a format that
// cannot be shown on this computer is chosen all the same and its format's note comes at once (the
// note pages give, once for each format): its object keeps its name and its place, as one whose
// file is missing does.
std::optional<std::string> immagine_scelta(const std::string& filter, const std::string& title, int flags,
                                           bool cambia = true, const std::string& start = "");

// The ids of the left, top, right and bottom fields of a dialog.
using CampiRettangolo = std::array<int, 4>;
// Writes the rectangle's sides into the fields.
void scrivi_rettangolo(platform::Window dialog, const CampiRettangolo& fields, const pagedb::Rct& r);
// The rectangle the fields hold; nothing when a field does not read as a whole number.
std::optional<pagedb::Rct> leggi_rettangolo(platform::Window dialog, const CampiRettangolo& fields);

// Selects the first item of list or combo `id` equal to `text`; false, selecting nothing new,
// when no item is.
bool seleziona_voce(platform::Window dialog, int id, const std::string& text);
// The text of the item selected in list or combo `id`; nothing when none is.
std::optional<std::string> voce_scelta(platform::Window dialog, int id);

}  // namespace dialogs
