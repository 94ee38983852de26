// Background colours, gradient texts and tiled pictures, seen in the window's pixels.
#include <gtest/gtest.h>

#include "platform/gui/clipboard.h"
#include "platform/gui/picture.h"
#include "render/background_painting.h"
#include "render/gradient_text.h"
#include "render/tiling.h"
#include "tests/render/picture_page_fixture.h"

namespace render_test {
namespace {

using pagedb::Colore;
using pagedb::Immagine;

TEST(GradientText, ReadsFourNumbersAndRefusesPictureNames) {
    struct Case {
        const char* text;
        bool gradient;
        render::GradientText want;
    };
    const Case cases[] = {
        {"255 16711680 2 10", true, {255, 16711680, 2, 10}},
        {"  255   65280 21    7  ", true, {255, 65280, 21, 7}},
        {"255.9 0 1 3", true, {255, 0, 1, 3}},  // colours are truncated reals
        {"C:\\sfondi\\prato.bmp", false, {}},
        {"prato.bmp", false, {}},
        {"1 2 3", false, {}},
        {"1 2 3 x", false, {}},
        {"1 2 3 4 5", false, {}},  // the steps are the whole rest
        {"1 2 3.5 4", false, {}},  // the style is a whole number
        {"1 2 -3 4", false, {}},   // a sign is a token of its own
        {"", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto got = render::leggi_gradiente(c.text);
        ASSERT_EQ(got.has_value(), c.gradient);
        if (!got) continue;
        EXPECT_EQ(got->start, c.want.start);
        EXPECT_EQ(got->end, c.want.end);
        EXPECT_EQ(got->style, c.want.style);
        EXPECT_EQ(got->steps, c.want.steps);
    }
}

class BackgroundTest : public PicturePageTest {};

TEST_F(BackgroundTest, ColourRectanglesFollowTheMode) {
    const std::vector<Colore> colours{{int(kRed), {0, 0, 50, 50}}, {int(kWhite), {50, 0, 100, 50}},
                                      {int(kBlue), {100, 0, 150, 50}}};
    struct Case {
        const char* mode;
        bool result;
        Colour first, second, third;
    };
    const Case cases[] = {
        {"voduru", true, kRed, kWhite, kBlue},                     // every colour, white included
        {"zureduv", true, kRed, kGrey, kGrey},                     // stops at the first white
        {"marcatura sottofinestra", false, kGrey, kGrey, kGrey},  // nothing in a marking mode
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        set_mode(c.mode);
        const Window w = page_window();
        EXPECT_EQ(render::crea_sfondo_colori(w, kTag, colours), c.result);
        EXPECT_EQ(pixel(w, 25, 25), c.first);
        EXPECT_EQ(pixel(w, 75, 25), c.second);
        EXPECT_EQ(pixel(w, 125, 25), c.third);
        EXPECT_EQ(pixel(w, 25, 60), kGrey);  // nothing outside the rectangles
    }
}

TEST_F(BackgroundTest, GradientsAndTiledPicturesPaintTheirRectangles) {
    QImage tile(10, 10, QImage::Format_RGB32);
    tile.fill(qt_rgb(kYellow));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) tile.setPixel(x, y, qt_rgb(kGreen));
    const std::string picture = save(tile, "tile.bmp");
    platform::cb_PutString("testo dell'autore");
    const Window w = page_window();
    platform::win_SetClip(w, {0, 0, 1, 1});

    EXPECT_TRUE(render::crea_sfondo_immagini(
        w, kTag, {{"255 16711680 1 2", "", "", {100, 0, 200, 40}}, {picture, "", "", {5, 50, 30, 78}}}));

    EXPECT_EQ(pixel(w, 101, 20), kRed);    // the gradient's first band
    EXPECT_EQ(pixel(w, 198, 20), kBlue);   // and its last
    EXPECT_EQ(pixel(w, 5, 50), kGreen);    // first tile
    EXPECT_EQ(pixel(w, 16, 61), kGreen);   // second tile of the second column
    EXPECT_EQ(pixel(w, 29, 74), kGreen);   // the last tiles are cut at the rectangle
    EXPECT_EQ(pixel(w, 29, 77), kYellow);
    EXPECT_EQ(pixel(w, 12, 52), kYellow);
    EXPECT_EQ(pixel(w, 30, 77), kGrey);
    EXPECT_EQ(pixel(w, 29, 78), kGrey);
    EXPECT_EQ(pixel(w, 4, 50), kGrey);
    EXPECT_EQ(platform::win_GetClip(w), platform::win_GetClientRect(w));  // the end resets the clip
    EXPECT_EQ(platform::cb_GetString(), "testo dell'autore");             // the clipboard is left alone
}

TEST_F(BackgroundTest, AMissingPictureFailsTheListAndAnUnreadableOneIsLeftOut) {
    const Immagine gradient{"255 255 1 1", "", "", {0, 0, 50, 50}};
    struct Case {
        const char* name;
        std::string file;
        bool result;
        Colour after;  // the gradient entry that follows
    };
    const Case cases[] = {
        {"missing", "C:\\Corsi\\nessuna.bmp", false, kGrey},
        {"unreadable", corrupt("rotto.bmp"), true, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Window w = page_window();
        EXPECT_EQ(render::crea_sfondo_immagini(w, kTag, {{c.file, "", "", {0, 0, 50, 50}}, gradient}), c.result);
        EXPECT_EQ(pixel(w, 25, 25), c.after);
    }
}

TEST_F(BackgroundTest, TilingStopsAtTheEdgesAndNeverLoopsOnAnEmptyStep) {
    const Window w = page_window();
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(qt_rgb(kBlack));
    const platform::Picture tile = platform::pict_FromImage(image);
    render::traccia_orizzontale(w, tile, 0, 0, 20, 10, 10, 10);
    EXPECT_EQ(pixel(w, 19, 9), kBlack);
    EXPECT_EQ(pixel(w, 20, 0), kGrey);  // a column starting on the right edge leaves no mark
    EXPECT_EQ(pixel(w, 0, 10), kGrey);
    render::traccia_orizzontale(w, tile, 50, 50, 100, 100, 0, 10);
    render::traccia_orizzontale(w, tile, 50, 50, 100, 100, 10, -1);
    EXPECT_EQ(pixel(w, 50, 50), kGrey);
    platform::pict_Destroy(tile);
}

}  // namespace
}  // namespace render_test
