#pragma once
// A left release on a tab of a table page control (`coordinate_tabella`) in reader mode selects
// that tab: the tab selected before is drawn back in the normal look, the new one raised, and the
// page the tab links to opens in the table's own page window (`finestra_tabella_pulsanti`).
#include <optional>
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace reader {

using platform::Window;

// The link "°" + the page file of a tab's link: the link cut right after its first ".pag" (found
// ignoring case, kept as written); nothing without one.
std::optional<std::string> pagina_della_scheda(const std::string& link);

// False (the event goes on) off every tab, for another button, and when no page could be shown
// (the tab stays selected then).
bool premuta_la_scheda(Window w, const platform::Event& e);

}  // namespace reader
