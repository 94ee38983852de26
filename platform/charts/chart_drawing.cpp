// The charts' module: a chart drawn with Qt Charts into an image (chart_module.h).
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

#include "platform/charts/chart_module.h"

namespace platform {

namespace {

// The bars: one stacked set per item, each holding the item's value in its own slot and nothing
// in the others, so every bar has its own colour and the slots sit side by side.
void add_bars(QChart& view, const ChartPicture& c) {
    auto* series = new QStackedBarSeries;
    QStringList names;
    int top = 100;
    for (std::size_t i = 0; i < c.items.size(); ++i) {
        auto* set = new QBarSet(QString::number(i + 1));
        for (std::size_t j = 0; j < c.items.size(); ++j) set->append(i == j ? c.items[i].value : 0);
        set->setColor(c.items[i].colour);
        set->setBorderColor(c.items[i].colour);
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
            axis->setTitleText(it->second.text);
            axis->setTitleFont(it->second.font);
        }
    }
    view.addAxis(x, Qt::AlignBottom);
    view.addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    view.setPlotAreaBackgroundBrush(c.axis_background);
    view.setPlotAreaBackgroundVisible(true);
    view.legend()->hide();
}

void add_pie(QChart& view, const ChartPicture& c) {
    auto* series = new QPieSeries;
    for (std::size_t i = 0; i < c.items.size(); ++i) {
        const ChartItem& it = c.items[i];
        QPieSlice* slice = series->append(
            QString("Domanda %1: %2").arg(i + 1).arg(it.value), std::max(0, it.value));
        slice->setBrush(it.colour);
        slice->setPen(QPen(Qt::white, 1));
        slice->setLabelVisible(it.value > 0);
    }
    series->setPieSize(0.6);
    view.addSeries(series);
    view.legend()->hide();
}

void draw(const ChartPicture& c, QImage& target) {
    QGraphicsScene scene;
    auto* view = new QChart;
    scene.addItem(view);
    view->setAnimationOptions(QChart::NoAnimation);
    view->setBackgroundRoundness(0);
    view->setBackgroundBrush(Qt::white);
    view->setTitle(c.title);
    view->setTitleFont(c.title_font);
    if (c.pie) add_pie(*view, c);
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

}  // namespace platform

extern "C" const platform::ChartModule* pelagrin_chart_module() {
    static const platform::ChartModule calls{platform::draw};
    return &calls;
}
