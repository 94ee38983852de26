#pragma once
// The image-map marking modes "Mappa sottofinestra" (10667) and "Mappa panorama" (10668), which
// make `voduru_zureduv` "marcatura sottofinestra" or "marcatura panorama" until the next save,
// and the recording buttons of the project toolbar, which run the action interpreter's recording
// actions on the page window: record (10818), stop (10819), play back (10820), save (10821).
#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace editing {

using platform::Window;

bool mappa_marcatura(Window w, const platform::Event& e);
bool pulsanti_registrazione(Window w, const platform::Event& e);

}  // namespace editing
