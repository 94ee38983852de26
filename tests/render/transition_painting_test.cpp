// The effect text of placed images and the choice between a plain and a transition paint.
#include <gtest/gtest.h>

#include <QSize>

#include "platform/gui/clock.h"
#include "platform/imaging/bitmap_image.h"
#include "platform/imaging/transition_looks.h"
#include "render/page_transition.h"
#include "render/transition_painting.h"
#include "platform/gui/picture.h"
#include "tests/render/picture_page_fixture.h"

namespace render_test {
namespace {

// The text must hold exactly three unsigned whole numbers, in the order effect, delay, grain.
// Extra blanks around them do no harm, but a missing or fourth number, letters or a sign give an
// empty result.
TEST(EffectText, ReadsEffectDelayAndGrain) {
    struct Case {
        const char* text;
        bool read;
        render::Effetto want;
    };
    const Case cases[] = {
        {"12 5 3", true, {12, 5, 3}},
        {"  1000   1  1  ", true, {1000, 1, 1}},
        {"12 5", false, {}},
        {"12 5 3 7", false, {}},
        {"", false, {}},
        {"a b c", false, {}},
        {"-12 5 3", false, {}},
        {"12 +5 3", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto got = render::leggi_effetto(c.text);
        ASSERT_EQ(got.has_value(), c.read);
        // A rejected text has no value to compare, and reading an empty optional would be
        // undefined.
        if (!got) continue;
        EXPECT_EQ(got->effect, c.want.effect);
        EXPECT_EQ(got->delay, c.want.delay);
        EXPECT_EQ(got->grain, c.want.grain);
    }
}

// Adds nothing to the picture page fixture; it gives the painting tests a suite name of their own.
class DipingiTest : public PicturePageTest {};

// How long a transition over a 40 x 40 place runs on the virtual clock, for the delay and grain
// the imaging call received: a plain paint takes no time.
std::int64_t transition_time(int delay, int grain) {
    const int steps = platform::transition_steps(QSize(40, 40), grain);
    // Pauses fall between steps, so n steps make n - 1 pauses and a single step takes no time.
    return (steps - 1) * platform::transition_pause(delay, steps);
}

TEST_F(DipingiTest, PaintsPlainlyOrWithTheEffectTextByModeAndFlag) {
    struct Case {
        const char* mode;
        const char* avoid;  // evita_update_bmp
        const char* text;
        bool painted;
        std::int64_t time;
    };
    // In voduru mode, or with the flag at "si", the paint is plain and even "lettere" is accepted.
    // In zureduv mode with "no" the text decides: effect 1000 paints at once, another effect takes
    // its time, and a malformed text paints nothing. The last mode refuses even a well-formed
    // text.
    const Case cases[] = {
        {"voduru", "no", "12 5 3", true, 0},
        {"voduru", "no", "lettere", true, 0},
        {"zureduv", "no", "12 5 3", true, transition_time(5, 3)},
        {"zureduv", "no", "1000 1 1", true, 0},
        {"zureduv", "no", "12 5", false, 0},
        {"zureduv", "no", "12 5 3 7", false, 0},
        {"zureduv", "si", "12 5 3", true, 0},
        {"zureduv", "si", "lettere", true, 0},
        {"marcatura panorama", "no", "1000 1 1", false, 0},
    };
    // If both orders took equal time, a swap of delay and grain would pass unnoticed below.
    ASSERT_NE(transition_time(5, 3), transition_time(3, 5));  // the order of delay and grain shows
    platform::BitmapHandle bitmap;
    platform::bitmap_image(bitmap) = platform::to_bitmap_format(halves(40, 40, kRed, kBlue));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.avoid + " " + c.text);
        set_mode(c.mode);
        set_flag("evita_update_bmp", c.avoid);
        // A new window for each case keeps the blue of an earlier paint from hiding a refusal,
        // which must leave the grey ground.
        const Window w = page_window();
        const std::int64_t start = platform::clock_Now();
        EXPECT_EQ(render::dipingi(platform::GetDC(w), bitmap, {0, 0, 40, 40}, {10, 10, 50, 50}, c.text, 0), c.painted);
        EXPECT_EQ(platform::clock_Now() - start, c.time);
        // The place starts at (10, 10) and is not scaled, so this pixel shows the bitmap's (35,
        // 35), in its blue half.
        EXPECT_EQ(pixel(w, 45, 45), c.painted ? kBlue : kGrey);
    }
}

TEST_F(DipingiTest, WhiteIsTransparentOnlyWhenAsked) {
    platform::BitmapHandle bitmap;
    platform::bitmap_image(bitmap) = platform::to_bitmap_format(halves(20, 20, kWhite, kRed));
    for (int transparent : {0, 1}) {
        SCOPED_TRACE(transparent);
        const Window w = page_window();
        // Scaled from 20 x 20 into 40 x 40.
        EXPECT_TRUE(render::dipingi(platform::GetDC(w), bitmap, {0, 0, 20, 20}, {10, 10, 50, 50}, "", transparent));
        // The bitmap is doubled in size, so (15, 15) shows its pixel (2, 2), in the white half,
        // and (45, 45) shows (17, 17), in the red one.
        EXPECT_EQ(pixel(w, 15, 15), transparent ? kGrey : kWhite);
        EXPECT_EQ(pixel(w, 45, 45), kRed);
    }
}

TEST_F(DipingiTest, ThePageTransitionEndsWithThePageBuiltOffScreen) {
    const platform::Picture built = platform::pict_FromImage(halves(200, 150, kRed, kBlue));
    // Effect 1000 shows the picture at once and 5 runs a transition, yet both must end with the
    // same pixels.
    for (int effect : {1000, 5}) {
        SCOPED_TRACE(effect);
        const Window w = page_window();
        const std::int64_t start = platform::clock_Now();
        render::efx_paint_picture(w, built, platform::win_GetClientRect(w), effect, 10, 20);
        EXPECT_EQ(platform::clock_Now() - start > 0, effect != 1000);  // a transition runs on the clock
        EXPECT_EQ(pixel(w, 5, 5), kRed);
        EXPECT_EQ(pixel(w, 195, 145), kBlue);
    }
    // The handle outlives its window here. The call has to return normally, as an exception would
    // end the test before the picture is destroyed.
    const Window gone = page_window();
    platform::win_Destroy(gone);
    render::efx_paint_picture(gone, built, {0, 0, 200, 150}, 5, 10, 20);  // trapped, nothing raised
    // One picture serves all the paints above, so it is released only after the last of them.
    platform::pict_Destroy(built);
}

}  // namespace
}  // namespace render_test
