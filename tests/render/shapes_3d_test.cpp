// The 3-D shapes of a page: every shape of the program's catalogue in each background style at
// two sizes, the parts of a shape checked by pixels, extreme sizes, the background picture, the
// registry entry and the page rebuild drawing a page's shapes.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "pagedb/term_codec.h"
#include "pagedb/term_text.h"
#include "platform/imaging/shape_3d.h"
#include "render/loading_steps.h"
#include "render/registry.h"
#include "render/shapes_3d.h"
#include "tests/render/picture_page_fixture.h"

namespace render_test {
namespace {

// A shape of the given number over `rect` with plain parts: red fill, blue border of 3, no bevels,
// no shadow, background style `background` in green.
pagedb::FormaL plain_shape(int number, pagedb::Rct rect, int background = 1) {
    // Bevel, shadow and picture fields keep the record's defaults, so a test sets only the parts
    // it looks at.
    pagedb::FormaL s;
    s.shape = number;
    s.background_color = kGreen;
    s.background_style = background;
    s.fill_color = kRed;
    // 0 fills solidly; the tests below also use 1 for a transparent fill and 2 for lines.
    s.fill_style = 0;
    s.border_color = kBlue;
    s.border_style = 1;
    s.border_width = 3;
    s.rect = rect;
    return s;
}

// The shape numbers of the program's catalogue "forme.lst".
std::vector<int> catalogue_numbers() {
    QFile file(PELAGRIN_SOURCE_DIR "/program/forme.lst");
    // A function that returns a value cannot use ASSERT. If the file does not open, the list stays
    // empty and the size check in the first test stops there.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<int> numbers;
    // Takes the number from a whole line: forma("abc",2000,"x") gives 2000. The anchors make a
    // line with anything extra fail.
    static const QRegularExpression line(R"(^forma\("[a-z]+",(\d+),"[^"]+"\)$)");
    for (const QByteArray& raw : file.readAll().split('\n')) {
        // Trimming also removes a carriage return, which would keep the pattern from matching at
        // the line's end.
        const QString text = QString::fromLatin1(raw).trimmed();
        if (text.isEmpty()) continue;
        const auto match = line.match(text);
        EXPECT_TRUE(match.hasMatch()) << text.toStdString();
        // A line that did not match has already failed the test and adds 0 here.
        numbers.push_back(match.captured(1).toInt());
    }
    return numbers;
}

class Shapes3dTest : public PicturePageTest {
protected:
    // Draws the list in order through one device context, which is released again before pixels
    // are read. A false result fails the calling test.
    void draw(Window w, const std::vector<pagedb::FormaL>& shapes) {
        const platform::Hdc dc = platform::GetDC(w);
        EXPECT_TRUE(render::disegna_le_forme(w, shapes, dc));
        platform::ReleaseDC(w, dc);
    }
};

TEST_F(Shapes3dTest, EveryShapeOfTheCatalogueDrawsInEachBackgroundStyleAtTwoSizes) {
    const std::vector<int> numbers = catalogue_numbers();
    // With equal counts and each catalogue number found below, the two lists hold the same
    // numbers, provided the catalogue repeats none.
    ASSERT_EQ(numbers.size(), platform::shape3d_numbers().size());
    for (int n : numbers)
        EXPECT_NE(std::find(platform::shape3d_numbers().begin(), platform::shape3d_numbers().end(), n),
                  platform::shape3d_numbers().end())
            << n << " is in the catalogue but not drawn";
    const Window w = page_window(300, 300);
    const std::string picture = save(halves(16, 16, kYellow, kWhite), "sfondo.bmp");
    for (int n : numbers) {
        for (int style = 0; style <= 4; ++style) {
            for (const pagedb::Rct& rect : {pagedb::Rct{10, 10, 30, 25}, pagedb::Rct{20, 20, 280, 260}}) {
                SCOPED_TRACE(testing::Message() << n << " style " << style << " width " << rect.right - rect.left);
                pagedb::FormaL s = plain_shape(n, rect, style);
                s.fill_style = 2;  // lines, so the background shows
                // Background styles 3 and 4 take a picture, and carried names its file.
                s.carried = style >= 3 ? picture : "";
                s.inner_style = 1, s.inner_width = 3, s.outer_style = 2, s.outer_width = 3;
                s.shadow_x = s.shadow_y = 4;
                platform::win_Clear(w, kGrey);
                draw(w, {s});
                // Every second pixel in both directions is sampled, a quarter of the area, so area
                // / 16 asks for more than a quarter of the samples to have changed. For the 20 x
                // 15 rectangle that is more than 18 of 80.
                int changed = 0;
                for (int y = rect.top; y < rect.bottom; y += 2)
                    for (int x = rect.left; x < rect.right; x += 2) changed += pixel(w, x, y) != kGrey;
                EXPECT_GT(changed, (rect.right - rect.left) * (rect.bottom - rect.top) / 16) << "little drawn";
            }
        }
    }
}

TEST_F(Shapes3dTest, FillBorderShadowAndBevelsLandWhereTheyBelong) {
    const Window w = page_window(200, 200);
    // Shape 2000 fills its rectangle. Its shadow is the same outline moved by (10, 12), covering
    // about (50, 52) to (150, 132), so (145, 128) is in shadow while (145, 45) lies above it and
    // (35, 128) to its left.
    pagedb::FormaL s = plain_shape(2000, {40, 40, 140, 120});
    s.shadow_x = 10, s.shadow_y = 12, s.shadow_color = kBlack;
    draw(w, {s});
    EXPECT_EQ(pixel(w, 90, 80), kRed) << "fill inside";
    EXPECT_EQ(pixel(w, 40, 80), kBlue) << "border on the left edge";
    // y = 120 is the rectangle's bottom coordinate itself, so the border reaches past the last row
    // inside.
    EXPECT_EQ(pixel(w, 90, 120), kBlue) << "border on the bottom edge";
    EXPECT_EQ(pixel(w, 145, 128), kBlack) << "shadow beyond the bottom-right corner";
    EXPECT_EQ(pixel(w, 145, 45), kGrey) << "no shadow above its offset";
    EXPECT_EQ(pixel(w, 35, 128), kGrey) << "no shadow left of its offset";

    platform::win_Clear(w, kGrey);
    s = plain_shape(2000, {40, 40, 140, 120});
    // Without a border the bevels at the edge can be read unmixed.
    s.border_style = 0;
    // Style 2 is raised and style 1 inset, which swaps the light and dark sides. The inner bevel
    // lies inside the edge and the outer one outside: with the left edge at 40, x = 43 is in the
    // inner band and x = 36 in the outer.
    s.inner_style = 2, s.inner_width = 6, s.inner_highlight = kWhite, s.inner_shadow = kBlack;
    s.outer_style = 1, s.outer_width = 6, s.outer_highlight = kYellow, s.outer_shadow = kGreen;
    draw(w, {s});
    EXPECT_EQ(pixel(w, 43, 80), kWhite) << "raised inner bevel: light on the left";
    EXPECT_EQ(pixel(w, 137, 80), kBlack) << "raised inner bevel: dark on the right";
    EXPECT_EQ(pixel(w, 36, 80), kGreen) << "inset outer bevel: dark on the left";
    EXPECT_EQ(pixel(w, 144, 80), kYellow) << "inset outer bevel: light on the right";
    EXPECT_EQ(pixel(w, 90, 80), kRed);

    platform::win_Clear(w, kGrey);
    // Shape 2400 is an ellipse. The point (42, 42) lies in the rectangle's corner but outside the
    // curve, so grey there shows that the background is cut to the outline.
    s = plain_shape(2400, {40, 40, 140, 120}, 1);
    s.fill_style = 1;  // transparent: the opaque background shows through
    s.border_style = 0;
    draw(w, {s});
    EXPECT_EQ(pixel(w, 90, 80), kGreen) << "opaque background inside the ellipse";
    EXPECT_EQ(pixel(w, 42, 42), kGrey) << "outside the ellipse, inside its rectangle";
}

TEST_F(Shapes3dTest, TheBackgroundPictureShowsThroughAndAnUnreadableOneIsLeftOut) {
    const Window w = page_window(200, 200);
    // Style 3 stretches the picture over the shape: 10 columns over 100 pixels put the colour
    // change at x = 50. Tiled instead, x = 80 would fall on a tile's first column and be yellow,
    // not white.
    pagedb::FormaL s = plain_shape(2000, {0, 0, 100, 100}, 3);
    s.fill_style = 1;
    s.border_style = 0;
    s.carried = save(halves(10, 10, kYellow, kWhite), "sfondo.bmp");
    draw(w, {s});
    EXPECT_EQ(pixel(w, 20, 50), kYellow);
    EXPECT_EQ(pixel(w, 80, 50), kWhite);
    // Clearing the window wipes pixels only; the first shape's registry entry stays, hence the two
    // entries counted below.
    platform::win_Clear(w, kGrey);
    s.carried = corrupt("rotto.bmp");
    draw(w, {s});
    EXPECT_EQ(pixel(w, 20, 50), kGrey) << "no picture, nothing behind the transparent fill";
    EXPECT_EQ(registry().size(), 2u) << "the shape is registered either way";
}

TEST_F(Shapes3dTest, EmptyAndHugeShapesNeitherCrashNorHang) {
    const Window w = page_window(200, 200);
    for (int n : platform::shape3d_numbers()) {
        // A rectangle of no width or height, which leaves no area to scale a shape into.
        pagedb::FormaL empty = plain_shape(n, {50, 50, 50, 50});
        pagedb::FormaL huge = plain_shape(n, {-50000, -50000, 50000, 50000});
        // Widths and shadow offsets are as large as the shape itself, far beyond the 200 x 200
        // window.
        huge.border_width = huge.inner_width = huge.outer_width = 100000;
        huge.inner_style = huge.outer_style = 1;
        huge.shadow_x = huge.shadow_y = 100000;
        huge.fill_style = 6;
        draw(w, {empty, huge});
    }
    // Coming this far is the result: no pixels are compared, and draw has checked that each call
    // reported success.
    SUCCEED();
}

TEST_F(Shapes3dTest, LaterShapesLieOnTopAndTheRegistryReadsBackAsTheRecord) {
    const Window w = page_window(200, 200);
    pagedb::FormaL under = plain_shape(2000, {10, 10, 100, 100});
    pagedb::FormaL over = plain_shape(2400, {50, 50, 150, 150});
    over.fill_color = kYellow;
    // Backslashes and quotes in the name make the round trip below fail unless the entry's text
    // escapes them properly.
    over.carried = "C:\\Corsi\\dove \"virgolette\".bmp";
    draw(w, {under, over});
    // The point lies in both shapes, about 28 pixels from the centre of an ellipse of radius 50,
    // so its colour tells which was drawn last.
    EXPECT_EQ(pixel(w, 80, 80), kYellow);
    const auto entries = pagedb::database_stato().all(pagedb::Pattern::any("struttura_unica"));
    ASSERT_EQ(entries.size(), 2u);
    // Entries come newest first, so the first one belongs to the ellipse, drawn second. Its
    // argument 4 is the whole record as text and argument 5 its rectangle.
    EXPECT_EQ(entries[0].args()[1].as_string(), "forme");
    const auto read_back = pagedb::string_to_term(entries[0].args()[4].as_string(), pagedb::type_named("forma_l"));
    ASSERT_TRUE(read_back);
    // Compares the whole record, so a field lost or altered on the way to text and back fails
    // here.
    EXPECT_EQ(pagedb::from_term<pagedb::FormaL>(*read_back), over);
    EXPECT_EQ(render::rct_of(entries[0].args()[5]), (platform::Rct{50, 50, 150, 150}));
}

TEST_F(Shapes3dTest, ThePageRebuildDrawsThePagesShapes) {
    const Window w = page_window(200, 200);
    auto& page = pagedb::database_pagina();
    // The rebuild takes its shapes from this page fact, not from an argument.
    page.add_front(pagedb::list_fact("forme_l", std::vector<pagedb::FormaL>{plain_shape(2000, {20, 20, 80, 80})}));
    EXPECT_TRUE(render::carica_le_forme(w));
    EXPECT_EQ(pixel(w, 50, 50), kRed);
    page.clear();
    page.add_front(pagedb::list_fact("forme_l", std::vector<pagedb::FormaL>{}));
    // Drops the entry left by the first rebuild, so that an empty registry speaks for the second
    // one alone.
    pagedb::database_stato().remove_all("struttura_unica");
    EXPECT_TRUE(render::carica_le_forme(w));
    EXPECT_TRUE(registry().empty()) << "an empty list draws and registers nothing";
}

}  // namespace
}  // namespace render_test
