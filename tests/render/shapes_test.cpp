// The drawing catalogue, fill words, 3-D looks and the page's drawings: exact geometry where the
// figure is fixed by its points, pixels inside and outside each figure, brushes by fill word, the
// light and shadow lines of the looks, and the registry entries of author mode.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "pagedb/databases.h"
#include "render/fill_styles.h"
#include "render/graphic_objects.h"
#include "render/shape_catalogue.h"
#include "tests/render/render_fixture.h"

namespace render_test {
namespace {

using platform::Colour;
using platform::Pnt;
using platform::Rct;
using render::ShapeCall;

// Differs from the pen, fill, light and shadow colours below, so a pixel that still has it was not
// painted by any of them.
constexpr Colour kBackground = platform::vpi_ComposeRGB(0, 128, 255);
constexpr Colour kPen = 0;
// Red sits in the low byte of a colour, so 255 is pure red, 65280 (255 * 256) pure green and
// 16777215 white.
constexpr Colour kFill = 255;
constexpr Colour kLight = 16777215;
constexpr Colour kShadow = 8421504;
// Centre (70, 60), the point many of the pixel checks read. For a rectangle the right edge 120 and
// the bottom edge 100 are already outside.
const Rct kBox{20, 20, 120, 100};  // W 100, H 80

// Gives each test a freshly cleared page window, a way to draw one figure with known tools and a
// way to read pixels back. Tests that draw in a loop clear the window themselves, because SetUp
// runs once per test and not once per figure.
class ShapesTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        w = page_window();
        platform::win_Clear(w, kBackground);
    }
    // The figure in kBox with a 1-pixel black pen and a solid red brush.
    bool draw(std::string_view name, const Rct& r = kBox) {
        // Pen and brush are set again on each call because some figures change the pen: "bottone"
        // leaves the shadow pen behind, which would otherwise colour the outline of the next
        // figure.
        platform::win_SetPen(w, {1, platform::ps_Solid, kPen});
        platform::win_SetBrush(w, {platform::pat_Solid, kFill});
        return render::ora_oggetto(w, name, r);
    }
    Window w;

public:
    // Public because the fill checks call it through a ShapesTest reference from lambdas inside a
    // derived test class, where C++ does not allow access to a protected member of the base.
    Colour at(Pnt p) { return platform::win_GetPixel(w, p); }
};

// Takes the points of one call out of a figure's call list. The result is dereferenced without a
// test, so the name must be in the catalogue, and at() throws for a call index past the end.
std::vector<Pnt> points_of(std::string_view name, const Rct& r, std::size_t call) {
    return render::chiamate_figura(name, r)->at(call).points;
}

// The rejected names show that the match is exact: a capital letter, a trailing space, an empty
// name or an unlisted number is enough to miss.
TEST(ShapeCatalogue, HoldsTheThirtyNineNamesAndNoOther) {
    const auto& names = render::nomi_del_catalogo();
    EXPECT_EQ(names.size(), 39u);
    // A set drops duplicates, so the same size here proves that no name is listed twice.
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), 39u);
    for (const char* other : {"Rettangolo", "rettangolo ", "", "cerchio2", "freccia9"})
        EXPECT_FALSE(render::chiamate_figura(other, kBox)) << other;
}

// The points the figures are fixed by, for an odd-sized rectangle (W 107, H 71).
TEST(ShapeCatalogue, FiguresHaveTheirExactIntegerPoints) {
    // Both sides are odd, so halves have a remainder and the expected points show which edge it
    // falls to.
    const Rct r{10, 20, 117, 91};
    // The apex is at 10 + 107/2 = 63, and the two feet are 107/4 = 26 in from the sides, at 36 and
    // 91. The first point is repeated at the end to close the outline.
    EXPECT_EQ(points_of("pentagono", r, 0),
              (std::vector<Pnt>{{63, 20}, {10, 48}, {36, 91}, {91, 91}, {117, 48}, {63, 20}}));
    // Half the height is 71/2 = 35. Measured from the bottom that gives 91 - 35 = 56, from the top
    // 20 + 35 = 55. With an even height the two would agree and the test could not tell them
    // apart; freccia4 below has the 55.
    EXPECT_EQ(points_of("freccia5", r, 0).front(), (Pnt{10, 56}));  // B - h2, not T + h2
    EXPECT_EQ(points_of("freccia4", r, 0)[4], (Pnt{117, 55}));
    const auto cylinder = *render::chiamate_figura("cilindro", r);
    // The top ellipse is 11 high, so the sides start at its middle, 20 + 5 = 25. They end at 80 +
    // 5 = 85, the middle of the bottom arc's rectangle, which is where that arc begins and ends.
    EXPECT_EQ(cylinder[0].rect, (Rct{10, 20, 117, 31}));
    EXPECT_EQ(cylinder[1].points, (std::vector<Pnt>{{10, 25}, {10, 85}}));
    EXPECT_EQ(cylinder[2].points, (std::vector<Pnt>{{117, 25}, {117, 85}}));
    EXPECT_EQ(cylinder[3].kind, ShapeCall::Arc);
    EXPECT_EQ(cylinder[3].rect, (Rct{10, 80, 117, 91}));
    EXPECT_EQ(cylinder[3].points, (std::vector<Pnt>{{10, 85}, {117, 85}}));
    // Each corner is cut 10 wide, but the cut is 10 high at the top (20 to 30) and 7 high at the
    // bottom (61 to 68). The body ends at 68 because the tail of the next call takes the last 23
    // rows.
    EXPECT_EQ(points_of("nuvola1", r, 0),
              (std::vector<Pnt>{{20, 68}, {10, 61}, {10, 30}, {20, 20}, {107, 20}, {117, 30}, {117, 61}, {107, 68}}));
    EXPECT_EQ(points_of("nuvola1", r, 1), (std::vector<Pnt>{{20, 68}, {97, 68}, {102, 91}, {107, 68}}));
    std::vector<Rct> ellipses;
    // The copy keeps the call list alive while the loop runs over it.
    const auto cloud = *render::chiamate_figura("nuvola3", r);
    for (const ShapeCall& c : cloud) ellipses.push_back(c.rect);
    // Comparing the whole list also fixes the number of calls at four. The last bubble is 12 high
    // where the one before it is 8, because it reaches down to the rectangle's bottom, 91.
    EXPECT_EQ(ellipses, (std::vector<Rct>{{10, 20, 117, 63}, {47, 63, 63, 71}, {39, 71, 47, 79}, {31, 79, 39, 91}}));
}

// Integer division in C++ truncates toward zero, and the figures depend on that for very small
// widths and for rectangles whose right edge lies left of the left edge. Rounding down would give
// -7/2 = -4 and put the apex at 46 instead of 47.
TEST(ShapeCatalogue, NarrowAndMirroredRectanglesKeepTruncatedDivisions) {
    // W 9: w10 is 0, so the arrow head collapses to its tip.
    EXPECT_EQ(points_of("freccia1", {0, 0, 9, 30}, 1), (std::vector<Pnt>{{0, 0}, {0, 0}, {0, 0}, {0, 0}}));
    // W -7: w2 is -3 (toward zero), so the apex is at L - 3.
    EXPECT_EQ(points_of("triangolo2", {50, 0, 43, 20}, 0).front(), (Pnt{47, 0}));
}

// Checks the pens and the lines as two separate lists, so it does not show which line is drawn
// with which pen. The cornice1 rows of the pixel table cover that.
TEST(ShapeCatalogue, LooksUseTheirOwnPensInOrder) {
    const auto calls = *render::chiamate_figura("cornice1", {0, 0, 20, 10});
    std::vector<Colour> pens;
    std::vector<std::vector<Pnt>> lines;
    for (const ShapeCall& c : calls) {
        if (c.kind == ShapeCall::Pen) pens.push_back(c.pen.colour);
        else lines.push_back(c.points);
    }
    // Three pens serve four pairs of sides: light for the outer left and top, shadow for the outer
    // right and bottom and also the inner left and top, then light for the inner right and bottom.
    EXPECT_EQ(pens, (std::vector<Colour>{kLight, kShadow, kLight}));
    // The lines run head to tail around each frame, so the end point one line leaves unpainted is
    // the start of the next. The inner frame is 3 pixels in: (3, 3) to (17, 7) inside (0, 0) to
    // (20, 10).
    EXPECT_EQ(lines, (std::vector<std::vector<Pnt>>{{{0, 10}, {0, 0}},
                                                    {{0, 0}, {20, 0}},
                                                    {{20, 0}, {20, 10}},
                                                    {{20, 10}, {0, 10}},
                                                    {{3, 7}, {3, 3}},
                                                    {{3, 3}, {17, 3}},
                                                    {{17, 3}, {17, 7}},
                                                    {{17, 7}, {3, 7}}}));
}

// For each figure in kBox: a pixel that must take the colour given, and one that must stay the
// background (outside the figure, or the unpainted end point of a line).
struct PixelCase {
    const char* name;
    Pnt painted;
    Colour colour;
    // A point the figure could plausibly reach if its geometry were wrong, such as a cut corner or
    // the inside of an unfilled part.
    Pnt untouched;
};

// A figure made of several parts has a row for each part worth checking. Points follow from kBox:
// "linea" falls 80 over a width of 100, so 25 to the right it is 20 lower, at (45, 40). The tail
// of nuvola1 has its tip 15 in from the right, at x = 105, so (105, 80) is red while (95, 90) lies
// to its left.
const PixelCase kPixelCases[] = {
    {"triangolo1", {30, 90}, kFill, {110, 30}},
    {"triangolo2", {70, 80}, kFill, {25, 25}},
    {"trapezio", {70, 60}, kFill, {22, 25}},
    {"esagono", {70, 60}, kFill, {22, 22}},
    {"pentagono", {70, 60}, kFill, {25, 25}},
    {"cilindro", {70, 26}, kFill, {70, 60}},  // only the top ellipse is filled
    {"cilindro", {20, 60}, kPen, {22, 60}},   // a side line; the body is not filled
    {"cubetti", {50, 70}, kFill, {110, 60}},  // the side face is not filled
    {"linea", {70, 60}, kPen, {120, 100}},
    {"linea", {45, 40}, kPen, {100, 30}},
    {"linea1", {70, 60}, kPen, {20, 100}},
    {"linea2", {70, 60}, kPen, {120, 100}},
    {"linea2", {95, 40}, kPen, {20, 100}},
    {"linea3", {70, 40}, kPen, {70, 100}},
    {"linea3", {40, 60}, kPen, {120, 60}},
    {"freccia1", {27, 22}, kFill, {70, 60}},
    {"freccia1", {120, 60}, kPen, {120, 100}},
    {"freccia2", {113, 21}, kFill, {70, 60}},
    {"freccia2", {20, 60}, kPen, {60, 30}},
    {"freccia3", {118, 95}, kFill, {70, 60}},
    {"freccia3", {70, 20}, kPen, {110, 40}},
    {"freccia4", {50, 60}, kFill, {50, 30}},
    {"freccia5", {90, 60}, kFill, {90, 30}},
    {"freccia6", {70, 60}, kFill, {70, 30}},
    {"freccia7", {70, 70}, kFill, {30, 80}},
    {"freccia8", {70, 50}, kFill, {30, 30}},
    {"diagramma1", {70, 50}, kFill, {40, 90}},
    {"diagramma1", {70, 90}, kPen, {70, 100}},
    {"diagramma2", {70, 70}, kFill, {100, 25}},
    {"diagramma2", {60, 20}, kPen, {40, 25}},
    {"diagramma3", {70, 70}, kFill, {40, 25}},
    {"diagramma3", {80, 20}, kPen, {60, 20}},
    {"diagramma4", {70, 30}, kPen, {40, 25}},
    {"diagramma5", {50, 60}, kFill, {110, 30}},
    {"diagramma5", {110, 60}, kPen, {120, 60}},
    {"diagramma6", {80, 60}, kFill, {30, 30}},
    {"diagramma6", {30, 60}, kPen, {20, 50}},
    {"diagramma7", {80, 60}, kFill, {30, 90}},
    {"diagramma7", {20, 50}, kPen, {30, 50}},
    {"diagramma8", {50, 60}, kFill, {110, 90}},
    {"diagramma8", {120, 70}, kPen, {120, 80}},
    {"diagramma9", {70, 60}, kFill, {25, 25}},
    {"diagramma10", {70, 60}, kFill, {110, 95}},
    {"nuvola1", {70, 50}, kFill, {40, 90}},
    {"nuvola1", {105, 80}, kFill, {95, 90}},  // the tail at the right
    {"nuvola2", {47, 80}, kFill, {100, 90}},  // the tail at the left
    {"nuvola3", {70, 45}, kFill, {100, 90}},
    {"nuvola3", {62, 75}, kFill, {80, 75}},
    {"cerchio", {70, 60}, kFill, {22, 22}},
    {"rettangolo", {70, 60}, kFill, {120, 60}},  // right edge outside
    {"rettangolo", {20, 20}, kPen, {70, 100}},   // bottom edge outside
    {"roundrect", {70, 60}, kFill, {20, 20}},    // a rounded corner
    {"roundrect", {70, 20}, kPen, {125, 60}},
    {"bottone", {70, 60}, kFill, {125, 60}},
    {"bottone", {21, 60}, kLight, {130, 60}},
    {"bottone", {119, 60}, kShadow, {122, 60}},
    {"bottone", {20, 60}, kPen, {70, 15}},
    {"premuto", {20, 60}, kShadow, {70, 60}},  // no fill
    {"premuto", {120, 60}, kLight, {121, 60}},
    {"cornice1", {20, 60}, kLight, {70, 60}},
    {"cornice1", {120, 60}, kShadow, {22, 60}},
    {"cornice1", {23, 60}, kShadow, {70, 60}},
    {"cornice1", {117, 60}, kLight, {118, 60}},
    {"cornice2", {20, 60}, kShadow, {70, 60}},
    {"cornice2", {120, 60}, kLight, {22, 60}},
    {"cornice2", {23, 60}, kLight, {70, 60}},
    {"cornice2", {117, 60}, kShadow, {118, 60}},
};

// Draws one figure per row on a clean window and reads two pixels. The name is added to each
// message because all rows share the same assertions.
TEST_F(ShapesTest, EachFigurePaintsItsGeometryAndNothingOutside) {
    std::set<std::string> covered;
    for (const PixelCase& c : kPixelCases) {
        // Without this, paint from the row before could pass for the current figure or spoil its
        // untouched point.
        platform::win_Clear(w, kBackground);
        ASSERT_TRUE(draw(c.name)) << c.name;
        EXPECT_EQ(at(c.painted), c.colour) << c.name << " at " << c.painted.x << "," << c.painted.y;
        EXPECT_EQ(at(c.untouched), kBackground) << c.name << " at " << c.untouched.x << "," << c.untouched.y;
        covered.insert(c.name);
    }
    // Each name counted here was accepted by draw, so equal sizes mean that the whole catalogue is
    // covered. A figure added to the catalogue needs a row in the table, or this fails.
    EXPECT_EQ(covered.size(), render::nomi_del_catalogo().size());
}

// Reads the centre of the box, which "cerchio" itself would paint red. No clearing is needed
// between the names because nothing may be painted.
TEST_F(ShapesTest, AnUnknownNameDrawsNothingAndFails) {
    for (const char* name : {"Cerchio", "cerchio ", ""}) {
        EXPECT_FALSE(draw(name)) << name;
        EXPECT_EQ(at({70, 60}), kBackground);
    }
}

// Code that draws after a look must not count on its own pen still being set. The pen left over is
// the look's last one: cornice1 selects light, shadow, light and so ends on light.
TEST_F(ShapesTest, GeometricFiguresKeepThePenAndLooksLeaveTheirLast) {
    struct Case {
        const char* name;
        Colour pen_after;
    } cases[] = {{"freccia6", kPen}, {"bottone", kShadow}, {"premuto", kLight}, {"cornice1", kLight}, {"cornice2", kShadow}};
    for (const Case& c : cases) {
        draw(c.name);
        EXPECT_EQ(platform::win_GetPen(w).colour, c.pen_after) << c.name;
    }
}

// Each fill word's hatch, judged on the interior of a rectangle: which neighbour of a painted
// pixel is painted too (the direction of its lines).
struct FillCase {
    const char* word;
    int pattern;
    // Called only for pixels that have the fill colour. It gets the fixture as an argument so that
    // the lambdas in the table can read the neighbours.
    std::function<bool(ShapesTest&, Pnt)> line_goes_on;  // for a painted pixel
};

TEST_F(ShapesTest, FillWordsSetTheirBrushAndPaintTheirHatch) {
    auto painted = [](ShapesTest& t, Pnt p) { return t.at(p) == kFill; };
    // A painted pixel of a single hatch continues in one fixed direction. For the two crossed
    // patterns it lies on at least one of two lines, so either neighbour will do.
    const FillCase cases[] = {
        {"solido", platform::pat_Solid, [&](ShapesTest& t, Pnt p) { return painted(t, {p.x + 1, p.y + 1}); }},
        {"righe orizzontali", platform::pat_Horz, [&](ShapesTest& t, Pnt p) { return painted(t, {p.x + 1, p.y}); }},
        {"righe verticali", platform::pat_Vert, [&](ShapesTest& t, Pnt p) { return painted(t, {p.x, p.y + 1}); }},
        {"diagonali a destra", platform::pat_FDiag,
         [&](ShapesTest& t, Pnt p) { return painted(t, {p.x + 1, p.y + 1}); }},
        {"diagonali a sinistra", platform::pat_BDiag,
         [&](ShapesTest& t, Pnt p) { return painted(t, {p.x + 1, p.y - 1}); }},
        {"quadretti", platform::pat_Cross,
         [&](ShapesTest& t, Pnt p) { return painted(t, {p.x + 1, p.y}) || painted(t, {p.x, p.y + 1}); }},
        {"quadretti trasversali", platform::pat_DiagCross,
         [&](ShapesTest& t, Pnt p) { return painted(t, {p.x + 1, p.y + 1}) || painted(t, {p.x + 1, p.y - 1}); }},
    };
    for (const FillCase& c : cases) {
        platform::win_Clear(w, kBackground);
        // Unlike draw, this call gets the pen width and both colours as arguments and sets the
        // brush itself from the fill word.
        ASSERT_TRUE(render::disegna_pure(w, "rettangolo", c.word, 1, kPen, kFill, kBox));
        EXPECT_EQ(platform::win_GetBrush(w).pattern, c.pattern) << c.word;
        int fill = 0, gap = 0;
        // Stays 10 pixels inside kBox, so the neighbour one step away is still interior and never
        // the black border.
        for (int y = 30; y < 90; ++y)
            for (int x = 30; x < 110; ++x) {
                if (at({x, y}) != kFill) {
                    ++gap;
                    continue;
                }
                ++fill;
                EXPECT_TRUE(c.line_goes_on(*this, {x, y})) << c.word << " at " << x << "," << y;
            }
        // Guards the loop above: with no painted pixel, its direction check would pass without
        // having run.
        EXPECT_GT(fill, 0) << c.word;
        // A solid fill must leave no gap and each hatch must leave some, so a hatch painted as a
        // solid block fails here although each neighbour test would pass.
        EXPECT_EQ(gap > 0, c.pattern != platform::pat_Solid) << c.word;
    }
    platform::win_Clear(w, kBackground);
    // Kept out of the table because a hollow brush leaves no painted interior pixel to follow.
    render::disegna_pure(w, "rettangolo", "trasparente", 1, kPen, kFill, kBox);
    EXPECT_EQ(platform::win_GetBrush(w).pattern, platform::pat_Hollow);
    EXPECT_EQ(at({70, 60}), kBackground);
}

TEST_F(ShapesTest, AnUnknownFillWordKeepsTheBrushOfTheDrawingBefore) {
    // Leaves a solid green brush in the window. The drawings below ask for red with a word that is
    // not known, so green in the middle shows that neither the pattern nor the colour was
    // replaced, although the call succeeds.
    render::disegna_pure(w, "rettangolo", "solido", 1, kPen, 65280, kBox);
    for (const char* word : {"Solido", "solido ", "pieno"}) {
        // Clears the pixels only, so the green read afterwards comes from the new drawing.
        platform::win_Clear(w, kBackground);
        ASSERT_TRUE(render::disegna_pure(w, "rettangolo", word, 1, kPen, kFill, kBox));
        EXPECT_EQ(at({70, 60}), 65280u) << word;
    }
}

// Adds what the tests of whole drawing lists need: a short way to build an object and access to
// the registry entries in the state database.
class DrawingsTest : public ShapesTest {
protected:
    // Objects are 40 by 40 with the top at 10, so the left edge alone decides whether two of them
    // overlap. The centre is at (left + 20, 30).
    static pagedb::OggettoG object(const char* shape, int left, int pen_width = 1, int pen = 0, int fill = 16777215) {
        return {shape, "solido", pen_width, pen, fill, {left, 10, left + 40, 50}};
    }
    std::vector<pagedb::Term> entries() { return facts(pagedb::database_stato(), "struttura_unica"); }
};

TEST_F(DrawingsTest, AuthorModePaintsInOrderAndRegistersNewestFirst) {
    set_mode("voduru");
    // The rectangle covers x 10 to 50 and the circle 30 to 70, so they share 30 to 50. The arrow
    // at 200 stands apart.
    const std::vector<pagedb::OggettoG> list{object("rettangolo", 10, 3, 255, 65280), object("cerchio", 30),
                                             object("freccia4", 200)};
    ASSERT_TRUE(render::disegna_oggetti(w, list));
    EXPECT_EQ(at({45, 30}), 16777215u);  // the circle covers the rectangle where they overlap
    // Five pixels in from the left edge, clear of the 3-pixel border and left of the circle.
    EXPECT_EQ(at({15, 30}), 65280u);
    const auto e = entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].args()[2].as_string(), "freccia4");
    EXPECT_EQ(e[1].args()[2].as_string(), "cerchio");
    // The last entry belongs to the object painted first, because new entries go to the front.
    const auto& first = e[2].args();
    EXPECT_EQ(first[1].as_string(), "disegni");
    EXPECT_EQ(first[2].as_string(), "rettangolo");
    EXPECT_EQ(first[3].as_string(), "solido");
    // Pen width, pen colour and fill colour, joined into one string by single spaces.
    EXPECT_EQ(first[4].as_string(), "3 255 65280");
    EXPECT_EQ(render::rct_of(first[5]), (Rct{10, 10, 50, 50}));
    EXPECT_TRUE(first[6].items().empty());
    // The length is given because the bytes contain zeros: without it the string would end after
    // the first byte.
    EXPECT_EQ(first[7].as_binary(), std::string("\x02\0\0\0", 4));
}

// The same one-object list in two further modes: the first paints it but registers nothing, the
// second refuses it.
TEST_F(DrawingsTest, ModesDecideRegistryAndDrawing) {
    const std::vector<pagedb::OggettoG> list{object("rettangolo", 10)};
    set_mode("zureduv");
    EXPECT_TRUE(render::disegna_oggetti(w, list));
    EXPECT_EQ(at({20, 30}), 16777215u);
    EXPECT_TRUE(entries().empty());
    platform::win_Clear(w, kBackground);
    set_mode("marcatura sottofinestra");
    // In this mode a list with an object fails and an empty one succeeds, and neither leaves paint
    // on the cleared window.
    EXPECT_FALSE(render::disegna_oggetti(w, list));
    EXPECT_TRUE(render::disegna_oggetti(w, {}));
    EXPECT_EQ(at({20, 30}), kBackground);
}

// The list is not checked beforehand: the rectangle before the unknown shape stays registered, and
// the circle after it is not reached, so its centre (220, 30) stays background.
TEST_F(DrawingsTest, AnUnknownShapeStopsTheListThere) {
    set_mode("voduru");
    EXPECT_FALSE(render::disegna_oggetti(w, {object("rettangolo", 10), object("ovale", 100), object("cerchio", 200)}));
    EXPECT_EQ(entries().size(), 1u);
    EXPECT_EQ(at({220, 30}), kBackground);
}

}  // namespace
}  // namespace render_test
