// The text animations: each ends with the text at its place and the window's pixels around it
// as they were, after its pauses on the clock; the steps in between draw where the tables say.
#include "text_controls/text_animations.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/gui/clock.h"
#include "platform/gui/font.h"
#include "platform/gui/picture.h"
#include "platform/gui/window_registry.h"
#include "tests/render/picture_page_fixture.h"

namespace {

using platform::Colour;
using platform::Window;

class TextAnimationsTest : public render_test::PicturePageTest {
protected:
    void SetUp() override {
        PicturePageTest::SetUp();
        set_mode("zureduv");
        w = page_window(400, 300);
        QImage pattern(400, 300, QImage::Format_RGB32);
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) pattern.setPixel(x, y, qRgb(x % 256, y % 256, 128));
        background = platform::pict_FromImage(pattern);
    }
    void TearDown() override {
        platform::clock_WatchSleeps(nullptr);
        platform::pict_Destroy(background);
        PicturePageTest::TearDown();
    }
    text_controls::Scrittura text(const std::string& movement, Window on) const {
        text_controls::Scrittura s;
        s.window = on;
        s.rect = {120, 150, 240, 190};
        s.movement = movement;
        s.text = "Ciao";
        const platform::FontBytes font = platform::font_Create(platform::ff_Helvetica, platform::fs_Bold, 24);
        s.font = font;
        s.colour = 255;
        return s;
    }
    QImage image(Window on) const { return platform::win_rec(on).surface.image().copy(); }
    // The window with the background painted, as the page shows it before its texts.
    void paint_background(Window on) const { platform::pict_Draw(on, background, platform::Pnt{0, 0}); }

    Window w;
    platform::Picture background;
};

// Whatever the movement, the window ends as a still drawing of the text over the untouched
// background leaves it, after the movement's pauses.
TEST_F(TextAnimationsTest, EachMovementEndsWithTheTextInPlaceAndThePixelsRestored) {
    struct Case {
        const char* movement;
        std::int64_t pauses_ms;
    };
    const Window still = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 400, 300}, "fermo", 0, {}, {1}, {}));
    paint_background(still);
    text_controls::disegna_fermo(text("statico", still));
    const QImage expected = image(still);
    for (const Case& c : {Case{"spirale", 300}, Case{"alto-basso", 600}, Case{"basso-alto", 540}, Case{"lampeggia", 1400},
                          Case{"ruota", 110}, Case{"destra-sinistra", 600}, Case{"sinistra-destra", 600}}) {
        SCOPED_TRACE(c.movement);
        paint_background(w);
        const std::int64_t start = platform::clock_Now();
        ASSERT_TRUE(text_controls::anima_testo(text(c.movement, w)));
        EXPECT_EQ(platform::clock_Now() - start, c.pauses_ms);
        EXPECT_TRUE(image(w) == expected);
    }
    EXPECT_FALSE(text_controls::anima_testo(text("statico", w)));
}

// "lampeggia" draws the text at its place in the seven colours, each over the one before.
TEST_F(TextAnimationsTest, ABlinkingTextShowsItsColoursInTurn) {
    paint_background(w);
    std::vector<bool> seen;
    const Colour colours[] = {16777215, 12632256, 8421504, 0, 8421504, 16711935, 16711680};
    platform::clock_WatchSleeps([&] {
        const Colour wanted = colours[seen.size()];
        bool found = false;
        for (int y = 150; y < 190 && !found; ++y)
            for (int x = 120; x < 240 && !found; ++x) found = platform::win_GetPixel(w, {x, y}) == wanted;
        seen.push_back(found);
    });
    text_controls::anima_testo(text("lampeggia", w));
    EXPECT_EQ(seen, std::vector<bool>(7, true));
}

// A sliding text is drawn at each step's place, and the place of the step before is background
// again.
TEST_F(TextAnimationsTest, ASlidingTextLeavesNothingBehind) {
    paint_background(w);
    std::vector<QImage> frames;
    platform::clock_WatchSleeps([&] { frames.push_back(image(w)); });
    text_controls::anima_testo(text("sinistra-destra", w));
    ASSERT_EQ(frames.size(), 10u);
    const QImage& bare = platform::pict_Image(background);
    const auto differs = [&](const QImage& frame, int left, int right) {
        for (int y = 150; y < 190; ++y)
            for (int x = left; x < right; ++x)
                if (frame.pixel(x, y) != bare.pixel(x, y)) return true;
        return false;
    };
    EXPECT_TRUE(differs(frames[0], 15, 135)) << "step 1 draws at x = 15";
    EXPECT_FALSE(differs(frames[0], 240, 400)) << "the text's own place is still empty";
    EXPECT_TRUE(differs(frames[1], 30, 150));
    EXPECT_FALSE(differs(frames[1], 0, 30)) << "what step 1 drew is gone";
}

}  // namespace
