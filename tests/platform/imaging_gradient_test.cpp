// Gradient fills by style: where each style starts and ends, bands of plain colour, no clip.
#include "imaging_fixture.h"
#include "platform/gui/draw.h"
#include "platform/imaging/gradient.h"

using namespace platform;

namespace {

// The blue is in the high byte and the red in the low one, the reverse of Qt's 0xRRGGBB: 16711680
// is 0xFF0000 and yet blue. Blue to red lets the red channel alone measure progress.
constexpr Colour kStart = 16711680;  // blue
constexpr Colour kEnd = 255;         // red

// How far a pixel has come from the start colour to the end colour, 0 .. 255.
int progress(const QImage& image, QPoint p) { return qRed(image.pixel(p)); }

}  // namespace

TEST_F(ImagingTest, EachGradientStyleRunsFromItsStartToItsEnd) {
    // For each style, a path of points from where the start colour lies to where the end lies.
    struct Case {
        int style;
        std::vector<QPoint> path;
    };
    // The cone paths go once round the centre, clockwise, from one side of the seam to the other:
    // from (51, 0) to (49, 0) for the one from the top. Style 0, no named style, is expected to
    // run from left to right.
    const std::vector<Case> cases{
        {grad_Horizontal, {{0, 20}, {30, 20}, {60, 20}, {99, 20}}},
        {grad_Vertical, {{50, 0}, {50, 20}, {50, 49}}},
        {grad_DiagonalDown, {{0, 0}, {50, 25}, {99, 49}}},
        {grad_DiagonalUp, {{0, 49}, {50, 25}, {99, 0}}},
        {grad_CornerTopLeft, {{0, 0}, {40, 20}, {99, 49}}},
        {grad_CornerTopRight, {{99, 0}, {60, 20}, {0, 49}}},
        {grad_CornerBottomLeft, {{0, 49}, {40, 30}, {99, 0}}},
        {grad_CornerBottomRight, {{99, 49}, {60, 30}, {0, 0}}},
        {grad_RectangleOut, {{50, 25}, {70, 25}, {99, 25}}},
        {grad_RectangleIn, {{0, 0}, {20, 10}, {50, 25}}},
        {grad_EllipseOut, {{50, 25}, {75, 25}, {99, 0}}},
        {grad_EllipseIn, {{0, 0}, {25, 25}, {50, 25}}},
        {grad_ConeFromTop, {{51, 0}, {99, 25}, {50, 49}, {0, 25}, {49, 0}}},
        {grad_ConeFromLeft, {{0, 24}, {50, 0}, {99, 25}, {50, 49}, {0, 26}}},
        {0, {{0, 20}, {99, 20}}},
    };
    const Window w = top(100, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        L_EfxGradientFillRect(GetDC(w), Rct{0, 0, 100, 50}, c.style, kStart, kEnd, 256);
        const QImage out = pixels(w);
        // The margin of 12 at both ends allows for path points that lie near the exact start or
        // end, not on it.
        EXPECT_LT(progress(out, c.path.front()), 12);
        EXPECT_GT(progress(out, c.path.back()), 243);
        // Strictly rising values also catch a gradient that has the right ends but turns back on
        // its way.
        for (std::size_t i = 1; i < c.path.size(); ++i)
            EXPECT_GT(progress(out, c.path[i]), progress(out, c.path[i - 1])) << "point " << i;
        EXPECT_EQ(qGreen(out.pixel(c.path.back())), 0);
    }
}

TEST_F(ImagingTest, AGradientHasItsStepsInBandsAndIgnoresTheWindowClip) {
    const Window w = top(100, 20);
    // The clip covers just the top left 10 x 10 pixels; the points checked beyond it show that the
    // fill does not heed it.
    win_SetClip(w, Rct{0, 0, 10, 10});
    L_EfxGradientFillRect(GetDC(w), Rct{0, 0, 100, 20}, grad_Horizontal, kStart, kEnd, 4);
    const QImage out = pixels(w);
    // Four steps over 100 pixels give bands 25 wide, with red at 0, 1/3, 2/3 and 3/3 of 255: 0x00,
    // 0x55, 0xAA and 0xFF. The last band thus has the end colour itself.
    EXPECT_EQ(out.pixel(0, 0) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(out.pixel(24, 19) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(out.pixel(25, 0) & 0xFFFFFF, 0x5500AAu);
    EXPECT_EQ(out.pixel(50, 0) & 0xFFFFFF, 0xAA0055u);
    EXPECT_EQ(out.pixel(99, 19) & 0xFFFFFF, 0xFF0000u);

    // With one step or fewer the start colour fills everything. The right edge was red from the
    // fill before, so blue there shows that the area was painted anew.
    for (int steps : {1, 0, -5}) {
        L_EfxGradientFillRect(GetDC(w), Rct{0, 0, 100, 20}, grad_Horizontal, kStart, kEnd, steps);
        EXPECT_EQ(pixels(w).pixel(99, 0) & 0xFFFFFF, 0x0000FFu) << steps;
    }
}
