#pragma once
// The page window's release and double-click clauses in author mode: the end of a rubber band,
// which hands the band to the creation dispatch, and the double-click that opens the editing of
// the newest object under the pointer that can be opened.
#include "platform/gui/event.h"

namespace editing {

bool fine_elastico(platform::Window w, const platform::Event& e);
bool apri_oggetto_doppio(platform::Window w, const platform::Event& e);

}  // namespace editing
