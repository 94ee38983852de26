// Bitmap buttons: name + number + ".bmp", drawn stretched; the pass stops at a picture that
// cannot be found or loaded.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/gui/draw.h"
#include "tests/render/render_fixture.h"
#include "text_controls/bitmap_buttons.h"

using namespace render_test;
using text_controls::disegna_i_pulsanti_bottone;

// Writes pictures of one plain colour, so reading a single pixel tells which picture, if any,
// covers that point.
class BitmapButtonsTest : public RenderFixture {
protected:
    // A picture file of one colour (0x00BBGGRR) in C:\Corsi.
    void bmp(const QString& name, int width, int height, platform::Colour c) {
        QImage image(width, height, QImage::Format_RGB32);
        // Red sits in the lowest byte: 255 becomes (255, 0, 0) and 65280 becomes (0, 255, 0).
        image.fill(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        // A failed ASSERT leaves just this helper; the test that called it runs on, already marked
        // as failed.
        ASSERT_TRUE(image.save(host("c/Corsi/" + name), "BMP"));
    }
    static pagedb::Bottone button(const std::string& name, int number, pagedb::Rct r) {
        return {number, name, "", "", "", r};
    }
};

TEST_F(BitmapButtonsTest, PicturesAreStretchedIntoTheirRectanglesInListOrder) {
    const Window w = page_window();
    // Fills the window with 0, so a pixel that still reads 0 was not painted by a button.
    platform::win_Clear(w, 0);
    bmp("avanti2.bmp", 4, 4, 255);
    bmp("avanti-1.bmp", 50, 50, 65280);
    // The minus sign is part of the file name, so -1 gives "avanti-1.bmp".
    EXPECT_EQ(text_controls::bottone_file(button("avanti", -1, {})), "avanti-1.bmp");
    ASSERT_TRUE(disegna_i_pulsanti_bottone(w, {button("avanti", 2, {10, 10, 110, 60}), button("avanti", -1, {200, 100, 220, 110})}));
    EXPECT_EQ(platform::win_GetPixel(w, {10, 10}), 255u);
    EXPECT_EQ(platform::win_GetPixel(w, {109, 59}), 255u) << "a small picture grows to fill the rectangle";
    // Right and bottom edges are exclusive: the rectangle 10, 10, 110, 60 ends at pixel (109, 59).
    EXPECT_EQ(platform::win_GetPixel(w, {110, 60}), 0u);
    EXPECT_EQ(platform::win_GetPixel(w, {219, 109}), 65280u) << "a large one shrinks into it";
    EXPECT_EQ(platform::win_GetPixel(w, {220, 105}), 0u);
    EXPECT_TRUE(disegna_i_pulsanti_bottone(w, {}));
    EXPECT_TRUE(facts(pagedb::database_stato(), "struttura_unica").empty()) << "bitmap buttons are not registered";
}

TEST_F(BitmapButtonsTest, AMissingOrUnreadablePictureStopsThePass) {
    bmp("a1.bmp", 2, 2, 255);
    // The third picture is a good one, so its empty place can only mean that the pass stopped
    // before it.
    bmp("a3.bmp", 2, 2, 255);
    // This file exists but does not hold a picture, so it fails on loading, whereas a2.bmp is
    // never written and fails on finding.
    make_file("c/Corsi/rotto1.bmp", "not a picture");
    for (const char* second : {"a2", "rotto1"}) {
        SCOPED_TRACE(second);
        // A new window for each case keeps the first pass's pixels out of the second.
        const Window w = page_window();
        platform::win_Clear(w, 0);
        const std::string name = std::string(second) == "a2" ? "a" : "rotto";
        const int number = std::string(second) == "a2" ? 2 : 1;
        EXPECT_FALSE(disegna_i_pulsanti_bottone(
            w, {button("a", 1, {0, 0, 10, 10}), button(name, number, {20, 0, 30, 10}), button("a", 3, {40, 0, 50, 10})}));
        EXPECT_EQ(platform::win_GetPixel(w, {5, 5}), 255u);
        EXPECT_EQ(platform::win_GetPixel(w, {45, 5}), 0u) << "the buttons after it are not drawn";
    }
    EXPECT_TRUE(errors.empty()) << "the unreadable picture is trapped, not reported";
}
