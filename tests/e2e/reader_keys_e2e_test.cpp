// The reader's keys keep working, with zureduv started from another folder as the README starts
// it: Tab asks for the frame to be iconified (the ICCCM request that a window manager carries out;
// the scenario plays the window manager's part), and once the frame is back Esc asks at once
// whether to leave; a click on the video of the "movimento" page leaves the keys to the page, so F4
// asks for a page, and the title that the video's marks gave the frame goes back once it ends.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/e2e/zureduv_session.h"

namespace e2e {
namespace {

// Page points: a spot of the index with nothing to click, the index's picture button to
// "movimento.pag", and the middle of that page's video (40, 60, 200, 180).
constexpr ScreenPoint kStillSpot{20, 200}, kToMovimento{604, 294}, kMovimentoVideo{120, 120};
// A point of the video's yellow colour bar.
constexpr ScreenPoint kMovimentoYellowBar{70, 100};

class ReaderKeys : public ::testing::Test {
protected:
    void SetUp() override {
        const std::optional<ScreenPoint> found = s.wait_for_index();
        ASSERT_TRUE(found) << "the index page did not show";
        origin = *found;
        index = s.settled_page(origin, moving_parts("indice"));
        const std::vector<XWindow> frames = find_windows(d(), "Pelagrin");
        ASSERT_FALSE(frames.empty());
        frame = frames.front();
        focus(d(), frame);
    }
    void TearDown() override {
        if (HasFailure()) s.keep_screenshot("reader_keys.png");
    }
    Display* d() { return s.display(); }
    // Esc: true once a window shows that was not there before (the question, which has no title).
    bool esc_asks() {
        const std::vector<XWindow> before = find_windows(d(), "");
        key(d(), XK_Escape);
        return wait_until([&] {
            for (XWindow w : find_windows(d(), ""))
                if (std::find(before.begin(), before.end(), w) == before.end()) return true;
            return false;
        });
    }

    ZureduvSession s{false};
    ScreenPoint origin;
    std::vector<std::uint32_t> index;
    XWindow frame = 0;
};

TEST_F(ReaderKeys, TabIconifiesTheFrameAndEscAsksAtOnceWhenItIsBack) {
    StateRequests requests(d());
    click(d(), at(origin, kStillSpot));
    key(d(), XK_Tab);
    const std::optional<XWindow> asked = requests.wait_for_iconify();
    ASSERT_TRUE(asked) << "Tab asked for no iconify";
    EXPECT_EQ(*asked, frame) << "another window than the frame asked to be iconified";
    iconify(d(), frame);
    EXPECT_TRUE(wait_until([&] { return find_windows(d(), "Pelagrin").empty(); })) << "the frame still shows";
    restore(d(), frame);
    EXPECT_TRUE(esc_asks()) << "Esc did not ask \"Sei sicuro di voler uscire ?\" after the frame came back";
    EXPECT_TRUE(no_error_box(d()));
}

TEST_F(ReaderKeys, AClickOnTheMovimentoVideoLeavesF4ToThePageAndTheTitleComesBack) {
    click(d(), at(origin, kToMovimento));
    // The page's video stands on its first picture: colour bars, the second one yellow. (Its
    // animated buttons and its picture keep moving: the page never stands still.)
    const ScreenPoint bar = at(origin, kMovimentoYellowBar);
    ASSERT_TRUE(wait_until([&] {
        const std::uint32_t c = screenshot(d()).at(bar.x, bar.y);
        return (c >> 16 & 0xFF) > 170 && (c >> 8 & 0xFF) > 170 && (c & 0xFF) < 90;
    })) << "movimento did not open";
    click(d(), at(origin, kMovimentoVideo));
    // The video's marks show its path as the frame's title while it plays; its end gives the title back.
    EXPECT_TRUE(wait_until([&] { return !find_windows(d(), "filmato.avi").empty(); })) << "the marks never showed";
    EXPECT_TRUE(wait_until([&] { return !find_windows(d(), "Pelagrin").empty(); })) << "the title stayed the video's";
    key(d(), XK_F4);
    EXPECT_TRUE(wait_for_window(d(), "Apri la pagina")) << "F4 did not ask for a page after the click on the video";
    EXPECT_TRUE(no_error_box(d()));
}

}  // namespace
}  // namespace e2e
