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

}  // namespace editing
