#include "platform/charts/chart_kit.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "platform/charts/chart_module.h"
#include "platform/gui/surface.h"
#include "platform/gui/window.h"
#include "platform/host/codepage.h"
#include "platform/host/modules.h"
#include "platform/imaging/dc_target.h"

namespace platform {

namespace {

struct Item {
    Colour colour = 0x808080;
    int value = 0;
    int width = 4;
};

struct AxisTitle {
    std::string text;
    FontBytes font;
};

struct Chart {
    int type = kChartBars;
    std::vector<Item> items;
    std::string title;
    FontBytes title_font;
    std::map<int, AxisTitle> axes;
    Colour axis_background = 0xFFFFFF;
    std::optional<Hdc> device;
    std::vector<ChartText> shown;  // the texts of its last drawing
};

std::map<ChartHandle, Chart>& charts() {
    static std::map<ChartHandle, Chart> all;
    return all;
}

Chart* chart(ChartHandle c) {
    auto it = charts().find(c);
    return it == charts().end() ? nullptr : &it->second;
}

Item* item(ChartHandle c, int i) {
    Chart* ch = chart(c);
    if (!ch || i < 1 || i > int(ch->items.size())) return nullptr;
    return &ch->items[std::size_t(i - 1)];
}

QFont font_of(const FontBytes& bytes) { return bytes.empty() ? QFont() : qfont_from_bytes(bytes); }

// The shades that tell apart the items given one surface colour: the first item keeps the colour,
// each later one takes the next shade, as a darker or a paler colour of the same hue (factors of
// QColor::darker at odd places and QColor::lighter at even ones, in turn so that neighbours differ
// most; a paler factor stays below 170, where a pure colour would turn white).
constexpr int kShades[] = {100, 160, 140, 250, 120, 200, 160, 320, 110, 130, 150, 400, 130, 180, 165, 280};

QColor shade(const QColor& colour, std::size_t k) {
    const int factor = kShades[k % std::size(kShades)];
    if (factor == 100) return colour;
    return k % 2 ? colour.darker(factor) : colour.lighter(factor);
}

// Each item's own colour: its surface colour, shaded by the number of earlier items of that
// colour, so that two slices or bars given one colour (two passed marks) can be told apart.
std::vector<QColor> own_colours(const std::vector<Item>& items) {
    std::map<Colour, std::size_t> seen;
    std::vector<QColor> out;
    out.reserve(items.size());
    for (const Item& it : items) out.push_back(shade(to_qcolor(it.colour), seen[it.colour]++));
    return out;
}

ChartPicture picture_of(const Chart& c) {
    ChartPicture p;
    p.pie = c.type == kChartPie;
    const std::vector<QColor> colours = own_colours(c.items);
    for (std::size_t i = 0; i < c.items.size(); ++i)
        p.items.push_back(ChartItem{colours[i], c.items[i].value, c.items[i].width});
    p.title = from_cp1252(c.title);
    p.title_font = font_of(c.title_font);
    for (const auto& [side, axis] : c.axes) p.axes[side] = ChartAxisTitle{from_cp1252(axis.text), font_of(axis.font)};
    p.axis_background = to_qcolor(c.axis_background);
    return p;
}

// The module of the drawing, loaded when the first chart is shown.
const ChartModule* drawing() {
    static const ChartModule* const m = module_table<ChartModule>(kChartModuleFile, kChartModuleEntry);
    return m;
}

}  // namespace

ChartHandle cCreateChart(int type, int items, int) {
    static ChartHandle next = 0;
    Chart c;
    c.type = type == kChartPie ? kChartPie : kChartBars;
    c.items.resize(std::size_t(std::clamp(items, 0, 10000)));
    charts()[++next] = std::move(c);
    return next;
}

void cSetTitleText(ChartHandle c, int, const std::string& text, int, int, const FontBytes& font) {
    if (Chart* ch = chart(c)) {
        ch->title = text;
        ch->title_font = font;
    }
}

void cSetAxisTitle(ChartHandle c, int axis, const std::string& text, int, int, unsigned, const FontBytes& font) {
    if (Chart* ch = chart(c)) ch->axes[axis == 1 ? 1 : 0] = AxisTitle{text, font};
}

void cSetAxisBknd(ChartHandle c, Colour colour) {
    if (Chart* ch = chart(c)) ch->axis_background = colour;
}

void cSetDevice(ChartHandle c, Hdc dc) {
    if (Chart* ch = chart(c)) ch->device = dc;
}

void cSetBarValueLabel(ChartHandle, int, int, int, const std::string&) {}

void cSetItemDepth(ChartHandle, int, int) {}

void cSetItemSurfaceColor(ChartHandle c, int i, int, Colour colour) {
    if (Item* it = item(c, i)) it->colour = colour;
}

void cSetPieValue(ChartHandle, int, int, int, int) {}

void cSetBarValue(ChartHandle c, int i, int, int, int value, int) {
    if (Item* it = item(c, i)) it->value = value;
}

void cSetItemWidth(ChartHandle c, int i, int width) {
    if (Item* it = item(c, i)) it->width = width;
}

void cShowChart(ChartHandle c) {
    Chart* ch = chart(c);
    if (!ch || !ch->device) return;
    const ChartModule* m = drawing();
    if (!m) return;
    QImage& target = dc_image(*ch->device);
    ch->shown = m->draw(picture_of(*ch), target);
    dc_refresh(*ch->device, target.rect());
}

std::vector<ChartText> cShownTexts(ChartHandle c) {
    const Chart* ch = chart(c);
    return ch ? ch->shown : std::vector<ChartText>{};
}

void cDeleteChart(ChartHandle c) { charts().erase(c); }

}  // namespace platform
