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

// Makes the chart window over `parent` at (60, 30, 600, 470) and records it as `finestra_grafico`.
Window win_grafici_Create(Window parent);
bool win_grafici_eh(Window w, const platform::Event& e);
// Draws the chart of `distintivo_grafico` with all marks into `w`; false, drawing nothing, when
// the kind is missing or neither "istogrammi" nor "torta".
bool procedura_disegno_grafico(Window w);

// The width of every item for `marks` marks: 4 up to 24, 3 up to 34, 1 from 35.
int numero_larg(std::size_t marks);
// 65280 (green) for a rounded mark from 60 up, 255 (red) below.
unsigned colore_surf(long mark);

// Puts the chart operation into the reader's services.
void install_result_charts();

}  // namespace zureduv
