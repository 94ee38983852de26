#pragma once
// Selecting an object in author mode: a left press on a page object selects the newest drawn
// object under the pointer, marks it, enables the Edit commands, shows its rectangle in the help
// line and gives the pointer the move cursor. A right press selects the same way while the
// page-sequence mode is on. Selecting never changes the page file.
#include <vector>

#include "editing/selection_state.h"
#include "platform/gui/event.h"

namespace editing {

inline constexpr int kMoveCursor = 10817;

// The registry entries of window `w` whose rectangle holds `p` (edges included), newest first.
std::vector<Oggetto> oggetti_sotto(Window w, platform::Pnt p);

// Makes `o` the selection grabbed at `p`: selection facts, grab offset, marking, readout.
// `enable_edit` enables the Edit commands.
void prendi_oggetto(Window w, const Oggetto& o, platform::Pnt p, bool enable_edit);

// The page window's clauses for a left and a right press.
bool seleziona_sinistro(Window w, const platform::Event& e);
bool seleziona_destro(Window w, const platform::Event& e);

}  // namespace editing
