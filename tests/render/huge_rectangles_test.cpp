// Page rectangles are outside input: stretching a picture into a destination far larger than the
// window, and tiling down to the largest coordinate, cost only what the window shows and paint
// what a window-sized paint would there.
#include <gtest/gtest.h>

#include <climits>

#include "platform/gui/picture.h"
#include "platform/imaging/bitmap.h"
#include "platform/imaging/effect_paint.h"
#include "render/graphic_objects.h"
#include "render/tiling.h"
#include "tests/render/picture_page_fixture.h"

namespace render_test {
namespace {

using platform::Rct;

class HugeRectanglesTest : public PicturePageTest {
protected:
    void SetUp() override {
        PicturePageTest::SetUp();
        w = page_window(200, 150);
        file = save(halves(20, 10, kRed, kBlue), "due.bmp");
    }
    Window w;
    std::string file;
};

TEST_F(HugeRectanglesTest, StretchedPaintsScaleOnlyTheVisiblePart) {
    platform::BitmapHandle bitmap;
    platform::L_LoadBitmap(file, bitmap);
    const Rct source{0, 0, 20, 10};
    struct Case {
        Rct dst;
        int effect;
        Colour at_5_5, at_199_149;
    } cases[] = {
        {{0, 0, 100000, 100000}, 1000, kRed, kRed},        // the left half reaches x = 50000
        {{-50000, 0, 50000, 100000}, 1000, kBlue, kBlue},  // the window shows the right half
        {{-99990, -10, 10, INT_MAX}, 1000, kBlue, kGrey},  // ends at x = 10
        {{0, 0, 100000, 100000}, 12005, kRed, kRed},       // with a transition
    };
    for (const Case& c : cases) {
        platform::win_Clear(w, kGrey);
        const platform::Hdc dc = platform::GetDC(w);
        platform::L_EfxPaintBitmap(dc, bitmap, source, source, c.dst, c.dst, c.effect, 2, 0, 1, 1, 0,
                                   platform::kTransparentWhite, 0, 0, platform::kRopSourceCopy);
        EXPECT_EQ(pixel(w, 5, 5), c.at_5_5) << c.dst.left << "," << c.dst.right;
        EXPECT_EQ(pixel(w, 199, 149), c.at_199_149);
    }
    const platform::Picture picture = platform::pict_FromImage(halves(20, 10, kRed, kBlue));
    platform::pict_Draw(w, picture, Rct{-50000, 0, 50000, 100000}, source);
    EXPECT_EQ(pixel(w, 5, 5), kBlue);
    platform::pict_Draw(w, picture, Rct{0, 0, 100000, 100000}, source);
    EXPECT_EQ(pixel(w, 5, 5), kRed);
    platform::pict_Destroy(picture);
}

TEST_F(HugeRectanglesTest, TilingToTheLargestCoordinateEnds) {
    const platform::Picture tile = platform::pict_FromImage(halves(20, 10, kRed, kBlue));
    render::traccia_orizzontale(w, tile, -INT_MAX, -INT_MAX, INT_MAX, INT_MAX, 20, 10);
    // Columns start at -INT_MAX + 20 k: the window's x = 0 lies 7 pixels into a tile.
    EXPECT_EQ(pixel(w, 0, 0), kRed);
    EXPECT_EQ(pixel(w, 3, 0), kBlue);
    EXPECT_EQ(pixel(w, 13, 0), kRed);
    render::traccia_orizzontale(w, tile, 0, 0, 200, INT_MAX, 20, 10);
    EXPECT_EQ(pixel(w, 25, 145), kRed);
    EXPECT_EQ(pixel(w, 35, 145), kBlue);
    EXPECT_EQ(platform::win_GetClip(w), (Rct{200, INT_MAX - INT_MAX % 10, 200, INT_MAX})) << "the last tile's clip";
    platform::pict_Destroy(tile);
}

// Figures far beyond the window paint the window's part of them, and a pen of the largest width
// still paints.
TEST_F(HugeRectanglesTest, FiguresAndPensBeyondTheIntRangePaintTheirVisiblePart) {
    constexpr int kTwoBillion = 2000000000, kTwoToThe30 = 1 << 30;
    struct Case {
        const char* name;
        const char* shape;
        const char* fill;
        int pen_width;
        Rct rect;
        platform::Pnt inside, outside;  // a point that shows the figure and one that does not
    } cases[] = {
        {"a circle at two billion", "cerchio", "solido", 1, {-kTwoBillion, -kTwoBillion, kTwoBillion, kTwoBillion},
         {100, 75}, {-1, -1}},
        {"a triangle at 2^30", "triangolo1", "solido", 1, {-kTwoToThe30, -kTwoToThe30, kTwoToThe30, kTwoToThe30},
         {10, 100}, {100, 10}},
        {"a rectangle to the largest corner", "rettangolo", "solido", 1, {-INT_MAX, -INT_MAX, INT_MAX, INT_MAX},
         {100, 75}, {-1, -1}},
        {"a pen of the largest width", "rettangolo", "trasparente", INT_MAX, {90, 60, 110, 90}, {5, 5}, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::win_Clear(w, kGrey);
        EXPECT_TRUE(render::disegna_pure(w, c.shape, c.fill, c.pen_width, kBlue, kRed, c.rect));
        EXPECT_NE(pixel(w, c.inside.x, c.inside.y), kGrey);
        if (c.outside.x >= 0) {
            EXPECT_EQ(pixel(w, c.outside.x, c.outside.y), kGrey);
        }
    }
}

}  // namespace
}  // namespace render_test
