// The charts' module: a chart drawn with Qt Charts into an image (chart_module.h). Every text the
// chart shows reads whole at the picture's size: the pie's items are named in a legend beside or
// under the pie, which takes the room the legend leaves; the bars' items are numbered under every
// bar where the numbers have room, else under every second, fifth, tenth ... bar. A text with no
// room is drawn smaller or left out whole, never cut.
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/charts/chart_module.h"

namespace platform {

namespace {

// Room between the picture's edge and the chart's parts; between the pie and its legend, and
// between the legend's columns; the side of an item's colour square in the legend and the room
// after it; the room either side of an item's number under the bars.
constexpr qreal kEdge = 6, kGap = 10, kSwatch = 9, kSwatchRoom = 4, kNumberRoom = 4;
// The least side of a pie that still shows its slices.
constexpr qreal kLeastPie = 12;

// The chart's parts laid out now, for the size they were given: the chart lays them out on
// layout requests.
void lay_out() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); }

// The sizes a text is tried in, as shares of its own, before it is left out.
constexpr qreal kTextScales[] = {1.0, 0.85, 0.75};

QFont scaled(const QFont& font, qreal scale) {
    QFont out = font;
    const qreal size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    out.setPixelSize(std::max(1, int(std::lround(size * scale))));
    return out;
}

// `font` in the first of its sizes in which `text` takes `room` pixels at most; nothing when it
// takes more in all of them.
std::optional<QFont> font_that_fits(const QString& text, const QFont& font, qreal room) {
    for (qreal scale : kTextScales) {
        const QFont f = scaled(font, scale);
        if (QFontMetricsF(f).horizontalAdvance(text) <= room) return f;
    }
    return std::nullopt;
}

// The axes' titles, each in the first of its sizes that fits along its side of the plot (the
// value axis's title reads upwards beside it), or left out.
void set_axis_titles(const ChartPicture& c, QChart& view, QAbstractAxis* x, QAbstractAxis* y) {
    for (auto [axis, side] : {std::pair<QAbstractAxis*, int>{x, 0}, std::pair<QAbstractAxis*, int>{y, 1}}) {
        auto it = c.axes.find(side);
        if (it == c.axes.end()) continue;
        const QRectF plot = view.plotArea();
        const std::optional<QFont> font =
            font_that_fits(it->second.text, it->second.font, side == 0 ? plot.width() : plot.height());
        axis->setTitleText(font ? it->second.text : QString());
        if (font) axis->setTitleFont(*font);
    }
}

// The numbers under the bars of `items` items in slots of `slot` pixels, whose numbers take
// `needed` pixels each: every item's where they have room, else every second, fifth, tenth ...
// item's (1, 2, 5, 10, 20, 50 ... : the first step that gives each number its room), with the
// first item's where it has room before the next number.
void number_items(QCategoryAxis& x, int items, qreal slot, qreal needed) {
    int step = 1;
    for (int scale = 1; step * slot < needed && step < items; scale *= 10)
        for (int k : {1, 2, 5})
            if (step * slot < needed && step < items) step = scale * k;
    for (const QString& label : x.categoriesLabels()) x.remove(label);
    for (int i = 1; i <= items; ++i)
        if (i % step == 0 || (i == 1 && (step - 1) * slot >= needed)) x.append(QString::number(i), i - 1);
}

// The bars: one stacked set per item, each holding the item's value in its own slot and nothing
// in the others, so every bar has its own colour and the slots sit side by side.
void add_bars(QChart& view, const ChartPicture& c) {
    auto* series = new QStackedBarSeries;
    const int n = int(c.items.size());
    int top = 100;
    for (int i = 0; i < n; ++i) {
        auto* set = new QBarSet(QString::number(i + 1));
        for (int j = 0; j < n; ++j) set->append(i == j ? c.items[std::size_t(i)].value : 0);
        set->setColor(c.items[std::size_t(i)].colour);
        set->setBorderColor(c.items[std::size_t(i)].colour);
        series->append(set);
        top = std::max(top, c.items[std::size_t(i)].value);
    }
    const int width = c.items.empty() ? 4 : std::clamp(c.items.front().width, 1, 4);
    series->setBarWidth(0.2 * width);
    view.addSeries(series);
    auto* x = new QCategoryAxis;
    x->setRange(-0.5, std::max(n, 1) - 0.5);
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setGridLineVisible(false);
    auto* y = new QValueAxis;
    y->setRange(0, top);
    y->setLabelFormat("%d");
    view.addAxis(x, Qt::AlignBottom);
    view.addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    view.setPlotAreaBackgroundBrush(c.axis_background);
    view.setPlotAreaBackgroundVisible(true);
    view.legend()->hide();
    // Room right of the plot for half the last number, which stands under the last bar.
    const qreal needed = QFontMetricsF(x->labelsFont()).horizontalAdvance(QString::number(n)) + 2 * kNumberRoom;
    view.setMargins(QMargins(int(kEdge), int(kEdge), int(std::ceil(kEdge + needed / 2)), int(kEdge)));
    number_items(*x, n, 1, 0);
    lay_out();
    set_axis_titles(c, view, x, y);
    lay_out();
    number_items(*x, n, view.plotArea().width() / std::max(n, 1), needed);
}

// An item of the pie's legend: its slice's colour and its name with its value; or, with no colour
// and no square, the count of the items the legend leaves out.
struct LegendEntry {
    QColor colour;
    QString text;
};

// The line that counts the `left_out` items a legend does not name: after the items it names
// ("e altre 12 voci"), or alone, when it names none ("12 voci").
LegendEntry left_out_entry(std::size_t left_out, bool after_named) {
    if (!after_named) return {QColor(), left_out == 1 ? QStringLiteral("1 voce") : QStringLiteral("%1 voci").arg(left_out)};
    return {QColor(), left_out == 1 ? QStringLiteral("e un'altra voce") : QStringLiteral("e altre %1 voci").arg(left_out)};
}

// Where the pie and its legend go in the chart's plot area: the legend in columns of rows.
struct PieLayout {
    QRectF pie;     // the pie's square
    QPointF start;  // the top left of the legend
    int rows = 1;
};

// The pie as large as it can be with a legend of `legend` beside it (else under it), the two
// centred together in `area`.
PieLayout pie_beside(const QRectF& area, QSizeF legend, bool beside, int rows) {
    const qreal side = std::max(1.0, beside ? std::min(area.width() - legend.width() - kGap, area.height())
                                            : std::min(area.width(), area.height() - legend.height() - kGap));
    const QPointF middle = area.center();
    if (beside) {
        const qreal left = middle.x() - (side + kGap + legend.width()) / 2;
        return {QRectF(left, middle.y() - side / 2, side, side),
                QPointF(left + side + kGap, middle.y() - legend.height() / 2), rows};
    }
    const qreal top = middle.y() - (side + kGap + legend.height()) / 2;
    return {QRectF(middle.x() - side / 2, top, side, side), QPointF(middle.x() - legend.width() / 2, top + side + kGap),
            rows};
}

// The legend right of the pie, in as many columns as its entries take, or under it, in as many
// rows: whichever leaves the larger pie.
PieLayout pie_layout(const QRectF& area, int entries, qreal column, qreal line) {
    const int most = std::max(entries, 1);
    const int right_rows = std::clamp(int(area.height() / line), 1, most);
    const PieLayout right =
        pie_beside(area, QSizeF((most + right_rows - 1) / right_rows * column - kGap, right_rows * line), true, right_rows);
    const int below_columns = std::clamp(int(area.width() / column), 1, most);
    const int below_rows = (most + below_columns - 1) / below_columns;
    const PieLayout below = pie_beside(area, QSizeF(below_columns * column - kGap, below_rows * line), false, below_rows);
    return right.pie.width() >= below.pie.width() ? right : below;
}

void add_legend(QChart& view, const std::vector<LegendEntry>& entries, const PieLayout& at, const QFont& font,
                qreal column, qreal line) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QPointF place(std::round(at.start.x() + qreal(int(i) / at.rows) * column),
                            std::round(at.start.y() + qreal(int(i) % at.rows) * line));
        if (entries[i].colour.isValid()) {
            auto* swatch =
                new QGraphicsRectItem(place.x(), std::round(place.y() + (line - kSwatch) / 2), kSwatch, kSwatch, &view);
            swatch->setBrush(entries[i].colour);
            swatch->setPen(Qt::NoPen);
        }
        auto* label = new QGraphicsSimpleTextItem(entries[i].text, &view);
        label->setFont(font);
        label->setBrush(Qt::black);
        label->setPos(place.x() + kSwatch + kSwatchRoom, place.y());
    }
}

// The legend's texts in one of its forms: the item's name with its value, or its number alone.
std::vector<LegendEntry> legend_entries(const ChartPicture& c, bool named) {
    std::vector<LegendEntry> out;
    for (std::size_t i = 0; i < c.items.size(); ++i)
        if (c.items[i].value > 0)
            out.push_back({c.items[i].colour, QString(named ? "Domanda %1: %2" : "%1: %2").arg(i + 1).arg(c.items[i].value)});
    return out;
}

// A legend laid out: its entries, their font, and the pie and legend's places.
struct PieLegend {
    std::vector<LegendEntry> entries;
    QFont font;
    PieLayout at;
    qreal column = 0, line = 0;
};

PieLegend pie_legend(const QRectF& area, std::vector<LegendEntry> entries, QFont font) {
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const LegendEntry& e : entries)
        widest = std::max({widest, metrics.horizontalAdvance(e.text), metrics.boundingRect(e.text).right()});
    const qreal column = std::ceil(kSwatch + kSwatchRoom + widest + kGap), line = std::ceil(metrics.height()) + 2;
    const PieLayout at = pie_layout(area, int(entries.size()), column, line);
    return {std::move(entries), std::move(font), at, column, line};
}

// Whether the legend lies whole in `area` and the margins either side of it, beside a pie of
// `least_pie` or more.
bool legend_fits(const PieLegend& legend, const QRectF& area, qreal least_pie) {
    const std::size_t columns = (legend.entries.size() + std::size_t(legend.at.rows) - 1) / std::size_t(legend.at.rows);
    const QRectF taken(legend.at.start, QSizeF(qreal(std::max<std::size_t>(columns, 1)) * legend.column - kGap,
                                               legend.line * legend.at.rows));
    return legend.at.pie.width() >= least_pie && area.adjusted(-kEdge, 0, kEdge, 0).contains(taken);
}

// The first `shown` entries, and a last line that counts the others: the most of them that fit.
PieLegend shortened_legend(const QRectF& area, const std::vector<LegendEntry>& entries, const QFont& font,
                           qreal least_pie) {
    PieLegend legend;
    for (std::size_t shown = entries.size(); shown-- > 0;) {
        std::vector<LegendEntry> kept(entries.begin(), entries.begin() + std::ptrdiff_t(shown));
        kept.push_back(left_out_entry(entries.size() - shown, shown > 0));
        legend = pie_legend(area, std::move(kept), font);
        if (legend_fits(legend, area, least_pie)) return legend;
    }
    legend.entries.clear();
    return legend;
}

// The first legend, in these forms, that fits in `area` beside a pie a third of its least side
// or more: the items' names in the chart's font, then in smaller sizes of it, then their numbers.
// Else the numbers in the smallest size, all of them beside a smaller pie where the pie still
// shows; else as many as fit beside a pie of half the least side, with the count of those left
// out; else the count alone beside a smaller pie where the pie still shows, so that a legend that
// cannot name every item tells how many it leaves out at every size; or no legend where not even
// the count fits.
PieLegend fitting_legend(const QRectF& area, const ChartPicture& c) {
    const qreal least_side = std::min(area.width(), area.height());
    PieLegend legend;
    for (const auto& [named, scale] : {std::pair{true, 1.0}, {true, 0.85}, {true, 0.75}, {false, 1.0}, {false, 0.75}}) {
        legend = pie_legend(area, legend_entries(c, named), scaled(c.title_font, scale));
        if (legend_fits(legend, area, least_side / 3)) return legend;
    }
    if (legend_fits(legend, area, kLeastPie)) return legend;
    const QFont font = legend.font;
    const std::vector<LegendEntry> numbers = legend_entries(c, false);
    legend = shortened_legend(area, numbers, font, std::max(kLeastPie, least_side / 2));
    if (!legend.entries.empty()) return legend;
    if (!numbers.empty()) {
        legend = pie_legend(area, {left_out_entry(numbers.size(), false)}, font);
        if (legend_fits(legend, area, kLeastPie)) return legend;
        legend.entries.clear();
    }
    legend.at = pie_beside(area, QSizeF(0, 0), true, 1);
    return legend;
}

// The pie: a slice per item of a value above 0, each named with its value in the legend.
void add_pie(QChart& view, const ChartPicture& c) {
    auto* series = new QPieSeries;
    for (std::size_t i = 0; i < c.items.size(); ++i) {
        QPieSlice* slice = series->append(QString::number(i + 1), std::max(0, c.items[i].value));
        slice->setBrush(c.items[i].colour);
        slice->setPen(QPen(Qt::white, 1));
    }
    view.addSeries(series);
    view.legend()->hide();
    lay_out();
    const QRectF area = view.plotArea();
    const PieLegend legend = fitting_legend(area, c);
    series->setPieSize(std::min(1.0, legend.at.pie.width() / std::max(std::min(area.width(), area.height()), 1.0)));
    series->setHorizontalPosition((legend.at.pie.center().x() - area.left()) / std::max(area.width(), 1.0));
    series->setVerticalPosition((legend.at.pie.center().y() - area.top()) / std::max(area.height(), 1.0));
    add_legend(view, legend.entries, legend.at, legend.font, legend.column, legend.line);
}

// What a text item reads; empty for other items.
QString text_of(const QGraphicsItem* item) {
    if (const auto* rich = dynamic_cast<const QGraphicsTextItem*>(item)) return rich->toPlainText();
    if (const auto* plain = dynamic_cast<const QGraphicsSimpleTextItem*>(item)) return plain->text();
    return {};
}

// Every text item shown in `scene` with what it reads and its box.
std::vector<ChartText> shown_texts(const QGraphicsScene& scene) {
    std::vector<ChartText> out;
    for (const QGraphicsItem* item : scene.items(Qt::AscendingOrder)) {
        if (!item->isVisible()) continue;
        if (const QString text = text_of(item); !text.isEmpty())
            out.push_back({text, item->mapToScene(item->boundingRect()).boundingRect()});
    }
    return out;
}

// Whether a text item shows its text cut: shortened with an ellipsis, or reaching out of `area`.
bool cut(const QGraphicsItem& item, const QString& text, const QRectF& area) {
    return text.contains(QStringLiteral("...")) || text.contains(QChar(0x2026)) ||
           !area.contains(item.mapToScene(item.boundingRect()).boundingRect());
}

// A text the chart's own layout cut (an axis's numbers with no room beside a tiny plot) is left
// out whole.
void leave_out_cut_texts(const QGraphicsScene& scene, const QRectF& area) {
    for (QGraphicsItem* item : scene.items())
        if (const QString text = text_of(item); item->isVisible() && !text.isEmpty() && cut(*item, text, area))
            item->hide();
}

// The chart's title in the first of its sizes that fits across the picture, or none.
void set_title(QChart& view, const ChartPicture& c, qreal width) {
    const std::optional<QFont> font = font_that_fits(c.title, c.title_font, width - 2 * kEdge - 2 * kSwatchRoom);
    view.setTitle(font ? c.title : QString());
    if (font) view.setTitleFont(*font);
}

std::vector<ChartText> draw(const ChartPicture& c, QImage& target) {
    QGraphicsScene scene;
    auto* view = new QChart;
    scene.addItem(view);
    view->setAnimationOptions(QChart::NoAnimation);
    view->setBackgroundRoundness(0);
    view->setBackgroundBrush(Qt::white);
    view->layout()->setContentsMargins(0, 0, 0, 0);
    view->setMargins(QMargins(int(kEdge), int(kEdge), int(kEdge), int(kEdge)));
    const QRectF area(QPointF(0, 0), QSizeF(target.size()));
    set_title(*view, c, area.width());
    scene.setSceneRect(area);
    view->setGeometry(area);
    if (c.pie) add_pie(*view, c);
    else add_bars(*view, c);
    lay_out();
    leave_out_cut_texts(scene, area);
    QPainter p(&target);
    p.setRenderHint(QPainter::Antialiasing, false);
    scene.render(&p, area, area);
    return shown_texts(scene);
}

}  // namespace

}  // namespace platform

extern "C" const platform::ChartModule* pelagrin_chart_module() {
    static const platform::ChartModule calls{platform::draw};
    return &calls;
}
