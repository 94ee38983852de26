#pragma once
// The result charts: the marks of the scored answers (`voti_per_grafico`) as a bar chart
// ("istogrammi") or a pie chart ("torta") in a chart window "grafici" over the page window that
// ran the chart action. Every update of the chart window draws the chart again from the marks of
// that moment; a mark counts rounded to the nearest whole number (halves away from zero) and is
// green from 60 up, red below.
#include <string>
#include <vector>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace zureduv {

using platform::Window;

// Makes the chart window, a child of `parent` whose client area lies at posto_del_grafico, with a
// border, a title bar "grafici" and minimise, maximise and close boxes, and records it first in
// `finestra_grafico`, which holds every chart window open, newest first (a chart's record goes
// with its window: the close box, its parent's end, or its page's teardown).
Window win_grafici_Create(Window parent);
bool win_grafici_eh(Window w, const platform::Event& e);
// Where a chart opens on `page`, so that it leaves the page's links (text links, picture buttons,
// form controls) in reach: its usual client area (60, 30, 600, 470) when no link lies under it,
// with its title bar and frame; otherwise the largest client area, up to the usual size, that fits
// with its title bar and frame above, below, left or right of all the links; the usual place when
// none of them holds 240 x 180.
platform::Rct posto_del_grafico(Window page);
// Draws the chart of `distintivo_grafico` with all marks into `w`; false, drawing nothing, when
// the kind is missing or neither "istogrammi" nor "torta".
bool procedura_disegno_grafico(Window w);

// The width of every item for `marks` marks: 4 up to 24, 3 up to 34, 1 from 35.
int numero_larg(std::size_t marks);
// 65280 (green) for a rounded mark from 60 up, 255 (red) below.
unsigned colore_surf(long mark);

// Destroys every chart window open.
void distruggi_grafici();

// Puts the chart operation into the reader's services, and the charts into the page's teardown.
void install_result_charts();

}  // namespace zureduv
