#pragma once
// Table page controls: a tabbed panel drawn on the page window, one tab per row ("title;page
// file"). In reader mode the selected tab is raised and its page opens in a child page window
// laid inside the panel of the table drawn last. Tables are drawn again on every rebuild.
//
// The selected tab number (`numero_per_tabella`) is one for the page, but every table looks it up
// among its own tabs only (by its window and its left and right edges): a table raises its own
// tab of that number or none, and the child page only ever shows a tab of the table it sits in.
#include <string>
#include <vector>

#include "pagedb/page_objects.h"
#include "platform/gui/gui_types.h"

namespace text_controls {

using platform::Window;

// Draws every table of the list; in reader mode ends by raising the selected tab of the last
// table and opening its page in a "pulsanti-tabella" page window. False when
// `prima_volta_disegno_tabella` does not hold "vero", at a row without ";" and when the reader
// end step finds no tab or page to open.
bool disegna_controllo_tabella(Window w, const std::vector<pagedb::Tabella>& tables);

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
