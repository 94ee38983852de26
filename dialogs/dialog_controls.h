#pragma once
// Small steps the animation and mark dialogs share on their controls: a click test, showing and
// hiding a control, and the choice of an existing file through the file dialog.
#include <optional>
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace dialogs {

// True for a click on control `id`.
bool clicked(const platform::Event& e, int id);

// Shows or hides control `id` of the dialog.
void mostra(platform::Window dialog, int id, bool shown = true);

// The file the author chooses with the file dialog (mask, one filter, title, flags); nothing when
// the dialog is cancelled or the file does not exist. With `cambia` the file's folder becomes the
// current folder.
std::optional<std::string> file_scelto(const std::string& mask, const std::string& filter, const std::string& title,
                                       int flags, bool cambia = true);

}  // namespace dialogs
