// The result charts: the chart actions open a chart window over the page and draw the marks as
// bars or slices whose sizes and colours follow the marks, read back from the window's pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <map>
#include <string>

#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "platform/gui/window_registry.h"
#include "tests/zureduv/zureduv_fixture.h"
#include "zureduv/action_interpreter.h"
#include "zureduv/result_charts.h"

namespace zureduv_test {
namespace {

// The hue a bar or slice is drawn in: green for a mark from 60 up, red below; every item shades
// it its own way.
enum class Hue { green, red, other };

// A colour of a bar or slice: clearly coloured, unlike the white, greys and black of the rest.
bool item_colour(QRgb p) {
    const int hi = std::max({qRed(p), qGreen(p), qBlue(p)}), lo = std::min({qRed(p), qGreen(p), qBlue(p)});
    return hi - lo >= 60;
}

Hue hue_of(QRgb p) {
    if (qGreen(p) > qRed(p) && qGreen(p) > qBlue(p)) return Hue::green;
    if (qRed(p) > qGreen(p) && qRed(p) > qBlue(p)) return Hue::red;
    return Hue::other;
}

// A bar of the chart: its colour and its height in pixels, left to right.
struct Bar {
    QRgb colour;
    int height;
};

class ResultChartsTest : public ZureduvFixture {
protected:
    void SetUp() override {
        ZureduvFixture::SetUp();
        zureduv::install_result_charts();
        page("esercizio.pag");
        EXPECT_TRUE(shell::win_finestra_principale_Create({}, {0, 0, 640, 480}, "C:\\Corsi\\esercizio.pag",
                                                          platform::w_TopLevel, "prima"));
        w = keep(*zureduv::main_page_window());
        platform::flush_events();
    }
    void marks(std::initializer_list<double> all) {
        for (double m : all) zureduv::database_lettore().add_end(Term::compound("voti_per_grafico", {Term::real(m)}));
    }
    Window chart() const {
        auto fact = zureduv::database_lettore().first(Pattern::any("finestra_grafico"));
        return fact ? shell::window_of(fact->args()[0]) : Window{};
    }
    static QImage pixels(Window c) {
        const platform::Picture p = platform::pict_GetFromWin(c, platform::win_GetClientRect(c));
        QImage image = platform::pict_Image(p).convertToFormat(QImage::Format_ARGB32);
        platform::pict_Destroy(p);
        return image;
    }
    // Runs of columns holding bar colours, each as high as its tallest column.
    static std::vector<Bar> bars(const QImage& image) {
        std::vector<Bar> out;
        QRgb last = 0;
        for (int x = 0; x < image.width(); ++x) {
            QRgb colour = 0;
            int height = 0;
            for (int y = 0; y < image.height(); ++y) {
                const QRgb p = image.pixel(x, y);
                if (item_colour(p)) {
                    colour = p;
                    ++height;
                }
            }
            if (colour && colour == last && !out.empty()) out.back().height = std::max(out.back().height, height);
            else if (colour) out.push_back({colour, height});
            last = colour;
        }
        return out;
    }
    // The pixels of each bar or slice colour.
    static std::map<QRgb, int> item_pixels(const QImage& image) {
        std::map<QRgb, int> out;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (const QRgb p = image.pixel(x, y); item_colour(p)) ++out[p];
        return out;
    }
    Window w;
};

TEST_F(ResultChartsTest, TheBarChartHasOneBarPerMarkAsHighAsTheMarkGreenFromSixty) {
    marks({80, 40, 100});
    ASSERT_TRUE(zureduv::azione_ipertestuale(w, "<grafico a istogrammi>"));
    const Window c = chart();
    ASSERT_TRUE(platform::win_Exists(c));
    EXPECT_EQ(platform::win_GetText(c), "grafici");
    EXPECT_EQ(platform::win_GetParent(c), w);
    EXPECT_TRUE(notes().empty());
    const std::vector<Bar> drawn = bars(pixels(c));
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(hue_of(drawn[0].colour), Hue::green);
    EXPECT_EQ(hue_of(drawn[1].colour), Hue::red);
    EXPECT_EQ(hue_of(drawn[2].colour), Hue::green);
    EXPECT_NE(drawn[0].colour, drawn[2].colour) << "two passed marks, one colour";
    ASSERT_GT(drawn[2].height, 100);
    EXPECT_NEAR(double(drawn[0].height) / drawn[2].height, 0.8, 0.02);
    EXPECT_NEAR(double(drawn[1].height) / drawn[2].height, 0.4, 0.02);
}

// Each mark is a slice of its own colour (green from 60 up, red below, each shaded its own way),
// as large as its share of the marks.
TEST_F(ResultChartsTest, ThePieChartGivesEachMarkASliceOfItsOwnColourAndShare) {
    marks({80, 40, 100, 90});
    ASSERT_TRUE(zureduv::azione_ipertestuale(w, "<grafico a torta>"));
    std::vector<std::pair<QRgb, int>> slices;
    for (const auto& [colour, n] : item_pixels(pixels(chart())))
        if (n > 100) slices.emplace_back(colour, n);  // leaves out the few pixels of the labels' letters
    ASSERT_EQ(slices.size(), 4u) << "a colour for each of the four marks";
    int green = 0, red = 0;
    for (const auto& [colour, n] : slices) (hue_of(colour) == Hue::green ? green : red) += n;
    ASSERT_GT(red, 500);
    EXPECT_NEAR(double(green) / red, 270.0 / 40.0, 0.4);
    std::vector<int> sizes;
    for (const auto& slice : slices) sizes.push_back(slice.second);
    std::sort(sizes.begin(), sizes.end());
    EXPECT_NEAR(double(sizes[1]) / sizes[3], 80.0 / 100.0, 0.05);
    EXPECT_NEAR(double(sizes[2]) / sizes[3], 90.0 / 100.0, 0.05);
}

TEST_F(ResultChartsTest, AnUpdateDrawsTheMarksOfThatMomentAndAnUnknownKindDrawsNothing) {
    marks({70});
    ASSERT_TRUE(zureduv::azione_ipertestuale(w, "<grafico a istogrammi>"));
    const Window c = chart();
    EXPECT_EQ(bars(pixels(c)).size(), 1u);
    marks({59.4, 59.5});
    platform::win_Invalidate(c);
    platform::flush_events();
    const std::vector<Bar> drawn = bars(pixels(c));
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(hue_of(drawn[1].colour), Hue::red) << "59.4 rounds to 59";
    EXPECT_EQ(hue_of(drawn[2].colour), Hue::green) << "59.5 rounds to 60";

    shell::set_single(zureduv::database_lettore(), shell::str_fact("distintivo_grafico", "linee"));
    EXPECT_FALSE(zureduv::procedura_disegno_grafico(c));
}

TEST_F(ResultChartsTest, WithoutMarksTheReaderIsTold) {
    modals->push(platform::answer_button(0));
    ASSERT_TRUE(zureduv::azione_ipertestuale(w, "<grafico a torta>"));
    EXPECT_EQ(notes(), std::vector<std::string>{"Non hai risposto alle domande"});
    EXPECT_FALSE(platform::win_Exists(chart()));
}

// The chart window has a caption with its boxes over the page; its close box closes it, and its
// record goes with it. Charts left open (a bar and a pie chart) go with their page when a link
// turns it, and F4's page as well.
TEST_F(ResultChartsTest, AChartClosesWithItsCloseBoxAndGoesWithItsPage) {
    page("altra.pag", kBlue);
    marks({80});
    ASSERT_TRUE(zureduv::azione_ipertestuale(w, "<grafico a istogrammi>"));
    const Window closed = chart();
    ASSERT_TRUE(platform::win_Exists(closed));
    EXPECT_LT(platform::win_GetOuterRect(closed).top, 30 - 10) << "a title bar above the chart";
    platform::win_SendEvent(closed, platform::ev_plain(platform::e_closerequest));  // the close box
    EXPECT_FALSE(platform::win_Exists(closed));
    EXPECT_FALSE(chart());

    for (const char* action : {"#C:\\Corsi\\altra.pag", "<F4>"}) {
        ASSERT_TRUE(zureduv::azione_ipertestuale(w, "<grafico a istogrammi>"));
        ASSERT_TRUE(zureduv::azione_ipertestuale(w, "<grafico a torta>"));
        const std::vector<Term> open = zureduv::database_lettore().all(Pattern::any("finestra_grafico"));
        ASSERT_EQ(open.size(), 2u) << "both charts stay open over their page";
        if (std::string(action) == "<F4>") {
            modals->push(platform::answer_text("C:\\Corsi\\esercizio.pag"));
            platform::win_SendEvent(w, platform::ev_key(platform::e_char, F(4)));
            platform::flush_events();
        } else {
            EXPECT_TRUE(zureduv::azione_ipertestuale(w, action));
        }
        for (const Term& c : open) EXPECT_FALSE(platform::win_Exists(shell::window_of(c.args()[0]))) << action;
        EXPECT_FALSE(chart()) << action;
        marks({80});  // F4 forgets the marks
    }
}

// A pie of 40 marks in a chart window shrunk to 120 x 100, and to sizes about it, by its frame's
// corner: too small to name its slices, its legend still counts them in a line of letters beside
// or under the pie, away from the title, and the pie shows (at 120 x 100 a small one beside the
// line).
TEST_F(ResultChartsTest, APieShrunkTooSmallToNameItsSlicesStillCountsThem) {
    for (int i = 0; i < 40; ++i) marks({100});
    ASSERT_TRUE(zureduv::azione_ipertestuale(w, "<grafico a torta>"));
    const Window c = chart();
    ASSERT_TRUE(platform::win_Exists(c));
    // Black and grey letters, not a slice's shade.
    const auto letter = [](QRgb p) { return !item_colour(p) && std::max({qRed(p), qGreen(p), qBlue(p)}) < 128; };
    for (auto [width, height] : {std::pair{120, 100}, {120, 95}, {130, 100}, {120, 110}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        platform::win_rec(c).frame->resize(width, height);
        platform::flush_events();
        const QImage drawn = pixels(c);
        // The title's rows: the first run of rows holding letters; the legend's letters come after.
        int row = 0;
        const auto letters_in_row = [&](int y) {
            int n = 0;
            for (int x = 0; x < drawn.width(); ++x) n += letter(drawn.pixel(x, y));
            return n;
        };
        while (row < drawn.height() && letters_in_row(row) == 0) ++row;
        while (row < drawn.height() && letters_in_row(row) > 0) ++row;
        int legend = 0;
        for (; row < drawn.height(); ++row) legend += letters_in_row(row);
        EXPECT_GT(legend, 20) << "no legend under the title in a client area of " << drawn.width() << " x "
                              << drawn.height();
        const std::map<QRgb, int> colours = item_pixels(drawn);
        int pie = 0;
        for (const auto& [colour, n] : colours) pie += n;
        EXPECT_GT(pie, 20) << "no pie to see";
    }
}

// The result page's links, as the sample's result page has them: "Torna all'indice" under the
// chart's usual place, and the two chart links left of it.
constexpr const char* kFontRecord =
    "$[E8,FF,FF,FF,00,00,00,00,00,00,00,00,00,00,00,00,BC,02,00,00,00,00,00,00,00,00,00,12,54,69,6D,65,73,20,4E,65,"
    "77,20,52,6F,6D,61,6E,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00]";
std::string text_link(const std::string& link, const std::string& text, platform::Rct r) {
    return "testo_sem(\"statico\",\"" + link + "\",\"0\",\"" + text + "\"," + std::to_string(r.left) + "," +
           std::to_string(r.top) + "," + std::to_string(r.right) + "," + std::to_string(r.bottom) +
           ",\"0 0 2 2 8421504 16777215 0\"," + kFontRecord + ",32768)";
}

// Both charts open clear of every link of the page, title bar and frame included, so the pupil
// reaches "Torna all'indice" with the charts open; a page whose links lie away from the chart's
// usual place has it there. The chart is still a large one.
TEST_F(ResultChartsTest, ChartsOpenWhereTheyLeaveThePagesLinksInReach) {
    const platform::Rct links[] = {{40, 300, 300, 340}, {4, 300, 38, 325}, {4, 340, 38, 365}};
    write_page("risultato.pag",
               {"sfondo([colore(16777214,0,0,640,480)],[])",
                "testo_semplice([" + text_link("#C:\\\\Corsi\\\\esercizio.pag", "Torna all'indice", links[0]) + "," +
                    text_link("<grafico a istogrammi>", "Barre", links[1]) + "," +
                    text_link("<grafico a torta>", "Torta", links[2]) + "," +
                    text_link("", "Risultato", {40, 20, 600, 70}) + "])"});
    marks({80, 20, 80});
    ASSERT_TRUE(zureduv::azione_ipertestuale(w, "#C:\\Corsi\\risultato.pag"));
    platform::flush_events();
    for (const char* action : {"<grafico a istogrammi>", "<grafico a torta>"}) {
        SCOPED_TRACE(action);
        ASSERT_TRUE(zureduv::azione_ipertestuale(w, action));
        const Window c = chart();
        const platform::Rct outer = platform::win_GetOuterRect(c), client = platform::win_GetClientRect(c);
        for (const platform::Rct& link : links)
            EXPECT_TRUE(platform::rect_Intersect(outer, link).empty())
                << "a link under the chart at " << outer.left << "," << outer.top << "," << outer.right << ","
                << outer.bottom;
        EXPECT_GE(client.width(), 300);
        EXPECT_GE(client.height(), 240);
        // Three bars, or three slices (each of its own colour; its legend's square is small).
        const QImage drawn = pixels(c);
        if (std::string(action) == "<grafico a istogrammi>") {
            EXPECT_EQ(bars(drawn).size(), 3u);
        } else {
            const std::map<QRgb, int> colours = item_pixels(drawn);
            EXPECT_EQ(std::count_if(colours.begin(), colours.end(), [](const auto& p) { return p.second > 100; }), 3);
        }
    }
    zureduv::distruggi_grafici();
    // The plain page of the fixture: no link anywhere.
    ASSERT_TRUE(zureduv::azione_ipertestuale(w, "#C:\\Corsi\\esercizio.pag"));
    ASSERT_TRUE(zureduv::azione_ipertestuale(w, "<grafico a istogrammi>"));
    EXPECT_EQ(zureduv::posto_del_grafico(w), (platform::Rct{60, 30, 600, 470}));
}

TEST(ResultChartWidths, FollowTheNumberOfMarks) {
    const struct {
        std::size_t marks;
        int width;
    } cases[] = {{1, 4}, {24, 4}, {25, 3}, {34, 3}, {35, 1}, {80, 1}};
    for (const auto& c : cases) EXPECT_EQ(zureduv::numero_larg(c.marks), c.width) << c.marks;
    EXPECT_EQ(zureduv::colore_surf(60), 65280u);
    EXPECT_EQ(zureduv::colore_surf(59), 255u);
}

}  // namespace
}  // namespace zureduv_test
