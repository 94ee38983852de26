#pragma once
// The last clauses of the page window handler (groups 48 to 51): end of application, the three
// update clauses that rebuild the page (author; reader with a transition; reader), the size
// clause and the clause that sends every unhandled menu command to the parent window.
#include <string>
#include <vector>

#include "platform/gui/event.h"

namespace shell {

using ClauseGroups = std::vector<std::vector<platform::Clause>>;

// Before a reader build of `page_file` in the page window `w`: when the window last built another
// page, or none, its client area is erased to the window's own background, so that where the new
// page paints nothing (a white first background, which the reader leaves unpainted, or bare
// edges) the window shows as a window just made, and nothing of the page before, by whatever road
// the page came. A repaint of the same page erases nothing. The window's page is the state fact
// `pagina_costruita`(Window, File), one per window; the records of windows gone are dropped.
void pulisci_se_pagina_nuova(platform::Window w, const std::string& page_file);

// Appends the clauses to groups 48 to 51 of `groups` (index 0 is group 1).
void fill_painting_groups(ClauseGroups& groups);

}  // namespace shell
