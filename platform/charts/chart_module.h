#pragma once
// The drawing of charts on Qt Charts, built as a module of its own (host/modules.h): a chart as
// the chart kit holds it, in Qt's terms, and the module's call. Internal to the layer.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <map>
#include <vector>

namespace platform {

struct ChartItem {
    QColor colour;
    int value = 0;
    int width = 4;  // the bar's share of its slot, 1 to 4
};

struct ChartAxisTitle {
    QString text;
    QFont font;
};

struct ChartPicture {
    bool pie = false;  // else bars side by side
    std::vector<ChartItem> items;
    QString title;
    QFont title_font;
    std::map<int, ChartAxisTitle> axes;  // 0 the item axis, 1 the value axis
    QColor axis_background;
};

// A text the chart shows (its title, an axis's title or value, an item's label), as the drawing
// laid it out: what it reads and the box it takes, in the picture's pixels.
struct ChartText {
    QString text;
    QRectF box;
};

struct ChartModule {
    // Draws `chart` over the whole of `target`; the texts it shows, as laid out.
    std::vector<ChartText> (*draw)(const ChartPicture& chart, QImage& target);
};

inline constexpr const char* kChartModuleFile = "libpelagrin_charts.so";
inline constexpr const char* kChartModuleEntry = "pelagrin_chart_module";

}  // namespace platform
