// Banners under the virtual clock: one pixel every 50 ms, upward or leftward, starting again
// from the bottom or right edge after the end; each banner steps only its own picture record.
#include <gtest/gtest.h>

#include "platform/gui/clock.h"
#include "render/banners.h"
#include "render/picture_record.h"
#include "tests/render/render_fixture.h"

namespace render_test {
namespace {

using platform::Rct;

// Each banner is a picture record plus a window that finds it by name. A tick changes the record's
// `view` (the part of the picture shown) and `place` (where it lands in the window), so the tests
// advance the clock and compare both with the pixels.
class BannerTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        page = page_window();
        set_mode("zureduv");
    }
    // A banner over `place` of the page scrolling a picture of width x height in `direction`.
    Window banner(const std::string& name, const std::string& direction, const Rct& place, int width, int height) {
        // The direction is a single fact that the next banner overwrites, so it is set just before
        // the window is created. A running banner has to keep its own direction after that.
        shell::set_single(pagedb::database_stato(), shell::str_fact("alto_basso_destra_sinistra", direction));
        // View and place start alike, at the banner's size with the origin at zero: {20, 20, 100,
        // 120} gives {0, 0, 80, 100}, even when the picture is smaller than that.
        const Rct view{0, 0, place.width(), place.height()};
        render::metti_pittura({name, 1, picture(width, height), view, view, width, height});
        render::win_scorri_Create(page, place, name);
        // This takes the first scroll window fact, so the result is clear only while one banner
        // exists; the tests with two banners ignore it.
        return shell::window_of(pagedb::database_stato().first(Pattern::any("finestra_scorrimento"))->args()[0]);
    }
    // The record must exist, because the result is dereferenced unchecked.
    static render::Pittura record(const std::string& name) { return *render::pittura_named(name); }

    Window page;
};

TEST_F(BannerTest, UpwardBannerRisesOnePixelPerTickAndStartsAgainFromTheBottom) {
    const Window w = banner("C:\\Corsi\\alto.bmp", "alto_basso", {20, 20, 100, 120}, 80, 300);
    EXPECT_EQ(platform::win_GetPixel(w, {5, 5}), colour_at(5, 5));
    // One millisecond short of a tick, so nothing may have moved.
    platform::clock_Advance(49);
    EXPECT_EQ(record("C:\\Corsi\\alto.bmp").view, (Rct{0, 0, 80, 100}));
    // After n ticks the view's bottom is 100 + n and the place's top is -n, so tick 199 shows row
    // 298 at the bottom. Tick 200 would reach the full height of 300 and starts again instead,
    // with row 0 alone on the window's last line.
    struct Tick {
        int total;  // ticks since the start
        Rct view, place;
        int top_row;  // picture row shown in the window's top row, -1 when not checked
        int bottom_row;
    } ticks[] = {
        {1, {0, 0, 80, 101}, {0, -1, 80, 100}, 1, 100},
        {199, {0, 0, 80, 299}, {0, -199, 80, 100}, 199, 298},
        {200, {0, 0, 80, 1}, {0, 99, 80, 100}, -1, 0},
        {201, {0, 0, 80, 2}, {0, 98, 80, 100}, -1, 1},
    };
    int done = 0;
    for (const Tick& t : ticks) {
        // The first round takes off the 49 ms already spent, leaving 1 ms to the first tick; the
        // next round advances 198 full ticks.
        platform::clock_Advance(50LL * (t.total - done) - (done == 0 ? 49 : 0));
        done = t.total;
        const render::Pittura r = record("C:\\Corsi\\alto.bmp");
        EXPECT_EQ(r.view, t.view) << t.total;
        EXPECT_EQ(r.place, t.place) << t.total;
        if (t.top_row >= 0) {
            EXPECT_EQ(platform::win_GetPixel(w, {5, 0}), colour_at(5, t.top_row)) << t.total;
        }
        EXPECT_EQ(platform::win_GetPixel(w, {5, 99}), colour_at(5, t.bottom_row)) << t.total;
    }
}

// With 81 columns in an 80-pixel banner the first tick already reaches the full width, so the view
// restarts with column 0 at x 79.
TEST_F(BannerTest, LeftwardBannerOnePixelWiderStartsAgainAtTheFirstTick) {
    const Window w = banner("C:\\Corsi\\lato.bmp", "sinistra_destra", {0, 0, 80, 60}, 81, 60);
    platform::clock_Advance(50);
    EXPECT_EQ(record("C:\\Corsi\\lato.bmp").view, (Rct{0, 0, 1, 60}));
    EXPECT_EQ(record("C:\\Corsi\\lato.bmp").place, (Rct{79, 0, 80, 60}));
    EXPECT_EQ(platform::win_GetPixel(w, {79, 10}), colour_at(0, 10));
}

TEST_F(BannerTest, EachBannerStepsOnlyItsOwnRecordInItsOwnDirection) {
    banner("C:\\Corsi\\alto.bmp", "alto_basso", {0, 0, 80, 100}, 80, 300);
    banner("C:\\Corsi\\lato.bmp", "sinistra_destra", {100, 0, 180, 60}, 200, 60);
    const render::Pittura sub{"C:\\Corsi\\sotto.bmp", 3, picture(300, 300), {0, 0, 50, 50}, {0, 0, 50, 50}, 300, 300};
    render::metti_pittura(sub);
    // Three ticks: the upward view grows from 100 to 103 and the leftward one from 80 to 83. The
    // third record, whose second field is 3 instead of 1, must not move.
    platform::clock_Advance(150);
    EXPECT_EQ(record("C:\\Corsi\\alto.bmp").view, (Rct{0, 0, 80, 103}));
    EXPECT_EQ(record("C:\\Corsi\\lato.bmp").view, (Rct{0, 0, 83, 60}));
    EXPECT_EQ(record("C:\\Corsi\\sotto.bmp").view, sub.view) << "a scroll-image window's record stays";
    EXPECT_EQ(record("C:\\Corsi\\sotto.bmp").place, sub.place);
}

// A 90-row picture in a 100-row banner has nothing to scroll. The taller one makes one step in
// reader mode, then the ten ticks after the mode change add nothing to its 101.
TEST_F(BannerTest, NoStepOutsideReaderModeOrOverAPictureNoLargerThanTheBanner) {
    banner("C:\\Corsi\\basso.bmp", "alto_basso", {0, 0, 80, 100}, 80, 90);
    banner("C:\\Corsi\\alto.bmp", "alto_basso", {100, 0, 180, 100}, 80, 300);
    platform::clock_Advance(50);
    EXPECT_EQ(record("C:\\Corsi\\basso.bmp").view, (Rct{0, 0, 80, 100}));
    set_mode("voduru");
    platform::clock_Advance(500);
    EXPECT_EQ(record("C:\\Corsi\\alto.bmp").view, (Rct{0, 0, 80, 101}));
}

}  // namespace
}  // namespace render_test
