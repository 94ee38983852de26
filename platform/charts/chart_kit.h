#pragma once
// The chart kit: a chart is made, given its titles, items and values call by call, shown on a
// device context and deleted, as the result charts of the reader program do it. Drawn with Qt
// Charts into the backing image of the device context's window (no animation, no smoothing, so
// every bar and slice has exactly its item's colour). A chart of type 0 draws its items as bars
// side by side (the bar value of each item, from 0), type 1 as the slices of a pie, each as large
// as its item's bar value. An item keeps the surface colour, width and value label it is given;
// the other arguments are taken and have no effect on the picture. Every text of a chart reads
// whole at its window's size: a pie's items are named, with their values, in a legend beside or
// under the pie (in a smaller size of the chart's font, or by their numbers alone, where the
// names leave the pie too little room); the bars are numbered under each bar, or under every
// second, fifth, tenth ... where the numbers have no room for each. Where a window is too small
// for a text, it is drawn smaller or left out whole, never cut; a legend with no room for every
// item names the first ones and counts the others in a last line ("e altre 12 voci"), or, with
// room for no name, counts them all ("12 voci").
#include <string>
#include <vector>

#include "platform/charts/chart_module.h"
#include "platform/gui/font.h"
#include "platform/gui/gui_types.h"
#include "platform/imaging/device_context.h"

namespace platform {

using ChartHandle = int;

inline constexpr int kChartBars = 0;
inline constexpr int kChartPie = 1;

// A new chart of `type` with `items` items (numbered from 1). Every call below on a handle that
// is not a chart, or an item outside 1..items, does nothing.
ChartHandle cCreateChart(int type, int items, int style);
void cSetTitleText(ChartHandle c, int line, const std::string& text, int x, int y, const FontBytes& font);
// Axis 1 is the value axis, 0 the item axis.
void cSetAxisTitle(ChartHandle c, int axis, const std::string& text, int x, int y, unsigned colour,
                   const FontBytes& font);
void cSetAxisBknd(ChartHandle c, Colour colour);
void cSetDevice(ChartHandle c, Hdc dc);
// An empty `text` leaves the item's value unwritten over its bar.
void cSetBarValueLabel(ChartHandle c, int item, int kind, int shown, const std::string& text);
void cSetItemDepth(ChartHandle c, int item, int depth);
void cSetItemSurfaceColor(ChartHandle c, int item, int face, Colour colour);
void cSetPieValue(ChartHandle c, int item, int a, int b, int d);
void cSetBarValue(ChartHandle c, int item, int series, int category, int value, int extra);
// The bar's share of its slot, 1 (thin) to 4 (the whole slot less a gap).
void cSetItemWidth(ChartHandle c, int item, int width);
// Draws the chart over the whole client area of the device's window.
void cShowChart(ChartHandle c);
// The texts the chart's last showing drew (its title, axis titles, values, item labels), as its
// drawing laid them out, in the window's client area; none before it is shown.
std::vector<ChartText> cShownTexts(ChartHandle c);
void cDeleteChart(ChartHandle c);

}  // namespace platform
