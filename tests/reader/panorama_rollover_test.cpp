// The panorama keywords and the roll-over message of linked buttons.
#include <gtest/gtest.h>

#include "platform/gui/picture.h"
#include "reader/more_actions.h"
#include "reader/rollover.h"
#include "render/registry.h"
#include "shell/facts.h"
#include "tests/reader/reader_fixture.h"

namespace reader_test {
namespace {

using platform::Rct;

// Checks the keywords that zoom and shift a panorama, and the roll-over message that presses a
// rectangle of a page and later restores it. A panorama is an immagine_panorama fact holding a
// window, the source rectangle on view and the picture. The tests put such facts in place, run
// keywords through azione_ipertestuale, and read the rectangle back with source(). The roll-over
// tests share this set-up but work on a window of their own, which records the mouse presses it
// receives.
class PanoramaTest : public ReaderFixture {
protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        reader::install_more_actions();
        w = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 100, 80}, "p", 0, {}, {1}, {}));
    }
    // A picture whose pixel (x, y) has the colour (x, y, 7), shown in `on` with the source `r`.
    void show(Window on, int width, int height, Rct r) {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, 7));
        // The window is the first argument, which lets several windows have a panorama at once;
        // source() finds the fact by it.
        pagedb::database_pagina().add_front(Term::compound(
            "immagine_panorama", {shell::window_term(on), render::rct_term(r), shell::picture_term(platform::pict_FromImage(image))}));
    }
    // With no fact for the window the result is all -1, which equals no rectangle expected here,
    // so a lost fact shows as a failed comparison.
    Rct source(Window on) const {
        auto f = pagedb::database_pagina().first(Pattern{"immagine_panorama", {shell::window_term(on), {}, {}}});
        return f ? render::rct_of(f->args()[1]) : Rct{-1, -1, -1, -1};
    }
    Window w;
};

TEST_F(PanoramaTest, StepsMoveTheViewWithinTheirBounds) {
    // The window's first view: its drawing area (100 x 60) around the picture's centre.
    struct Case {
        const char* keyword;
        Rct before, after;  // `after` equal to `before`: the step is refused
    };
    // Zooms move each edge by 10, <destra> and <sinistra> shift by 10, <alto> and <basso> by 20.
    // The picture is 200 x 160, so the first view is 100 x 60 around (100, 80): {50, 50, 150,
    // 110}. Zooming in on {60, 60, 80, 100} would put left and right both at 70, so it is refused.
    // Zooming out from {0, 5, 80, 45} gives {-10, -5, 90, 55}, then shifts by 10 and 5 to {0, 0,
    // 100, 60}. A shift may not touch the picture's edge, but a zoom may.
    const Case cases[] = {
        {"<zoom in>", {50, 50, 150, 110}, {60, 60, 140, 100}},
        {"<zoom in>", {60, 60, 80, 100}, {60, 60, 80, 100}},     // the view would lose its width
        {"<zoom out>", {60, 60, 140, 100}, {50, 50, 150, 110}},
        {"<zoom out>", {50, 50, 150, 110}, {50, 50, 150, 110}},  // as large as the first view
        {"<zoom out>", {0, 5, 80, 45}, {0, 0, 100, 60}},         // moved back inside the picture
        {"<destra>", {50, 50, 150, 110}, {60, 50, 160, 110}},
        {"<destra>", {90, 50, 190, 110}, {90, 50, 190, 110}},    // 200 would reach the picture's width
        {"<sinistra>", {10, 50, 110, 110}, {10, 50, 110, 110}},  // 0 is refused
        {"<sinistra>", {11, 50, 111, 110}, {1, 50, 101, 110}},
        {"<alto>", {50, 50, 150, 110}, {50, 70, 150, 130}},
        {"<alto>", {50, 80, 150, 140}, {50, 80, 150, 140}},      // 160 would reach the picture's height
        {"<basso>", {50, 20, 150, 80}, {50, 20, 150, 80}},
        {"<basso>", {50, 21, 150, 81}, {50, 1, 150, 61}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keyword) + " from " + std::to_string(c.before.left) + "," + std::to_string(c.before.top));
        // Only the fact of the current case may remain, or source() could read an older one.
        pagedb::database_pagina().remove_all("immagine_panorama");
        show(w, 200, 160, c.before);
        platform::win_Clear(w, 0);
        // A refused step also returns true: the keyword was recognised even if the view stays.
        EXPECT_TRUE(reader::azione_ipertestuale(w, c.keyword));
        EXPECT_EQ(source(w), c.after);
        const bool moved = !(c.after == c.before);
        // Blue is the top byte of a colour, and show() gives every pixel blue 7. The shift
        // therefore yields 7 wherever the picture was drawn, and 0 where the cleared surface is
        // untouched.
        EXPECT_EQ(platform::win_GetPixel(w, {50, 30}) >> 16, moved ? 7u : 0u) << "the picture is drawn only on a step";
    }
}

TEST_F(PanoramaTest, EachWindowZoomsItsOwnPanorama) {
    const Window other = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 100, 80}, "q", 0, {}, {1}, {}));
    show(w, 200, 160, {50, 50, 150, 110});
    show(other, 200, 160, {50, 50, 150, 110});
    EXPECT_TRUE(reader::azione_ipertestuale(w, "<zoom in>"));
    // This window is still at its first view, so its zoom out must be refused even though w has
    // just zoomed in.
    EXPECT_TRUE(reader::azione_ipertestuale(other, "<zoom out>"));
    EXPECT_EQ(source(other), (Rct{50, 50, 150, 110})) << "a zoom on another window lets this one grow no larger";
    EXPECT_EQ(source(w), (Rct{60, 60, 140, 100}));
    const Window none = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 100, 80}, "r", 0, {}, {1}, {}));
    EXPECT_TRUE(reader::azione_ipertestuale(none, "<zoom in>"));
    EXPECT_TRUE(reader::azione_ipertestuale(w, "<zoom out>"));
    // The first zoom out brings w back to its first view; this second one must be refused. Had the
    // zoom on the window without a panorama been counted, w could grow to {40, 40, 160, 120}.
    EXPECT_TRUE(reader::azione_ipertestuale(w, "<zoom out>"));
    EXPECT_EQ(source(w), (Rct{50, 50, 150, 110})) << "a zoom on a window without a panorama changes nothing";
}

class RollOverTest : public PanoramaTest {};

TEST_F(RollOverTest, PressesTheLinkedRectangleAndPutsItBack) {
    std::vector<platform::Event> got;
    const Window page = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 300, 200}, "p", 0, {}, {1},
                                                  platform::Handler([&](Window, const platform::Event& e) {
                                                      if (e.kind == platform::e_mousedown) got.push_back(e);
                                                      return false;
                                                  })));
    platform::win_Clear(page, render_test::kRed);
    shell::set_single(pagedb::database_stato(), shell::str_fact("prima_volta_di_pulsante_collegato", "vero"));
    EXPECT_TRUE(reader::azione_ipertestuale(page, "<mouse movein 100 50 180 90>"));
    ASSERT_EQ(got.size(), 1u);
    // The press is sent 6 pixels inside the top left corner: 100 + 6 and 50 + 6.
    EXPECT_EQ(got[0].point, (platform::Pnt{106, 56}));
    EXPECT_EQ(got[0].button, platform::mb_Left);
    EXPECT_TRUE(reader::azione_ipertestuale(page, "<mouse movein 100 50 180 90>"));
    EXPECT_EQ(got.size(), 1u) << "while the rectangle is pressed the message does nothing";
    // The page was red when the rectangle was pressed. Painting it blue now lets the checks tell
    // restored pixels from current ones: (100, 50) is the rectangle's first pixel, (99, 50) lies
    // just outside it.
    platform::win_Clear(page, render_test::kBlue);
    EXPECT_EQ(reader::spedisci_update_movein(page, " movein 100 50 180 90>"), (Rct{100, 50, 180, 90}));
    EXPECT_EQ(platform::win_GetPixel(page, {100, 50}), render_test::kRed) << "the saved picture is back";
    EXPECT_EQ(platform::win_GetPixel(page, {99, 50}), render_test::kBlue);
    // Restoring uses up the saved picture, so a second call returns an empty rectangle.
    EXPECT_EQ(reader::spedisci_update_movein(page, " movein 100 50 180 90>"), (Rct{})) << "nothing is saved any more";
    EXPECT_FALSE(reader::analizza_il_resto(page, " moveout 1 2 3 4>"));
    EXPECT_FALSE(reader::movein_rect("movein -1 2 3 4"));
}

}  // namespace
}  // namespace reader_test
