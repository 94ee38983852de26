#pragma once
// Page sequences made by dragging: while the page-sequence mode is on (`crea_pagine_con_up`
// "vero"), a right drag of an object saves the page under the next numbered name with the object
// at its new place, a page timer (from the delay `ritardo_per_up`) and the single hot spot that
// turns to the next page; the window then shows the new page and a trail square marks the
// release. The page it was made from is not written.
#include <optional>
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace editing {

// The next page of a numbered series: the number after the last underscore of the file name (the
// last path component, up to its extension) grown by one, "volo_3.pag" giving "volo_4.pag".
// Nothing when the name has no such number.
std::optional<std::string> pagina_seguente(const std::string& file);

// The page window's right-button release in the page-sequence mode. A page without a next name,
// or whose next page exists and is not to be replaced, is refused with a note and stays as it was.
bool rilascio_crea_pagine(platform::Window w, const platform::Event& e);

// Command 10662 "Crea pagine con UP": the mode goes on, the item greys and 10663 "Stop crea pagine
// con up" is enabled, then the set-up dialog "Crea Pagine con UP" opens over the page window
// (closing it does not switch the mode off again).
bool crea_pagine_con_up(platform::Window w, const platform::Event& e);
// Command 10663: 10662 is enabled again, the mode goes off, the trail is forgotten and the page
// window repainted without it.
bool stop_crea_pagine_con_up(platform::Window w, const platform::Event& e);

// The page database now holds the page of `file`, a page renamed in memory: the next save writes
// it there instead of reading `file` first.
void tieni_come_pagina(const std::string& file);

}  // namespace editing
