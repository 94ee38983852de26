#pragma once
// The reader's page controls. Tables are drawn on every build of their page, with no first-time
// switch (the reader never edits a table, so its rows always come from the page file); rich-text
// boxes and trees are the shared ones, made once per page visit.
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"

namespace zureduv {

using platform::Window;

// Draws the page's tables with their tabs and, after the last, each table's selected page in
// its own window (the shared drawing), on every build.
bool disegna_controllo_tabella(Window w, const std::vector<pagedb::Tabella>& tables);

// Makes the page's trees as the shared builder does, once per visit of the page, but none on a
// window that shows them already: the first-build switch is one for every window, and a page
// window made later (a table's page, fetched in web mode after the page's first build) sets it
// again for its own build.
bool disegna_controllo_albero(Window w, const std::vector<pagedb::Albero>& trees);

// Puts the table and tree builders into the services table.
void install_page_controls();

}  // namespace zureduv
