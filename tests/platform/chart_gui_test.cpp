// The chart kit's texts read whole: at each size a chart window may take, and for few and many
// items with short and long values, every text the chart laid out (read from its drawing's
// layout) is whole, inside the window, clear of the other texts and of the bars and slices, and
// painted where it was laid out; the pie names every slice with its value, the bars number their
// items in order.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <map>

#include "gui_fixture.h"
#include "platform/charts/chart_kit.h"
#include "platform/gui/font.h"
#include "platform/gui/picture.h"

using namespace platform;

namespace {

constexpr Colour kPassColour = 65280, kFailColour = 255, kPlotColour = 8421504;

// A colour of a bar or slice: clearly coloured, unlike the white, greys and black of the rest.
bool item_colour(QRgb p) {
    return std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) >= 60;
}
bool dark(QRgb p) { return std::max({qRed(p), qGreen(p), qBlue(p)}) < 128; }

// The pixels of `box` (within the image) for which `test` holds.
template <typename Test>
int pixels_in(const QImage& image, const QRectF& box, Test test) {
    const QRect r = box.toAlignedRect().intersected(image.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += test(image.pixel(x, y));
    return n;
}

// A text's box less the room a text item keeps around its letters.
QRectF letters(const ChartText& t) { return t.box.adjusted(3, 3, -3, -3); }

struct ChartCase {
    int width, height;
    std::vector<int> values;
};

// Values: few and short, long ("Domanda 12: 100"), many.
std::vector<int> many(int n, int value) { return std::vector<int>(std::size_t(n), value); }
std::vector<int> mixed(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(i % 3 == 1 ? 20 : 80 + i % 21);
    return out;
}

std::vector<ChartCase> chart_cases() {
    std::vector<ChartCase> out;
    for (auto [w, h] : {std::pair{240, 180}, {320, 440}, {540, 440}, {300, 240}})
        for (const std::vector<int>& values : {std::vector<int>{80, 20, 80}, many(12, 100), mixed(24), mixed(40)})
            out.push_back({w, h, values});
    return out;
}

class ChartTexts : public GuiTest {
protected:
    // The chart of `values` of `type` shown in a window of the case's size, as the result charts
    // make it: its texts as laid out, and its pixels in `image`.
    std::vector<ChartText> show(int type, const ChartCase& c) {
        const Window w = top(c.width, c.height);
        client = win_GetClientRect(w);
        const FontBytes font = font_Create(ff_Helvetica, fs_Italic, 9);
        const ChartHandle chart = cCreateChart(type, int(c.values.size()), 2);
        const Hdc dc = GetDC(w);
        if (type == kChartPie) {
            cSetTitleText(chart, 0, "Grafico a Torta", 50, 5, font);
        } else {
            cSetTitleText(chart, 0, "ISTOGRAMMA ESERCIZIO", 50, 5, font);
            cSetAxisTitle(chart, 1, "Asse dei voti", 4, 40, 65535, font);
            cSetAxisTitle(chart, 0, "Asse delle Domande", 80, 110, 65535, font);
        }
        cSetAxisBknd(chart, kPlotColour);
        cSetDevice(chart, dc);
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            cSetItemSurfaceColor(chart, int(i + 1), 0, c.values[i] >= 60 ? kPassColour : kFailColour);
            cSetBarValue(chart, int(i + 1), 1, int(i) + 11, c.values[i], 0);
        }
        cShowChart(chart);
        std::vector<ChartText> texts = cShownTexts(chart);
        cDeleteChart(chart);
        ReleaseDC(w, dc);
        const Picture p = pict_GetFromWin(w, client);
        image = pict_Image(p).convertToFormat(QImage::Format_ARGB32);
        pict_Destroy(p);
        return texts;
    }

    // Every text whole, inside the window, painted where laid out, clear of the others and of
    // the bars and slices; `title` among them, unless it is empty.
    void expect_readable(const std::vector<ChartText>& texts, const QString& title) {
        const QRectF window(client.left, client.top, client.width(), client.height());
        bool titled = false;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const ChartText& t = texts[i];
            SCOPED_TRACE(t.text.toStdString());
            titled = titled || t.text == title;
            EXPECT_FALSE(t.text.contains("...") || t.text.contains(QChar(0x2026))) << "a cut text";
            EXPECT_TRUE(window.contains(t.box)) << "a text out of the window";
            EXPECT_GT(pixels_in(image, letters(t), dark), 0) << "nothing painted where the text was laid out";
            EXPECT_EQ(pixels_in(image, letters(t), item_colour), 0) << "a text over a bar or slice";
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(letters(t).intersects(letters(texts[j]))) << "over " << texts[j].text.toStdString();
        }
        EXPECT_TRUE(titled || title.isEmpty()) << "no title";
    }

    Rct client;
    QImage image;
};

TEST_F(ChartTexts, ThePieNamesEverySliceWithItsValueAllReadable) {
    for (const ChartCase& c : chart_cases()) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << ", " << c.values.size() << " items");
        const std::vector<ChartText> texts = show(kChartPie, c);
        expect_readable(texts, "Grafico a Torta");
        // Each slice named once, by its name or its number, with its own value.
        static const QRegularExpression label("^(?:Domanda )?(\\d+): (\\d+)$");
        std::map<int, int> named;
        for (const ChartText& t : texts)
            if (const QRegularExpressionMatch m = label.match(t.text); m.hasMatch()) {
                EXPECT_TRUE(named.emplace(m.captured(1).toInt(), m.captured(2).toInt()).second);
            }
        std::map<int, int> slices;
        for (std::size_t i = 0; i < c.values.size(); ++i) slices[int(i + 1)] = c.values[i];
        EXPECT_EQ(named, slices);
    }
}

// Sizes down to the least client area a chart window takes, shrunk by its frame's corner, with
// up to 100 items.
std::vector<ChartCase> shrunk_cases() {
    std::vector<ChartCase> out;
    for (auto [w, h] : {std::pair{600, 440}, {240, 180}, {155, 220}, {145, 120}, {116, 115}, {90, 70}, {50, 40}})
        for (int n : {3, 12, 40, 100}) out.push_back({w, h, mixed(n)});
    return out;
}

// Where a window is too small for every text, a text is left out whole or drawn smaller, never
// cut: the pie's legend names each slice it shows with its value, and counts in a last line the
// slices it leaves out, as "others" only after slices it names.
TEST_F(ChartTexts, AtEverySizeEveryTextIsWholeOrLeftOut) {
    static const QRegularExpression label("^(?:Domanda )?(\\d+): (\\d+)$"), others("^(e altre )?(\\d+) voci$");
    for (int type : {kChartPie, kChartBars})
        for (const ChartCase& c : shrunk_cases()) {
            SCOPED_TRACE(testing::Message() << (type == kChartPie ? "pie " : "bars ") << c.width << "x" << c.height
                                            << ", " << c.values.size() << " items");
            const std::vector<ChartText> texts = show(type, c);
            expect_readable(texts, QString());
            if (type != kChartPie) continue;
            std::size_t named = 0, left_out = 0;
            bool said_others = false;
            for (const ChartText& t : texts) {
                if (const QRegularExpressionMatch m = label.match(t.text); m.hasMatch()) {
                    ++named;
                    EXPECT_EQ(m.captured(2).toInt(), c.values[std::size_t(m.captured(1).toInt() - 1)]) << "a wrong value";
                } else if (const QRegularExpressionMatch more = others.match(t.text); more.hasMatch()) {
                    left_out += std::size_t(more.captured(2).toInt());
                    said_others = more.hasCaptured(1);
                } else if (t.text == "e un'altra voce") {
                    ++left_out;
                    said_others = true;
                }
            }
            if (named + left_out > 0) {
                EXPECT_EQ(named + left_out, c.values.size()) << "slices neither named nor counted";
                EXPECT_EQ(said_others, left_out > 0 && named > 0) << "\"others\" said of a legend that names none";
            }
            if (c.width < 116 || c.height < 115) continue;
            EXPECT_GT(named, 0u) << "no legend in a window of this size";
            EXPECT_GT(pixels_in(image, QRectF(image.rect()), item_colour), c.width * c.height / 50) << "no pie to see";
        }
}

// A pie of 40 or 12 items in client areas too small to name them, as a chart window shrunk to
// 120 x 100 leaves one (110 x 70), and about it: the legend still counts in its last line,
// painted, the items it does not name, beside or under a pie that shows; as the others after the
// items it names, else as the items ("12 voci").
TEST_F(ChartTexts, APieTooSmallToNameItsItemsStillCountsThem) {
    static const QRegularExpression others("^(e altre )?(\\d+) voci$");
    for (auto [w, h] : {std::pair{110, 80}, {110, 70}, {110, 65}, {100, 75}, {90, 65}, {80, 70}})
        for (int items : {40, 12}) {
            const ChartCase c{w, h, mixed(items)};
            SCOPED_TRACE(testing::Message() << w << "x" << h << ", " << items << " items");
            const std::vector<ChartText> texts = show(kChartPie, c);
            expect_readable(texts, QString());
            const auto count = std::find_if(texts.begin(), texts.end(), [](const ChartText& t) { return others.match(t.text).hasMatch(); });
            ASSERT_NE(count, texts.end()) << "no line that counts the items left out";
            const std::size_t named = std::count_if(texts.begin(), texts.end(), [](const ChartText& t) {
                return t.text.contains(':');
            });
            const QRegularExpressionMatch counted = others.match(count->text);
            EXPECT_EQ(named + std::size_t(counted.captured(2).toInt()), c.values.size());
            EXPECT_EQ(counted.hasCaptured(1), named > 0) << count->text.toStdString();
            EXPECT_GT(pixels_in(image, letters(*count), dark), 0) << "the count line is not painted";
            EXPECT_GT(pixels_in(image, QRectF(image.rect()), item_colour), 10) << "no pie to see";
        }
}

TEST_F(ChartTexts, TheBarsAreNumberedInOrderAllReadable) {
    for (const ChartCase& c : chart_cases()) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << ", " << c.values.size() << " items");
        const std::vector<ChartText> texts = show(kChartBars, c);
        expect_readable(texts, "ISTOGRAMMA ESERCIZIO");
        const auto has = [&](const char* text) {
            return std::any_of(texts.begin(), texts.end(), [&](const ChartText& t) { return t.text == text; });
        };
        EXPECT_TRUE(has("Asse dei voti") && has("Asse delle Domande")) << "an axis without its title";
        // The items' numbers: the texts of whole numbers under the value axis's 0, left to right.
        const auto zero = std::find_if(texts.begin(), texts.end(), [](const ChartText& t) { return t.text == "0"; });
        ASSERT_NE(zero, texts.end()) << "no value axis";
        std::vector<std::pair<qreal, int>> numbers;
        for (const ChartText& t : texts)
            if (bool whole = false; t.box.top() > zero->box.center().y() && (t.text.toInt(&whole), whole))
                numbers.emplace_back(t.box.center().x(), t.text.toInt());
        std::sort(numbers.begin(), numbers.end());
        ASSERT_GE(numbers.size(), 2u);
        const int first = numbers[0].second, step = numbers[1].second - numbers[0].second;
        EXPECT_TRUE(first == 1 || first == step) << "the numbers start at " << first << ", " << step << " apart";
        for (std::size_t i = 1; i < numbers.size(); ++i) EXPECT_LT(numbers[i - 1].second, numbers[i].second);
        EXPECT_LE(numbers.back().second, int(c.values.size()));
        if (c.values.size() <= 3) {
            EXPECT_EQ(numbers.size(), c.values.size()) << "room for every number";
        }
    }
}

}  // namespace
