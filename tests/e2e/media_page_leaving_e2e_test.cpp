// The media page "multimedia.pag" (its voice stream, its video and its music) left in zureduv,
// started from another folder as the README starts it: reached by the index's link, left with
// F4 while its voice stream's zone has the keyboard (the zone takes it when it opens) for
// "lezione_1.pag" or the index and opened again, four times, then left by its house button: every
// page shows, and no error box comes.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "tests/e2e/dialog_steps.h"
#include "tests/e2e/zureduv_session.h"

namespace e2e {
namespace {

// Page points: the index's link to the media page; the media page's voice-stream zone (its first
// voice page green) and house button; a point of lezione_1's grey bottom band.
constexpr ScreenPoint kLeavingMediaLink{60, 253}, kLeavingZone{190, 170}, kLeavingHouse{34, 454};
constexpr ScreenPoint kLessonBand{320, 460};
constexpr std::uint32_t kLeavingVoce1 = 0xCCFFCC, kLessonGrey = 0xE0E0E0;

class MediaPageLeaving : public ::testing::Test {
protected:
    void SetUp() override {
        const std::optional<ScreenPoint> found = s.wait_for_index();
        ASSERT_TRUE(found) << "the index page did not show";
        origin = *found;
        s.settled_page(origin, moving_parts("indice"));
    }
    void TearDown() override {
        if (HasFailure()) s.keep_screenshot("media_page_leaving.png");
    }
    Display* d() { return s.display(); }
    std::uint32_t colour_at(ScreenPoint p) { return screenshot(d()).at(origin.x + p.x, origin.y + p.y); }
    bool zone_shows() {
        return wait_until([&] { return colour_at(kLeavingZone) == kLeavingVoce1; });
    }
    // F4, whichever window has the keyboard, and the page's name typed into "Apri la pagina".
    bool open_with_f4(const std::string& name) {
        key(d(), XK_F4);
        return choose_file(d(), "Apri la pagina", name, [&] { return find_windows(d(), "Apri la pagina").empty(); });
    }
    // Once the program is idle after a page change: no error box.
    bool no_error_once_idle() {
        wait_for_idle(s.program().pid());
        return no_error_box(d());
    }

    ZureduvSession s{false};
    ScreenPoint origin;
};

TEST_F(MediaPageLeaving, F4AwayFromTheVoiceStreamAndBackShowsEveryPageWithoutAnErrorBox) {
    click(d(), at(origin, kLeavingMediaLink));
    ASSERT_TRUE(dismiss_note(d())) << "the pupil was not told that the sounds cannot be heard";
    ASSERT_TRUE(zone_shows()) << "the media page's voice stream did not show";
    for (int round = 0; round < 4; ++round) {
        const bool lesson = round % 2 == 0;
        ASSERT_TRUE(open_with_f4(lesson ? "lezione_1.pag" : "indice.pag")) << "round " << round;
        EXPECT_TRUE(wait_until([&] { return lesson ? colour_at(kLessonBand) == kLessonGrey : s.index_shows(origin); }))
            << "F4 did not show the page, round " << round;
        EXPECT_TRUE(no_error_once_idle()) << "round " << round;
        ASSERT_TRUE(open_with_f4("multimedia.pag")) << "round " << round;
        ASSERT_TRUE(zone_shows()) << "the voice stream did not show again, round " << round;
    }
    click(d(), at(origin, kLeavingHouse));
    EXPECT_TRUE(wait_until([&] { return s.index_shows(origin); })) << "the house button did not lead to the index";
    EXPECT_TRUE(no_error_once_idle());
    EXPECT_TRUE(s.program().running());
}

}  // namespace
}  // namespace e2e
