// Drawing into the backing images of windows: shapes, fill rules, text, draw modes and clip.
#include <gtest/gtest.h>

#include "gui_fixture.h"
#include "platform/gui/draw.h"
#include "platform/gui/font.h"
#include "platform/gui/raster_op.h"

using namespace platform;

namespace {

// These tests draw shapes, lines and text into small windows and then read the result back pixel
// by pixel. A test gives a window its pen, brush, font, draw mode or clip first, because the
// drawing calls take these from the window, and then checks either chosen points or counts over
// the whole client area. The counts come as a pair, inside and outside a rectangle, so one drawing
// shows both that it painted enough and that it spilled nowhere. Colours hold red in the lowest
// byte and blue in the highest of three.
constexpr Colour kWhite = 0xFFFFFF, kRed = 255, kBlue = 0xFF0000, kGreen = 0x00FF00;

// Right and bottom are outside, so {10, 10, 20, 20} covers 10 * 10 = 100 pixels. This differs from
// rect_PntInside, which counts all four edges.
bool covers(const Rct& r, Pnt p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// Pixels of `c` inside and outside the pixels `r` covers.
std::pair<int, int> count_colour(Window w, const Rct& r, Colour c, bool not_equal = false) {
    const Rct all = win_GetClientRect(w);
    int inside = 0, outside = 0;
    // With not_equal the test is reversed: the pair then counts the pixels that differ from c,
    // which with kWhite means everything painted on a fresh window.
    for (int y = all.top; y < all.bottom; ++y)
        for (int x = all.left; x < all.right; ++x)
            if ((win_GetPixel(w, {x, y}) == c) != not_equal) (covers(r, {x, y}) ? inside : outside)++;
    return {inside, outside};
}

// The image of a window, to compare two drawings pixel by pixel.
std::vector<Colour> pixels(Window w) {
    const Rct all = win_GetClientRect(w);
    std::vector<Colour> out;
    // The order is row by row and the size is not stored, so two results compare meaningfully only
    // for windows of the same client size.
    for (int y = all.top; y < all.bottom; ++y)
        for (int x = all.left; x < all.right; ++x) out.push_back(win_GetPixel(w, {x, y}));
    return out;
}

}  // namespace

TEST_F(GuiTest, RectangleIsOutlinedByThePenAndFilledByTheBrushInsideItsCorners) {
    const Window w = top(40, 40);
    win_SetPen(w, {1, ps_Solid, kBlue});
    win_SetBrush(w, {pat_Solid, kRed});
    draw_Rect(w, {10, 10, 20, 20});
    EXPECT_EQ(win_GetPixel(w, {10, 10}), kBlue);
    EXPECT_EQ(win_GetPixel(w, {19, 19}), kBlue) << "the outline ends one pixel before right and bottom";
    EXPECT_EQ(win_GetPixel(w, {15, 15}), kRed);
    EXPECT_EQ(win_GetPixel(w, {20, 20}), kWhite);
    // The second number counts painted pixels outside the rectangle, so a stray pixel anywhere in
    // the window fails here.
    EXPECT_EQ(count_colour(w, {10, 10, 20, 20}, kWhite, true).second, 0);
}

TEST_F(GuiTest, PlainRectangleOfAnySizeHasItsOutlineAndInsideExactly) {
    // The sizes begin with the smallest that has an outline on every side: {3, 4, 5, 6} is 2 by 2
    // and all outline, {3, 4, 6, 7} has a single inner pixel, and {0, 5, 41, 8} has an inside one
    // row high.
    for (const Rct r : {Rct{3, 4, 5, 6}, Rct{3, 4, 6, 7}, Rct{1, 2, 10, 9}, Rct{0, 5, 41, 8}, Rct{2, 0, 40, 30}}) {
        SCOPED_TRACE(testing::Message() << r.left << "," << r.top << "," << r.right << "," << r.bottom);
        const Window w = top(44, 32);
        win_SetPen(w, {1, ps_Solid, kBlue});
        win_SetBrush(w, {pat_Solid, kRed});
        draw_Rect(w, r);
        // The one-pixel outline takes one row or column from each side. For {1, 2, 10, 9} the area
        // is 9 * 7 = 63 and the inside 7 * 5 = 35, which leaves 28 outline pixels. For the 2 by 2
        // case the inside is empty and covers nothing.
        const Rct inside{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
        const int area = (r.right - r.left) * (r.bottom - r.top);
        const int inner = (inside.right - inside.left) * (inside.bottom - inside.top);
        EXPECT_EQ(count_colour(w, r, kBlue), std::make_pair(area - inner, 0));
        EXPECT_EQ(count_colour(w, inside, kRed), std::make_pair(inner, 0));
        EXPECT_EQ(count_colour(w, r, kWhite).first, 0);
        // An outline in the colour of the inside: one block, nothing outside it.
        const Window same = top(44, 32);
        win_SetPen(same, {1, ps_Solid, kRed});
        win_SetBrush(same, {pat_Solid, kRed});
        draw_Rect(same, r);
        EXPECT_EQ(count_colour(same, r, kRed), std::make_pair(area, 0));
        // Everything outside the block must still be white; for the 2 by 2 case that is 1408 - 4 =
        // 1404 pixels.
        EXPECT_EQ(count_colour(same, r, kWhite).second, 44 * 32 - area);
    }
}

TEST_F(GuiTest, PolygonFillsByTheEvenOddRule) {
    const Window w = top(100, 100);
    // Without an outline, any green pixel comes from the fill alone.
    win_SetPen(w, {1, ps_Hollow, 0});
    win_SetBrush(w, {pat_Solid, kGreen});
    // A five-pointed star drawn in one stroke: its centre is crossed twice, so it stays empty.
    draw_Polygon(w, {{50, 5}, {78, 90}, {5, 35}, {95, 35}, {22, 90}});
    EXPECT_EQ(win_GetPixel(w, {50, 50}), kWhite);
    EXPECT_EQ(win_GetPixel(w, {50, 20}), kGreen) << "a point of the star";
}

TEST_F(GuiTest, LinesLeaveTheirEndPointUnpainted) {
    struct Case {
        Pnt from, to, before_end;
    };
    // One case for each direction along the axes. From {2, 5} to {12, 5} the pixels 2 to 11 are
    // painted; drawn backwards, 12 to 3 are, so the missing pixel follows the direction and not
    // the larger coordinate.
    const Case cases[] = {{{2, 5}, {12, 5}, {11, 5}},
                          {{12, 5}, {2, 5}, {3, 5}},
                          {{5, 2}, {5, 12}, {5, 11}},
                          {{5, 12}, {5, 2}, {5, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y);
        const Window w = top(30, 30);
        win_SetPen(w, {1, ps_Solid, 0});
        draw_Line(w, c.from, c.to);
        EXPECT_EQ(win_GetPixel(w, c.from), 0u);
        EXPECT_EQ(win_GetPixel(w, c.before_end), 0u);
        EXPECT_EQ(win_GetPixel(w, c.to), kWhite);
    }
}

TEST_F(GuiTest, PointInsideCountsAllFourEdges) {
    const Rct r{10, 20, 30, 40};
    for (Pnt p : {Pnt{10, 20}, Pnt{30, 20}, Pnt{10, 40}, Pnt{30, 40}, Pnt{20, 30}})
        EXPECT_TRUE(rect_PntInside(r, p)) << p.x << "," << p.y;
    for (Pnt p : {Pnt{9, 30}, Pnt{31, 30}, Pnt{20, 19}, Pnt{20, 41}})
        EXPECT_FALSE(rect_PntInside(r, p)) << p.x << "," << p.y;
    // With left 30 and right 10 no x can be both at least 30 and at most 10, so even the middle
    // point fails.
    EXPECT_FALSE(rect_PntInside({30, 40, 10, 20}, {20, 30})) << "corners not sorted: never inside";
}

TEST_F(GuiTest, LineFromAPointToItselfPaintsNothing) {
    // The start is also the end point, which a line leaves out. A wide pen must not leave a dot
    // there either, hence the second width.
    for (int width : {1, 3}) {
        const Window w = top(20, 20);
        win_SetPen(w, {width, ps_Solid, 0});
        draw_Line(w, {5, 5}, {5, 5});
        EXPECT_EQ(count_colour(w, {0, 0, 20, 20}, 0).first, 0) << "pen width " << width;
    }
}

// Only the last point is left out, and only when no earlier segment paints it.
TEST_F(GuiTest, PolylineLeavesOutOnlyItsLastPoint) {
    struct Case {
        const char* name;
        std::vector<Pnt> points;
        Pnt last;
        Colour expected;
    };
    // In the last case the first segment runs along y = 5 from x = 2 to 14 and so paints {8, 5}.
    // The final segment comes up to that point and leaves it out, but must not erase it.
    const Case cases[] = {
        {"open", {{2, 2}, {12, 2}, {12, 12}}, {12, 12}, kWhite},
        {"closed: the first segment painted the last point", {{2, 2}, {12, 2}, {12, 12}, {2, 2}}, {2, 2}, 0},
        {"ends on the first segment", {{2, 5}, {14, 5}, {14, 10}, {8, 10}, {8, 5}}, {8, 5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Window w = top(20, 20);
        win_SetPen(w, {1, ps_Solid, 0});
        draw_Polyline(w, c.points);
        EXPECT_EQ(win_GetPixel(w, c.last), c.expected);
        // The second point ends the first segment, which leaves it out, yet it also starts the
        // next one, so it has to be black in each case.
        EXPECT_EQ(win_GetPixel(w, c.points[1]), 0u) << "inner points are painted";
    }
}

// A rubber band is drawn from its anchor towards the pointer, in any direction; each shape draws
// as if its corners had been given sorted.
TEST_F(GuiTest, ShapesGivenInAnyDirectionDrawAsTheirSortedCorners) {
    const Rct sorted{5, 6, 25, 22};
    // Left and right exchanged, then top and bottom, then both: with the sorted corners these are
    // the four directions in which a band can be pulled.
    const Rct given[] = {{25, 6, 5, 22}, {5, 22, 25, 6}, {25, 22, 5, 6}};
    using Draw = void (*)(Window, const Rct&);
    const std::pair<const char*, Draw> shapes[] = {
        {"rectangle", [](Window w, const Rct& r) { draw_Rect(w, r); }},
        {"ellipse", [](Window w, const Rct& r) { draw_Ellipse(w, r); }},
        {"rounded rectangle", [](Window w, const Rct& r) { draw_RoundRect(w, r, 6, 6); }},
    };
    for (const auto& [name, draw] : shapes) {
        for (const int width : {1, 3}) {
            SCOPED_TRACE(testing::Message() << name << ", pen width " << width);
            // Each call draws into a new window, so no drawing shows through in the next. The
            // capture gives the lambda its own copy of draw, which works even where a structured
            // binding cannot be captured directly.
            const auto drawn = [&, draw = draw](const Rct& r) {
                const Window w = top(30, 30);
                win_SetPen(w, {width, ps_Solid, kBlue});
                // The brush is hollow so that the comparison rests on the outline, where an
                // unsorted corner would shift the drawing by a pixel.
                win_SetBrush(w, {pat_Hollow, 0});
                draw(w, r);
                return pixels(w);
            };
            const std::vector<Colour> expected = drawn(sorted);
            for (const Rct& r : given) EXPECT_EQ(drawn(r), expected) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
        }
    }
}

// A wide plain pen is centred on the outline (the outermost pixels inside the rectangle).
TEST_F(GuiTest, WidePenIsCentredOnTheOutline) {
    const Window w = top(40, 40);
    win_SetPen(w, {5, ps_Solid, kBlue});
    win_SetBrush(w, {pat_Hollow, 0});
    draw_Rect(w, {10, 10, 30, 30});
    // The outline runs through columns 10 and 29, and five pixels centred on them cover 8 to 12
    // and 27 to 31. The rows follow the same sum. The points here are the outermost painted ones,
    // and those of the next loop lie one pixel further on either side.
    for (Pnt p : {Pnt{8, 20}, Pnt{12, 20}, Pnt{31, 20}, Pnt{27, 20}, Pnt{20, 8}, Pnt{20, 31}})
        EXPECT_EQ(win_GetPixel(w, p), kBlue) << p.x << "," << p.y;
    for (Pnt p : {Pnt{7, 20}, Pnt{13, 20}, Pnt{32, 20}, Pnt{26, 20}, Pnt{20, 7}, Pnt{20, 32}})
        EXPECT_EQ(win_GetPixel(w, p), kWhite) << p.x << "," << p.y;
}

TEST_F(GuiTest, HatchPatternsRunInTheirDirections) {
    struct Case {
        int pattern;
        int dx, dy;  // from one set pixel, the next one along the line
    };
    // y grows downwards, so the step {1, 1} falls to the right and {1, -1} rises to the right.
    const Case cases[] = {{pat_Horz, 1, 0}, {pat_Vert, 0, 1}, {pat_FDiag, 1, 1}, {pat_BDiag, 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        const Window w = top(40, 40);
        win_SetPen(w, {1, ps_Hollow, 0});
        win_SetBrush(w, {c.pattern, 0});
        draw_Rect(w, {0, 0, 40, 40});
        int along = 0, set = 0;
        // The loop stays ten pixels away from the edges, so the neighbour looked up at one step in
        // any direction is still inside the window.
        for (int y = 10; y < 30; ++y)
            for (int x = 10; x < 30; ++x)
                if (win_GetPixel(w, {x, y}) == 0) {
                    ++set;
                    along += win_GetPixel(w, {x + c.dx, y + c.dy}) == 0;
                }
        // Without this check an empty drawing would pass the next one, as 0 equals 0.
        EXPECT_GT(set, 0);
        EXPECT_EQ(along, set);
        EXPECT_LT(set, 400 / 2) << "hatches leave the background between their lines";
    }
}

TEST_F(GuiTest, ArcRunsCounterClockwiseWithThePenOnly) {
    const Window w = top(100, 100);
    win_SetPen(w, {1, ps_Solid, kRed});
    win_SetBrush(w, {pat_Solid, kBlue});
    // From the ray to the right to the ray upwards: the upper-right quarter.
    draw_Arc(w, {10, 10, 90, 90}, 90, 50, 50, 0);
    // The centre is {50, 50}, so this rectangle is the upper-right quarter of the window. A few
    // pixels may fall just across its borders, where the arc begins and ends, hence the small
    // allowance below.
    const auto [upper_right, elsewhere] = count_colour(w, {50, 0, 100, 50}, kRed);
    EXPECT_GT(upper_right, 20);
    EXPECT_LT(elsewhere, 4);
    // The brush is solid blue, so a single blue pixel would show that the arc had been filled.
    EXPECT_EQ(count_colour(w, {0, 0, 100, 100}, kBlue).first, 0);
}

TEST_F(GuiTest, TextLandsInsideItsRectangleOnly) {
    const Window w = top(200, 100);
    win_SetFont(w, font_Create(ff_Times, 0, 12));
    win_SetForeColor(w, 0);
    const Rct box{20, 20, 180, 80};
    draw_TextInRect(w, box, "Pelagrin\r\nseconda riga molto lunga che supera il bordo", -1, dt_Center);
    const auto [inside, outside] = count_colour(w, box, kWhite, true);
    EXPECT_GT(inside, 30);
    EXPECT_EQ(outside, 0);
    // The strip is the top 20 rows of the box, enough for the first line at 12 points (16 pixels).
    // As nothing lies outside the box, the second count is what was drawn lower down in it.
    const auto [top_line, below] = count_colour(w, {20, 20, 180, 40}, kWhite, true);
    EXPECT_GT(top_line, 10);
    EXPECT_GT(below, 10) << "the line break starts a second line";
}

TEST_F(GuiTest, CentredTextHasEqualMargins) {
    const Window w = top(200, 40);
    win_SetFont(w, font_Create(ff_Helvetica, 0, 12));
    draw_TextInRect(w, {0, 0, 200, 40}, "ciao", -1, dt_Center);
    // These start values cross over, so if no pixel is painted the assertion below stops the test
    // before the margins are compared.
    int first = 200, last = -1;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 40; ++y)
            if (win_GetPixel(w, {x, y}) != kWhite) first = std::min(first, x), last = std::max(last, x);
    ASSERT_GE(last, first);
    // first is the number of empty columns on the left and 199 - last the number on the right.
    // They may differ a little through rounding and the blank space around the letters.
    EXPECT_NEAR(first, 199 - last, 3);
}

TEST_F(GuiTest, InvertModeTwiceRestoresTheImage) {
    const Window w = top(50, 50);
    win_SetBrush(w, {pat_Solid, 0x336699});
    draw_Rect(w, {0, 0, 30, 30});
    win_SetDrawMode(w, dm_Not);
    win_SetPen(w, {1, ps_Solid, kRed});
    win_SetBrush(w, {pat_Hollow, 0});
    draw_Rect(w, {20, 20, 40, 40});
    // Column 20 is the left outline of the second rectangle and lies on the first one's fill. The
    // complement is 0xFFCC9966, and the mask drops the top byte, which is no part of a colour. The
    // pen's red plays no part in this mode.
    EXPECT_EQ(win_GetPixel(w, {20, 25}), ~0x336699u & 0xFFFFFF);
    EXPECT_EQ(win_GetPixel(w, {39, 25}), 0u);
    draw_Rect(w, {20, 20, 40, 40});
    EXPECT_EQ(win_GetPixel(w, {20, 25}), 0x336699u);
    EXPECT_EQ(win_GetPixel(w, {39, 25}), kWhite);
}

TEST(RasterOp, EachModeCombinesPenAndDestinationBits) {
    struct Case {
        int mode;
        std::uint32_t expected;  // for pen 0b1100 and destination 0b1010
    };
    // The four bit positions hold the four possible pairs of pen and destination bit, so the
    // expected value is the mode's whole truth table. Of the modes given as numbers, 8 keeps bits
    // set in both, 14 bits set in either, and 3 the bits clear in the pen.
    const Case cases[] = {{dm_Black, 0}, {dm_Not, 0b0101}, {dm_Xor, 0b0110}, {dm_Nop, 0b1010},
                          {dm_CopyPen, 0b1100}, {dm_White, 0b1111}, {8, 0b1000}, {14, 0b1110}, {3, 0b0011}};
    // Modes that invert or set bits also change those above the lowest four, so only these are
    // compared.
    for (const Case& c : cases) EXPECT_EQ(raster_op(c.mode, 0b1100, 0b1010) & 0xF, c.expected) << c.mode;
}

TEST_F(GuiTest, ClipPersistsAndLimitsEveryDrawing) {
    const Window w = top(60, 60);
    win_SetClip(w, {10, 10, 30, 30});
    win_SetBrush(w, {pat_Solid, kRed});
    win_SetPen(w, {1, ps_Solid, kRed});
    draw_Rect(w, {0, 0, 60, 60});
    draw_Text(w, {0, 40}, "fuori");
    // The clip is 20 by 20, so exactly 400 pixels are painted although the rectangle spans the
    // window; the text starts left of the clip and below it.
    EXPECT_EQ(count_colour(w, {10, 10, 30, 30}, kWhite, true), std::make_pair(400, 0));
    // The clip stays until it is set again, so it is widened to the whole client area before all
    // 3600 pixels are expected to be blue.
    win_SetClip(w, {0, 0, 60, 60});
    win_Clear(w, kBlue);
    EXPECT_EQ(count_colour(w, {0, 0, 60, 60}, kBlue).first, 3600);
}

TEST_F(GuiTest, ScrollMovesContentAndQueuesTheUncoveredStrip) {
    const Window w = top(50, 50);
    // Events left from making the window are handled first, so that the update rectangle read at
    // the end comes from the scroll alone.
    flush_events();
    win_SetPen(w, {1, ps_Solid, kRed});
    draw_Line(w, {0, 10}, {50, 10});
    // A shift of -1 moves the content up: the line goes from row 10 to row 9, row 10 takes over
    // the white row 11, and the bottom row 49 is uncovered.
    win_Scroll(w, {0, 0, 50, 50}, 0, -1);
    EXPECT_EQ(win_GetPixel(w, {5, 9}), kRed);
    EXPECT_EQ(win_GetPixel(w, {5, 10}), kWhite);
    EXPECT_EQ(win_GetUpdateRect(w), (Rct{0, 49, 50, 50}));
}

TEST_F(GuiTest, PixelOutsideTheClientAreaIsInvalid) {
    const Window w = top(10, 10);
    // Valid coordinates run from 0 to 9, so 10 is the first one past the right edge.
    EXPECT_EQ(win_GetPixel(w, {10, 0}), kColourInvalid);
    EXPECT_EQ(win_GetPixel(w, {-1, 5}), kColourInvalid);
}
