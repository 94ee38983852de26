// A pupil runs the sample exercise in zureduv: three answers (right, wrong, right), then the
// result page's "Barre" and "Torta" show the marks as a bar chart and a pie chart whose bars and
// slices match them; the charts open right of the page's links, which stay in reach; "Barre",
// clicked and left by the pointer, shows as the page first showed it; a chart closed with its close box, or left open over a page turn, leaves nothing of it on the screen; a
// chart clicked comes in front of the other; the pie names each mark whole, with its value; and F3
// prints the page into a PDF file of the documents folder where no printer exists.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "tests/e2e/text_pixels.h"
#include "tests/e2e/zureduv_session.h"
#include "tests/platform/documents_folder.h"

namespace e2e {
namespace {

// Page points: the index's link to the exercise (whose first question is "domanda_1.pag"), the
// "Domanda successiva" button, the choices of the second and third questions, and the result
// page's chart links.
constexpr ScreenPoint kExercise{60, 180}, kNext{130, 395};
constexpr ScreenPoint kStar{60, 152}, kPlanet{60, 187}, kPetrarca{80, 148}, kDante{80, 162};
constexpr ScreenPoint kBars{20, 312}, kPie{20, 352}, kEmpty{20, 200}, kListBlank{200, 222};
// The right edge of the result page's column of chart links.
constexpr int kLinksRight = 50;
// "Barre" (page rectangle 4, 300, 38, 325) with its 3-D depth, clear of "Torna all'indice".
constexpr ScreenRect kBarsLink{0, 296, 40, 34};
// The result page's "Torna all'indice", a point of the chart window's title bar above its client
// area, and its close box at the bar's right end.
constexpr ScreenPoint kToIndex{48, 335}, kCaption{470, 12}, kCloseBox{619, 17};
// How far a drag of the caption takes the chart to the left.
constexpr int kChartShift = -150;
// The middle of "Torna all'indice" (page rectangle 40, 300, 300, 340), under the chart's usual
// place (60, 30, 600, 470), which the chart leaves for a place right of the page's links.
constexpr ScreenPoint kToIndexMiddle{170, 320};
// The grey of the chart's plot area.
constexpr std::uint32_t kChartGrey = 0x808080;
// The chart window's place on the page: right of the page's links.
constexpr int kChartLeft = 310, kChartTop = 30, kChartRight = 630, kChartBottom = 470;
// Room around the chart's client area for its frame.
constexpr int kFrameRoom = 10;
constexpr std::uint32_t kRight = 0xCCFFCC, kWrong = 0xFFCCCC, kWhite = 0xFFFFFF;

struct Bar {
    std::uint32_t colour;
    int height;
};

// A colour of a bar or a slice: clearly coloured, unlike the white, greys and black of the rest.
bool item_colour(std::uint32_t p) {
    const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
    return std::max({r, g, b}) - std::min({r, g, b}) >= 60;
}
// Green (a mark from 60 up) or else red (below), however the item shades it.
bool greenish(std::uint32_t p) { return (p >> 8 & 0xFF) > (p >> 16 & 0xFF); }

// Runs of columns of the chart area holding bar colours, each as high as its tallest column.
std::vector<Bar> bars(const Shot& shot, ScreenPoint o) {
    std::vector<Bar> out;
    std::uint32_t last = 0;
    for (int x = o.x + kChartLeft; x < o.x + kChartRight; ++x) {
        std::uint32_t colour = 0;
        int height = 0;
        for (int y = o.y + kChartTop; y < o.y + kChartBottom; ++y)
            if (const std::uint32_t p = shot.at(x, y); item_colour(p)) {
                colour = p;
                ++height;
            }
        if (colour && colour == last && !out.empty()) out.back().height = std::max(out.back().height, height);
        else if (colour) out.push_back({colour, height});
        last = colour;
    }
    return out;
}

// The charts' font: Liberation Sans, italic, 12 pixels.
QFont chart_font() {
    ensure_text_program();
    QFont font("Liberation Sans");
    font.setPixelSize(12);
    font.setItalic(true);
    return font;
}

class ExerciseCharts : public ::testing::Test {
protected:
    void SetUp() override {
        // The PDF of a print goes to the documents folder: one of the scenario's own.
        documents = std::make_unique<test_support::DocumentsFolder>();
        s = std::make_unique<ZureduvSession>(true);
    }
    void TearDown() override {
        if (HasFailure() && s) {
            s->keep_screenshot("exercise_charts.png");
            std::filesystem::copy_file(s->folder() + "/exercise_charts.png", "/tmp/exercise_charts_failure.png",
                                       std::filesystem::copy_options::overwrite_existing);
        }
        s.reset();
        documents.reset();
    }
    Display* d() const { return s->display(); }
    std::uint32_t colour_at(ScreenPoint p) const { return screenshot(d()).at(origin.x + p.x, origin.y + p.y); }
    bool shows(ScreenPoint p, std::uint32_t rgb) {
        return wait_until([&] { return colour_at(p) == rgb; });
    }
    void press(ScreenPoint p) { click(d(), at(origin, p)); }
    void double_press(ScreenPoint p) {
        click(d(), at(origin, p));
        click(d(), at(origin, p));
    }
    // The next question, from a page whose `moving` parts move by themselves: the page's title
    // changes; true when it is the one with the list of poets.
    bool next_question(const std::vector<ScreenRect>& moving = {}) {
        const std::vector<std::uint32_t> before = s->settled_page(origin, moving);
        press(kNext);
        EXPECT_TRUE(s->page_change(origin, before, {moving, {}, kTitleBand})) << "no next question";
        return colour_at(kListBlank) == kWhite;
    }

    // From the index, the exercise's three answers (right, wrong, right), up to the result page;
    // the index's look before.
    void answer_the_three_questions() {
        const std::optional<ScreenPoint> found = s->wait_for_index();
        ASSERT_TRUE(found) << "the index page did not show";
        origin = *found;
        index = s->settled_page(origin, moving_parts("indice"));
        press(kExercise);
        ASSERT_TRUE(s->page_change(origin, index, {moving_parts("indice"), moving_parts("domanda_1"), kTitleBand}))
            << "the exercise did not open";

        press(kAnswerField);
        for (unsigned long letter : {XK_R, XK_o, XK_m, XK_a}) key(d(), letter);
        key(d(), XK_Return);
        ASSERT_TRUE(shows(kFeedback, kRight)) << "the right answer was not marked right";

        if (next_question(moving_parts("domanda_1"))) double_press(kPetrarca);
        else press(kPlanet);
        ASSERT_TRUE(shows(kFeedback, kWrong)) << "the wrong answer was not marked wrong";

        if (next_question()) double_press(kDante);
        else press(kStar);
        ASSERT_TRUE(shows(kFeedback, kRight)) << "the third answer was not marked right";
        next_question();
    }
    // "Barre": true once the chart of the three marks shows.
    bool bar_chart() {
        press(kBars);
        return wait_until([&] { return bars(screenshot(d()), origin).size() == 3; });
    }

    // "Barre" over the result page: the chart shows with a title bar (its colour kept in `caption`);
    // the result page's look before it is kept in `result`.
    void titled_bar_chart() {
        result = s->settled_page(origin);
        const std::uint32_t page_at_caption = colour_at(kCaption);
        ASSERT_TRUE(bar_chart()) << "no chart of three bars";
        caption = colour_at(kCaption);
        ASSERT_NE(caption, page_at_caption) << "no title bar over the chart";
    }
    // No caption, and nothing of the chart's grey area (some 130000 pixels), which its bars stand
    // on (the page below has bars' colours of its own: coloured texts, pictures), where the chart
    // stood moved right by `shift`.
    bool chart_gone(int shift = 0) const {
        const Shot shot = screenshot(d());
        return shot.at(origin.x + kCaption.x + shift, origin.y + kCaption.y) != caption &&
               count_colour(shot, kChartGrey, origin.x + kChartLeft + shift, origin.y + kChartTop,
                            origin.x + std::min(kChartRight + shift, kPageWidth), origin.y + kChartBottom) <= 1000;
    }
    // The result page shows as it did before the chart, right of its chart links (which the
    // pointer may leave lit).
    bool result_page_back() const { return result_page_back(screenshot(d()), kPageWidth); }
    // The same for the columns of `shot` left of `right`.
    bool result_page_back(const Shot& shot, int right) const {
        for (int y = 0; y < kPageHeight; ++y)
            for (int x = kLinksRight; x < right; ++x)
                if (shot.at(origin.x + x, origin.y + y) != result[std::size_t(y) * kPageWidth + std::size_t(x)])
                    return false;
        return true;
    }

    // The index shows: its title band as it looked before the exercise (the result page's title
    // has the index title's colour).
    bool index_back() const {
        const Shot shot = screenshot(d());
        for (int y = kTitleBand.y; y < kTitleBand.y + kTitleBand.height; ++y)
            for (int x = 0; x < kPageWidth; ++x)
                if (shot.at(origin.x + x, origin.y + y) != index[std::size_t(y) * kPageWidth + std::size_t(x)])
                    return false;
        return true;
    }

    // "Torna all'indice": the index shows with nothing of the chart over it.
    void index_shows_nothing_of_the_chart() {
        press(kToIndex);
        EXPECT_TRUE(wait_until([&] { return index_back() && chart_gone(); }))
            << "the index did not come back without the chart";
        EXPECT_TRUE(no_error_box(d()));
    }

    std::vector<std::uint32_t> index;
    std::vector<std::uint32_t> result;
    std::uint32_t caption = 0;
    std::unique_ptr<test_support::DocumentsFolder> documents;
    std::unique_ptr<ZureduvSession> s;
    ScreenPoint origin;
};

TEST_F(ExerciseCharts, ThreeAnswersThenTheirChartsThenThePageInAPdf) {
    answer_the_three_questions();
    if (HasFatalFailure()) return;
    press(kBars);
    std::vector<Bar> drawn;
    ASSERT_TRUE(wait_until([&] { return (drawn = bars(screenshot(d()), origin)).size() == 3; }))
        << "no chart of three bars";

    EXPECT_TRUE(greenish(drawn[0].colour));
    EXPECT_FALSE(greenish(drawn[1].colour));
    EXPECT_TRUE(greenish(drawn[2].colour));
    EXPECT_NE(drawn[0].colour, drawn[2].colour) << "the two bars of 80 in one colour";
    ASSERT_GT(drawn[0].height, 100);
    EXPECT_NEAR(double(drawn[2].height) / drawn[0].height, 1.0, 0.03) << "two marks of 80";
    EXPECT_NEAR(double(drawn[1].height) / drawn[0].height, 20.0 / 80.0, 0.03) << "20 against 80";

    const ScreenPoint chart_origin = at(origin, {kChartLeft, kChartTop});
    const int chart_width = kChartRight - kChartLeft, chart_height = kChartBottom - kChartTop;
    const pid_t program = s->program().pid();
    const std::vector<std::uint32_t> bar_chart = settled_area(d(), program, chart_origin, chart_width, chart_height);
    press(kPie);
    const auto pie_chart = settled_change(d(), program, chart_origin, chart_width, chart_height, bar_chart);
    ASSERT_TRUE(pie_chart) << "no pie chart";
    // Three slices, each of its own colour; the few pixels of the labels' letters left out.
    std::map<std::uint32_t, long> slices;
    for (const std::uint32_t p : *pie_chart)
        if (item_colour(p)) ++slices[p];
    std::erase_if(slices, [](const auto& slice) { return slice.second <= 100; });
    ASSERT_EQ(slices.size(), 3u) << "the pie's three slices in " << slices.size() << " colours";
    long green = 0, red = 0;
    for (const auto& [colour, n] : slices) (greenish(colour) ? green : red) += n;
    ASSERT_GT(red, 300);
    EXPECT_NEAR(double(green) / double(red), 160.0 / 20.0, 0.6) << "slices of 80 + 80 against 20";
    // Each mark named whole with its value, read from the chart's pixels.
    for (const char* label : {"Domanda 1: 80", "Domanda 2: 20", "Domanda 3: 80"})
        EXPECT_TRUE(shows_whole_text(*pie_chart, chart_width, label, chart_font())) << label << " is not shown whole";

    press(kEmpty);
    key(d(), XK_F3);
    const std::string pdf = documents->print(1).toStdString();
    EXPECT_TRUE(wait_for_window(d(), "Note")) << "the pupil is told where the page went";
    ASSERT_TRUE(wait_until([&] { return read_file(pdf).size() > 1000; })) << "no PDF of the page";
    const std::string bytes = read_file(pdf);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_NE(bytes.find("/MediaBox [0 0 595"), std::string::npos) << "one A4 page";
    EXPECT_NE(bytes.find("/Subtype /Image"), std::string::npos) << "the page's picture";
    EXPECT_TRUE(no_error_box(d()));
}

// The chart window has a title bar over the result page; left open, it goes with its page:
// "Torna all'indice" shows the index with nothing of the chart over it (no bar, no caption, no
// grey chart area).
TEST_F(ExerciseCharts, AChartHasATitleBarAndGoesWithItsPage) {
    answer_the_three_questions();
    if (HasFatalFailure()) return;
    titled_bar_chart();
    if (HasFatalFailure()) return;
    index_shows_nothing_of_the_chart();
}

// The chart closes with a click on its close box, made while the program is busy (the pointer's
// move, the press and the release reach it at once): nothing of it stays on the result page, nor
// after a page turn to the index.
TEST_F(ExerciseCharts, AChartClosedWithItsCloseBoxLeavesNothingOfIt) {
    answer_the_three_questions();
    if (HasFatalFailure()) return;
    titled_bar_chart();
    if (HasFatalFailure()) return;
    s->program().pause();
    press(kCloseBox);
    s->program().resume();
    ASSERT_TRUE(wait_until([&] { return result_page_back(); })) << "something of the chart stayed on the result page";
    index_shows_nothing_of_the_chart();
}

// The chart opens clear of "Torna all'indice": the page left of the chart shows as before it,
// and a click in the middle of the link (under the chart's usual place) shows the index with
// nothing of the chart.
TEST_F(ExerciseCharts, AChartLeavesTheLinkToTheIndexInReach) {
    answer_the_three_questions();
    if (HasFatalFailure()) return;
    titled_bar_chart();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(result_page_back(screenshot(d()), kChartLeft - kFrameRoom)) << "the chart covers the page's links";
    press(kToIndexMiddle);
    EXPECT_TRUE(wait_until([&] { return index_back() && chart_gone(); }))
        << "the link to the index did not work with the chart open";
    EXPECT_TRUE(no_error_box(d()));
}

// Two charts open at one place, the pie over the bars. The pie dragged aside by its caption (the
// button held while the pointer moves, as a hand moves it), a click on the caption of the bars,
// which the pie covers in part, brings the bar chart in front, whole again.
TEST_F(ExerciseCharts, AChartClickedComesInFront) {
    answer_the_three_questions();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(bar_chart()) << "no chart of three bars";
    const ScreenPoint chart_origin = at(origin, {kChartLeft, kChartTop});
    const int width = kChartRight - kChartLeft, height = kChartBottom - kChartTop;
    const pid_t program = s->program().pid();
    const std::vector<std::uint32_t> bars_look = settled_area(d(), program, chart_origin, width, height);
    press(kPie);
    ASSERT_TRUE(settled_change(d(), program, chart_origin, width, height, bars_look)) << "no pie chart";
    drag(d(), at(origin, kCaption), at(origin, {kCaption.x + kChartShift, kCaption.y}));
    const auto half_covered = settled_change(d(), program, chart_origin, width, height, bars_look);
    ASSERT_TRUE(half_covered) << "the pie did not follow its caption";
    press({kChartRight - 110, kCaption.y});  // the bars' caption, right of the pie
    EXPECT_TRUE(settled_change(d(), program, chart_origin, width, height, *half_covered) == bars_look)
        << "the bar chart did not come in front";
    EXPECT_TRUE(no_error_box(d()));
}

// "Barre" clicked, then the pointer moved off it: the link shows as the result page first showed
// it, its letters once and in their own colour (no second copy a pixel off, no hover look left).
TEST_F(ExerciseCharts, TheBarsLinkShowsAsBeforeAfterItsClick) {
    answer_the_three_questions();
    if (HasFatalFailure()) return;
    const auto link = [&] {
        return settled_area(d(), s->program().pid(), at(origin, {kBarsLink.x, kBarsLink.y}), kBarsLink.width,
                            kBarsLink.height);
    };
    const std::vector<std::uint32_t> first = link();
    ASSERT_TRUE(bar_chart()) << "no chart of three bars";
    EXPECT_TRUE(link() == first) << "\"Barre\" does not show as before its click";
    EXPECT_TRUE(no_error_box(d()));
}

}  // namespace
}  // namespace e2e

