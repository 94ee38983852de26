// Panoramas: the pan step on the view record, and a drag with the mouse through the page window's
// handler, steering the pan on its timer and following a hot area's link on release.
#include <gtest/gtest.h>

#include <QImage>

#include "media/panorama_panning.h"
#include "media/presentation_engine.h"
#include "platform/gui/clock.h"
#include "platform/gui/draw.h"
#include "platform/gui/picture.h"
#include "reader/install.h"
#include "render/registry.h"
#include "tests/media/media_fixture.h"

namespace media_test {
namespace {

using platform::Rct;

constexpr int kPanTick = 100;

class PanoramaTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        reader::install();
        // Each column of the picture has its own colour: its red and green say its x.
        QImage image(1000, 440, QImage::Format_RGB32);
        // Red holds x modulo 256 and green x divided by 256, so column 330 is stored as 74 and 1
        // and reads back as 74 + 256 = 330.
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y) image.setPixel(x, y, qRgb(x % 256, x / 256, 200));
        picture = platform::pict_FromImage(image);
    }
    void TearDown() override {
        // The picture may already be gone with its page, so it is destroyed here only if it still
        // exists.
        if (platform::pict_Exists(picture)) platform::pict_Destroy(picture);
        MediaFixture::TearDown();
    }
    void show(Window w, const Rct& view) {
        pagedb::database_pagina().remove_all("immagine_panorama");
        pagedb::database_pagina().add_front(Term::compound(
            "immagine_panorama", {shell::window_term(w), render::rct_term(view), shell::picture_term(picture)}));
    }
    static Rct view() {
        auto f = pagedb::database_pagina().first(Pattern::any("immagine_panorama"));
        return f ? render::rct_of(f->args()[1]) : Rct{};
    }
    static void direction(const char* d, int range) {
        shell::set_single(pagedb::database_pagina(),
                          Term::compound("direzione_e_range", {Term::string(d), Term::integer(range)}));
    }
    // The picture column shown at the window's left edge.
    static int column_at_left(Window w) {
        const platform::Colour c = platform::win_GetPixel(w, {0, 10});
        return int(c & 0xFF) + 256 * int((c >> 8) & 0xFF);
    }
    // A move has to carry the buttons held down, since a drag is told from a plain move by them; 0
    // gives a move with the button up.
    static void mouse(Window w, platform::EventKind kind, platform::Pnt p, int buttons = 1) {
        platform::Event e = platform::ev_mouse(kind, p, platform::mb_Left);
        if (kind == platform::e_mousemove) e.buttons = buttons;
        platform::win_SendEvent(w, e);
    }
    // The kind is compared as bytes: \xe0 is the single Latin-1 byte for an a with a grave accent,
    // so the same text in UTF-8 would not match.
    static bool panning(Window w) { return media::is_pending(w, "realt\xe0 virtuale"); }

    platform::Picture picture{};
};

TEST_F(PanoramaTest, OneStepMovesTheViewWrapsHorizontallyAndStopsShortVertically) {
    struct Case {
        const char* direction;
        int range;
        Rct from;
        std::optional<Rct> to;
    };
    // The picture is 1000 by 440, and a step must stay short of its edges. Right: 996 + 4 = 1000
    // touches the end, so the view starts again at 0 with the window's width of 400, not its own
    // 640. Left: 3 - 3 = 0 jumps to 600 in the same way, while 4 - 3 = 1 still moves. Up and down
    // do not wrap: 4 - 4 = 0 and 439 + 1 = 440 are refused, and 5 - 4 = 1 is not.
    const Case cases[] = {
        {"destra", 5, {100, 0, 740, 440}, Rct{105, 0, 745, 440}},
        {"destra", 4, {356, 0, 996, 440}, Rct{0, 0, 400, 440}},  // at the right end: the left end
        {"sinistra", 3, {3, 0, 643, 440}, Rct{600, 0, 1000, 440}},
        {"sinistra", 3, {4, 10, 644, 200}, Rct{1, 10, 641, 200}},
        {"alto", 4, {0, 4, 400, 204}, std::nullopt},
        {"alto", 4, {0, 5, 400, 205}, Rct{0, 1, 400, 201}},
        {"basso", 1, {0, 239, 400, 439}, std::nullopt},
        {"ovunque", 1, {0, 0, 400, 200}, std::nullopt},
    };
    const Window w = page_window();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.direction) + " " + std::to_string(c.range));
        show(w, c.from);
        direction(c.direction, c.range);
        EXPECT_EQ(media::realta_virtuale(w), c.to.has_value());
        EXPECT_EQ(view(), c.to.value_or(c.from));
    }
    pagedb::database_pagina().remove_all("immagine_panorama");
    EXPECT_FALSE(media::realta_virtuale(w)) << "no panorama on the window";
}

TEST_F(PanoramaTest, ADragPansOnTheTimerAndTheReleaseStopsItAndFollowsTheHotArea) {
    const Window w = page_window();
    show(w, {300, 0, 700, 280});
    pagedb::database_pagina().add_front(Term::compound(
        "coordinate_virtuali", {shell::window_term(w), render::rct_term({700, 100, 760, 160}), Term::string("<zoom in>")}));
    mouse(w, platform::e_mousedown, {200, 150});
    // The range is the pointer's distance from the press, 230 - 200 = 30, so each tick moves the
    // view by 30.
    mouse(w, platform::e_mousemove, {230, 152});
    EXPECT_EQ(platform::cursor_Get(w), 10155);
    EXPECT_TRUE(panning(w));
    platform::clock_Advance(kPanTick);
    EXPECT_EQ(view(), (Rct{330, 0, 730, 280}));
    EXPECT_EQ(column_at_left(w), 330);
    // Off both bands: the pan goes on, and over the hot area the pointer is a hand.
    mouse(w, platform::e_mousemove, {400, 160});
    // The hot area is fixed to the picture, so the view's left edge is added to the pointer: 330 +
    // 400 = 730 lies inside 700 to 760. What is under a resting pointer therefore changes as the
    // view pans.
    EXPECT_EQ(platform::cursor_Get(w), 10816);
    platform::clock_Advance(kPanTick);
    EXPECT_EQ(view().left, 360);
    mouse(w, platform::e_mousemove, {202, 151});
    platform::clock_Advance(kPanTick);
    // The distance from the press is now 202 - 200 = 2, so this tick takes 360 to 362.
    EXPECT_EQ(view().left, 362) << "the range follows the pointer";
    mouse(w, platform::e_mousemove, {203, 120});
    EXPECT_EQ(platform::cursor_Get(w), 10156);
    EXPECT_EQ(pagedb::database_pagina().count("timervr"), 1u) << "one pan timer for the whole drag";
    // The release over the hot area: the pan stops and the area's action zooms the view.
    mouse(w, platform::e_mouseup, {350, 120});
    EXPECT_FALSE(panning(w));
    EXPECT_EQ(pagedb::database_pagina().count("timervr"), 0u);
    // The release at x 350 falls on 362 + 350 = 712 in the picture, inside the hot area, so the
    // area's action runs and moves the left edge inwards by 10.
    EXPECT_EQ(view().left, 362 + 10) << "zoomed in by one step";
    const Rct after = view();
    platform::clock_Advance(5 * kPanTick);
    EXPECT_EQ(view(), after);
}

TEST_F(PanoramaTest, AMoveWithoutTheButtonEndsThePanAndAStrayReleaseLeavesOtherWorkPending) {
    const Window w = page_window();
    show(w, {300, 0, 700, 280});
    mouse(w, platform::e_mousedown, {200, 150});
    mouse(w, platform::e_mousemove, {190, 150});
    ASSERT_TRUE(panning(w));
    mouse(w, platform::e_mousemove, {180, 150}, 0);  // the release happened outside the window
    EXPECT_FALSE(panning(w));
    EXPECT_EQ(pagedb::database_pagina().count("timervr"), 0u);
    EXPECT_EQ(platform::cursor_Get(w), 1);

    // This work has nothing to do with the pan. With no drag in progress, the release must not
    // clear it.
    media::make_pending(w, "stream_di_pagine");
    mouse(w, platform::e_mouseup, {10, 10});
    EXPECT_TRUE(media::is_pending(w, "stream_di_pagine"));
}

}  // namespace
}  // namespace media_test
