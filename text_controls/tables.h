#pragma once
// Table page controls: a tabbed panel drawn on the page window, one tab per row ("title;page
// file"). In reader mode each table raises its selected tab and shows that tab's page in a child
// page window of its own laid inside its panel. Tables are drawn again on every rebuild.
//
// Each table's selection is its own: the tab whose page its window shows. Before a table has its
// window, the page's selected tab number (`numero_per_tabella`) is looked up among the table's
// own tabs only (by its window and its left and right edges): the table raises its own tab of
// that number or none, and a table's window only ever shows a tab of that table.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"

namespace text_controls {

using platform::Window;

// Draws every table of the list; in reader mode ends by raising each table's selected tab and
// opening its page in a "pulsanti-tabella" page window inside the table (a table that has its
// window keeps it). False when `prima_volta_disegno_tabella` does not hold "vero", at a row
// without ";" and when the reader end step finds, for a table, no tab or page to open.
bool disegna_controllo_tabella(Window w, const std::vector<pagedb::Tabella>& tables);

// The page window of the table (left, right) on the page window: the "pulsanti-tabella" window
// laid inside it; nothing when it has none.
std::optional<Window> finestra_della_tabella(Window w, int left, int right);

// The selected tab of the table (left, right): its title and its raised rectangle.
std::optional<std::pair<std::string, platform::Rct>> scheda_scelta(Window w, int left, int right);

// Sets the panel font (Times New Roman 8 pt italic) and draws the panel outline.
void esegui_disegno_rettangolo(Window w, int left, int top, int right, int bottom);

// Draws the tabs of `rows` from x, numbered from `number`, records each in `coordinate_tabella`,
// then raises the selected one of this table. False at the first row without ";".
bool esegui_disegno_pulsanti(Window w, int x, int top, int table_left, int table_right,
                             const std::vector<std::string>& rows, int number);

// Draws the selected tab of the table (table_left, table_right) raised, when it has one.
void se_tabella_presente1(Window w, int table_left, int table_right);

// Draws the tab `title` of rectangle `tab` raised: 4 pixels above its row and 2 below, light grey
// with blue text, bevelled white at the top left and black at the top right. Gives the raised
// rectangle.
platform::Rct disegna_scheda_alzata(Window w, const std::string& title, const platform::Rct& tab);

// Draws a tab of rectangle `r` back in the normal look: light grey with dark grey text centred
// below its top 4 pixels, white lines one pixel above its bottom, along its left and across it 4
// pixels below its top.
void riscrivi(Window w, const std::string& title, const platform::Rct& r);

// Puts the builder into the services table.
void install_tables();

}  // namespace text_controls
