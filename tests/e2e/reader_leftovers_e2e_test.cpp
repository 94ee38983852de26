// What a pupil leaves behind in zureduv stays behind: a tab of "lezione_4.pag" changes the card in
// its table and leaves the course tree beside it as it was (also after a page series was left
// for it), and a page opened with F4 over
// "multimedia.pag" shows without the video of the page before, exactly as when it is opened from
// the index; a page opened with F4 over the index that paints nothing (its only background is
// white) shows white, with no pixel of the index; a slide show leaves no banner of the index
// moving over its pictures.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "tests/e2e/dialog_steps.h"
#include "tests/e2e/dialog_units.h"
#include "tests/e2e/slide_show_steps.h"
#include "tests/e2e/zureduv_session.h"

namespace e2e {
namespace {

// Page points: a spot of the index (and of the lessons) with nothing to click, which gives the
// page the keyboard; the tabs of lezione_4's table, the table (40, 130, 380, 420) and the tree
// (420, 110, 620, 420); the video of multimedia.pag (400, 60, 560, 180) with its colour bars.
constexpr ScreenPoint kQuiet{20, 200};
constexpr ScreenPoint kLeftFruttaTab{60, 122}, kLeftCieloTab{100, 122};
constexpr ScreenPoint kSeriesLink{60, 324};  // "Una serie di pagine" on the index
constexpr ScreenRect kTable{40, 130, 340, 290}, kTree{420, 110, 200, 310}, kVideo{400, 60, 160, 120};
constexpr ScreenPoint kYellowBar{434, 90};
constexpr std::uint32_t kLeftFrutta = 0xCCFFCC;
// A page of the course whose only background is white, which the reader leaves unpainted.
constexpr const char* kWhitePage = "bianca.pag";
constexpr std::uint32_t kWhite = 0xFFFFFF;

void write_white_page(const std::string& folder) {
    std::ofstream(folder + "/" + kWhitePage, std::ios::binary) << "sfondo([colore(16777215,0,0,640,480)],[])\r\n";
}

class ReaderLeftovers : public ::testing::Test {
protected:
    void SetUp() override {
        const std::optional<ScreenPoint> found = s.wait_for_index();
        ASSERT_TRUE(found) << "the index page did not show";
        origin = *found;
        shown = s.settled_page(origin, moving_parts("indice"));
        moving = moving_parts("indice");
    }
    void TearDown() override {
        if (HasFailure()) s.keep_screenshot("leftovers.png");
    }
    Display* d() { return s.display(); }
    // The settled look of a part of the page (in page coordinates).
    std::vector<std::uint32_t> area(const ScreenRect& r) {
        return settled_area(d(), s.program().pid(), at(origin, {r.x, r.y}), r.width, r.height);
    }
    int green_in_table() {
        const Shot shot = screenshot(d());
        return count_colour(shot, kLeftFrutta, origin.x + kTable.x, origin.y + kTable.y,
                            origin.x + kTable.x + kTable.width, origin.y + kTable.y + kTable.height);
    }
    // On lezione_4: the tab Cielo replaces the card of Frutta and Frutta brings it back, while the
    // page's tree (its look `tree`) stays as it was.
    void tabs_keep_the_tree(const std::vector<std::uint32_t>& tree) {
        click(d(), at(origin, kLeftCieloTab));
        EXPECT_TRUE(wait_until([&] { return green_in_table() == 0; })) << "Cielo did not replace the card";
        EXPECT_TRUE(area(kTree) == tree) << "the tree changed with the tab Cielo";
        click(d(), at(origin, kLeftFruttaTab));
        EXPECT_TRUE(wait_until([&] { return green_in_table() > 5000; })) << "Frutta did not come back";
        EXPECT_TRUE(area(kTree) == tree) << "the tree changed with the tab Frutta";
    }
    // F4 and the page's name typed into "Apri la pagina", which starts in the course's folder; the
    // settled look of the new page, once its title shows. `moving_now`: the parts of the page
    // shown until then that move by themselves.
    // `first_sound`: the page opens the program's first sound, which it tells cannot be heard.
    std::optional<std::vector<std::uint32_t>> open_with_f4(const std::string& name, bool first_sound = false) {
        click(d(), at(origin, kQuiet));
        key(d(), XK_F4);
        const auto gone = [&] { return find_windows(d(), "Apri la pagina").empty(); };
        if (!choose_file(d(), "Apri la pagina", name, gone)) return std::nullopt;
        if (first_sound && !dismiss_note(d())) return std::nullopt;
        auto look = s.page_change(origin, shown, {moving, {}, kTitleBand});
        if (look) shown = *look;
        moving.clear();
        return look;
    }

    ZureduvSession s{false, write_white_page};
    ScreenPoint origin;
    std::vector<std::uint32_t> shown;
    std::vector<ScreenRect> moving;
};

TEST_F(ReaderLeftovers, ATabChangesItsCardAndLeavesTheCourseTree) {
    ASSERT_TRUE(open_with_f4("lezione_4.pag")) << "F4 did not open lezione_4";
    ASSERT_TRUE(wait_until([&] { return green_in_table() > 5000; })) << "no card of Frutta in the table";
    const std::vector<std::uint32_t> tree = area(kTree);
    // The tree's panel: its grey ground and the black of its lines and items.
    ASSERT_GT(std::count(tree.begin(), tree.end(), 0xC0C0C0u), 20000) << "no tree beside the table";
    ASSERT_GT(std::count(tree.begin(), tree.end(), 0x000000u), 100) << "no tree beside the table";

    tabs_keep_the_tree(tree);
    EXPECT_TRUE(no_error_box(d()));
}

// A page series left for another page takes no click of that page: after "Una serie di pagine"
// and F4 to lezione_4, the tabs change their card and the page with its tree stays; back on the
// index, a click on empty space leaves the index.
TEST_F(ReaderLeftovers, AfterASeriesTheTabsOfLezione4KeepThePageAndItsTree) {
    click(d(), at(origin, kSeriesLink));
    const auto series = s.page_change(origin, shown, {moving, {}, kTitleBand});
    ASSERT_TRUE(series) << "the series did not open";
    shown = *series;
    moving.clear();
    ASSERT_TRUE(open_with_f4("lezione_4.pag")) << "F4 did not open lezione_4";
    ASSERT_TRUE(wait_until([&] { return green_in_table() > 5000; })) << "no card of Frutta in the table";
    const std::vector<std::uint32_t> tree = area(kTree);
    ASSERT_GT(std::count(tree.begin(), tree.end(), 0x000000u), 100) << "no tree beside the table";

    tabs_keep_the_tree(tree);

    click(d(), at(origin, kQuiet));
    key(d(), XK_F4);
    ASSERT_TRUE(choose_file(d(), "Apri la pagina", "indice.pag", [&] { return s.index_shows(origin); }))
        << "F4 did not open the index";
    // A click on empty space; once the page has settled (the program idle), the click has been handled.
    click(d(), at(origin, kQuiet));
    s.settled_page(origin, moving_parts("indice"));
    EXPECT_TRUE(s.index_shows(origin)) << "a click on the index's empty space left the index";
    EXPECT_TRUE(no_error_box(d()));
}

// F4 from the index to a page that paints nothing: the page window shows white all over, with no
// pixel of the index (its blue title, its banner, its texts) left anywhere, edges included.
TEST_F(ReaderLeftovers, APageThatPaintsNothingLeavesNoPixelOfTheIndex) {
    const auto look = open_with_f4(kWhitePage);
    ASSERT_TRUE(look) << "F4 did not open the white page";
    const auto not_white = [](std::uint32_t p) { return p != kWhite; };
    EXPECT_EQ(std::count_if(look->begin(), look->end(), not_white), 0) << "pixels of the index stayed on the white page";
    EXPECT_TRUE(no_error_box(d()));
}

// F7's slide show over the index covers the page: the index's banner stands still under the
// pictures (its strip is not drawn over them any more), and comes back with the index when the
// show is cancelled.
TEST_F(ReaderLeftovers, ASlideShowCoversTheIndexAndItsBanner) {
    click(d(), at(origin, kQuiet));
    ASSERT_TRUE(start_slide_show(d(), false)) << "F7, \"DIR...\" and \"&Applica\" did not start the show";

    // The first picture, painted over the page; the banner's strip then stays as it is.
    const auto covered = s.page_change(origin, shown, {moving, {kIndexBanner}, kTitleBand});
    ASSERT_TRUE(covered) << "no picture covered the index";
    const ScreenRect strip{origin.x + kIndexBanner.x, origin.y + kIndexBanner.y, kIndexBanner.width, kIndexBanner.height};
    const Shot first = screenshot(d(), strip);
    EXPECT_FALSE(wait_until([&] { return screenshot(d(), strip).pixels != first.pixels; }, std::chrono::seconds(2)))
        << "the banner moves over the slide show";

    click(d(), at(origin, kQuiet));
    key(d(), XK_F7);
    ASSERT_TRUE(wait_for_window(d(), kSlideShowSetUp));
    ASSERT_TRUE(press_until(
        d(), kSlideShowSetUp,
        [&] {
            const DialogArea setup = dialog_area(d(), find_windows(d(), kSlideShowSetUp).front(), kSlideShowSetUp);
            click(d(), control(setup, 165, 196, 55, 13));
        },
        [&] { return find_windows(d(), kSlideShowSetUp).empty(); }))
        << "\"&Cancella\" did not close the set-up";
    EXPECT_TRUE(wait_until([&] { return s.index_shows(origin) && screenshot(d(), strip).pixels != first.pixels; }))
        << "the index did not come back with its banner";
    EXPECT_TRUE(no_error_box(d()));
}

TEST_F(ReaderLeftovers, F4LeavesNoVideoOfThePageBefore) {
    const auto lesson = open_with_f4("lezione_2.pag");
    ASSERT_TRUE(lesson) << "F4 did not open lezione_2";
    const std::vector<std::uint32_t> lesson_look = *lesson;

    ASSERT_TRUE(open_with_f4("multimedia.pag", true)) << "F4 did not open multimedia.pag";
    const ScreenPoint bar = at(origin, kYellowBar);
    ASSERT_TRUE(wait_until([&] {
        const std::uint32_t c = screenshot(d()).at(bar.x, bar.y);
        return (c >> 16 & 0xFF) > 170 && (c >> 8 & 0xFF) > 170 && (c & 0xFF) < 90;
    })) << "the video did not show";
    moving = {kVideo};

    const auto again = open_with_f4("lezione_2.pag");
    ASSERT_TRUE(again) << "F4 did not open lezione_2 over the video";
    EXPECT_TRUE(*again == lesson_look) << "lezione_2 looks otherwise than when opened from the index";
    const Shot shot = screenshot(d());
    EXPECT_EQ(count_colour(shot, 0xFFFF00, origin.x + kVideo.x, origin.y + kVideo.y, origin.x + kVideo.x + kVideo.width,
                           origin.y + kVideo.y + kVideo.height),
              0)
        << "the video's yellow bar is still there";
    EXPECT_TRUE(no_error_box(d()));
}

}  // namespace
}  // namespace e2e
