#include "platform/charts/chart_kit.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "platform/gui/surface.h"
#include "platform/gui/window.h"
#include "platform/host/codepage.h"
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

// The bars: one stacked set per item, each holding the item's value in its own slot and nothing
// in the others, so every bar has its own colour and the slots sit side by side.
void add_bars(QChart& view, const Chart& c) {
    auto* series = new QStackedBarSeries;
    QStringList names;
    int top = 100;
    for (std::size_t i = 0; i < c.items.size(); ++i) {
        auto* set = new QBarSet(QString::number(i + 1));
        for (std::size_t j = 0; j < c.items.size(); ++j) set->append(i == j ? c.items[i].value : 0);
        const QColor colour = to_qcolor(c.items[i].colour);
        set->setColor(colour);
        set->setBorderColor(colour);
        series->append(set);
        names << QString::number(i + 1);
        top = std::max(top, c.items[i].value);
    }
    const int width = c.items.empty() ? 4 : std::clamp(c.items.front().width, 1, 4);
    series->setBarWidth(0.2 * width);
    view.addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(names);
    auto* y = new QValueAxis;
    y->setRange(0, top);
    y->setLabelFormat("%d");
    for (auto [axis, side] : {std::pair<QAbstractAxis*, int>{x, 0}, std::pair<QAbstractAxis*, int>{y, 1}}) {
        auto it = c.axes.find(side);
        if (it != c.axes.end()) {
            axis->setTitleText(from_cp1252(it->second.text));
            axis->setTitleFont(font_of(it->second.font));
        }
    }
    view.addAxis(x, Qt::AlignBottom);
    view.addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    view.setPlotAreaBackgroundBrush(to_qcolor(c.axis_background));
    view.setPlotAreaBackgroundVisible(true);
    view.legend()->hide();
}

void add_pie(QChart& view, const Chart& c) {
    auto* series = new QPieSeries;
    for (std::size_t i = 0; i < c.items.size(); ++i) {
        const Item& it = c.items[i];
        QPieSlice* slice = series->append(
            QString("Domanda %1: %2").arg(i + 1).arg(it.value), std::max(0, it.value));
        slice->setBrush(to_qcolor(it.colour));
        slice->setPen(QPen(Qt::white, 1));
        slice->setLabelVisible(it.value > 0);
    }
    series->setPieSize(0.6);
    view.addSeries(series);
    view.legend()->hide();
}

void draw(const Chart& c, QImage& target) {
    QGraphicsScene scene;
    auto* view = new QChart;
    scene.addItem(view);
    view->setAnimationOptions(QChart::NoAnimation);
    view->setBackgroundRoundness(0);
    view->setBackgroundBrush(Qt::white);
    view->setTitle(from_cp1252(c.title));
    view->setTitleFont(font_of(c.title_font));
    if (c.type == kChartPie) add_pie(*view, c);
    else add_bars(*view, c);
    const QRectF area(QPointF(0, 0), QSizeF(target.size()));
    scene.setSceneRect(area);
    view->setGeometry(area);
    // The chart lays its parts out on layout requests: make them now, before it is drawn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QPainter p(&target);
    p.setRenderHint(QPainter::Antialiasing, false);
    scene.render(&p, area, area);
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
    QImage& target = dc_image(*ch->device);
    draw(*ch, target);
    dc_refresh(*ch->device, target.rect());
}

void cDeleteChart(ChartHandle c) { charts().erase(c); }

}  // namespace platform
