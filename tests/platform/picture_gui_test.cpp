// Pictures: loading, drawing, capture and off-screen picture windows.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <limits>

#include "gui_fixture.h"
#include "pagedb/run_error.h"
#include "platform/gui/draw.h"
#include "platform/gui/gui_errors.h"
#include "platform/gui/picture.h"
#include "platform/gui/picture_tiles.h"
#include "platform/gui/timer.h"

using namespace platform;

// Takes pictures through their life, from files, memory, picture windows and window captures into
// windows, and checks the result pixel by pixel. A picture comes back as a handle that each test
// releases with pict_Destroy; closing a picture window uses the window up and hands over such a
// handle. Window pixels and picture pixels are read in different byte orders: win_GetPixel gives
// red as 255 and blue as 0xFF0000, while pict_Image gives Qt's QRgb with red in the high colour
// byte. The fixture writes its sample files into a temporary directory, and windows come from the
// GUI fixture it extends.
class PictureTest : public GuiTest {
protected:
    // A 4 x 2 picture file: left half red, right half blue.
    std::string write_picture(const char* name) {
        QImage img(4, 2, QImage::Format_RGB32);
        img.fill(Qt::blue);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) img.setPixel(x, y, qRgb(255, 0, 0));
        // The suffix of `name` picks the file format, because QImage::save is called without one.
        const QString path = dir.filePath(name);
        EXPECT_TRUE(img.save(path));
        return path.toStdString();
    }
    // The directory and its files go when the fixture does, and each test has a fixture of its
    // own, so file names may repeat between tests.
    QTemporaryDir dir;
};

TEST_F(PictureTest, LoadsEveryFormatAndDrawsStretched) {
    // Only sizes are compared in this loop: JPEG is lossy, so its colours need not come back
    // exactly. Exact colours are checked further down on a BMP.
    for (const char* name : {"a.bmp", "a.png", "a.jpg"}) {
        SCOPED_TRACE(name);
        const Picture p = pict_Load(write_picture(name));
        EXPECT_EQ(pict_GetSize(p).width, 4);
        EXPECT_EQ(pict_GetSize(p).height, 2);
        pict_Destroy(p);
    }
    // Qt writes no GIF: a one-pixel red GIF by hand.
    QFile gif(dir.filePath("a.gif"));
    ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
    gif.write(QByteArray::fromHex("474946383961" "01000100" "800000" "ff0000" "000000"  // header, palette
                                    "2c" "00000000" "01000100" "00" "02" "024401" "00" "3b"));
    // Closing writes out what QFile still buffers, so that the load below finds the whole file.
    gif.close();
    const Picture g = pict_Load(gif.fileName().toStdString());
    EXPECT_EQ(pict_GetSize(g).width, 1);
    EXPECT_EQ(pict_Image(g).pixel(0, 0), qRgb(255, 0, 0));
    pict_Destroy(g);
    const Picture p = pict_Load(write_picture("b.bmp"));
    const Window w = top(40, 40);
    // Every source pixel becomes a 10 x 10 block: the red columns 0 and 1 land on 0 to 19, the
    // blue ones on 20 to 39. The checks sit on both sides of that seam, and on row 20, the first
    // below the destination.
    pict_Draw(w, p, Rct{0, 0, 40, 20}, Rct{0, 0, 4, 2});
    EXPECT_EQ(win_GetPixel(w, {19, 10}), 255u);
    EXPECT_EQ(win_GetPixel(w, {20, 10}), 0xFF0000u);
    EXPECT_EQ(win_GetPixel(w, {20, 20}), 0xFFFFFFu);
    // Without a source rectangle the picture keeps its 4 x 2 size and covers columns 30 to 33, so
    // column 34 must still be white.
    pict_Draw(w, p, Pnt{30, 30});
    EXPECT_EQ(win_GetPixel(w, {31, 31}), 255u);
    EXPECT_EQ(win_GetPixel(w, {33, 31}), 0xFF0000u);
    EXPECT_EQ(win_GetPixel(w, {34, 31}), 0xFFFFFFu);
    pict_Destroy(p);
}

TEST_F(PictureTest, LoadFailuresAreRunErrors) {
    QFile junk(dir.filePath("junk.bmp"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    struct Case {
        std::string path;
        int code;
    };
    // The two failures have different codes: 2 for a file that does not exist, kErrInvalidData for
    // one that exists but holds no picture.
    const Case cases[] = {{dir.filePath("missing.bmp").toStdString(), 2}, {junk.fileName().toStdString(), kErrInvalidData}};
    for (const Case& c : cases) {
        try {
            pict_Load(c.path);
            // Reached only when the load throws nothing; without it a load that wrongly succeeds
            // would pass unnoticed.
            ADD_FAILURE() << c.path;
        } catch (const pagedb::RunError& e) {
            EXPECT_EQ(e.code(), c.code) << c.path;
        }
    }
}

TEST_F(PictureTest, PictureWindowsAreDrawnLikeWindowsAndCloseIntoPictures) {
    const Window pw = pict_Open({0, 0, 30, 20});
    EXPECT_EQ(win_GetClientRect(pw), (Rct{0, 0, 30, 20}));
    win_SetBrush(pw, {pat_Solid, 0x00FF00});
    // With a hollow pen the rectangle has no outline, so the brush alone decides its colours.
    win_SetPen(pw, {1, ps_Hollow, 0});
    draw_Rect(pw, {10, 0, 30, 20});
    EXPECT_EQ(win_GetPixel(pw, {15, 5}), 0x00FF00u);
    // Set only to see what becomes of it: closing the picture window must end the timer, so
    // killing it afterwards has to throw.
    const int timer = timer_Set(pw, 200);
    const Picture p = pict_Close(pw);
    EXPECT_FALSE(win_Exists(pw));
    EXPECT_THROW(timer_Kill(timer), pagedb::RunError) << "the picture window's timers end with it";

    const Window w = top(30, 20);
    pict_Draw(w, p, Pnt{0, 0});
    EXPECT_EQ(win_GetPixel(w, {15, 5}), 0x00FF00u);
    EXPECT_EQ(win_GetPixel(w, {5, 5}), 0xFFFFFFu);

    // The capture spans window columns 8 to 11 and the green starts at column 10, so its pixel 0
    // is white and its pixel 3, window column 11, is green.
    const Picture part = pict_GetFromWin(w, {8, 0, 12, 2});
    EXPECT_EQ(pict_GetSize(part).width, 4);
    EXPECT_EQ(pict_Image(part).pixel(3, 0), qRgb(0, 255, 0));
    EXPECT_EQ(pict_Image(part).pixel(0, 0), qRgb(255, 255, 255));
    pict_Destroy(part);
    pict_Destroy(p);
}

// What a window shows holds its child windows, plain and bordered, over its drawing; its drawing
// alone does not. A child that is hidden shows nothing.
TEST_F(PictureTest, TheShownCaptureHoldsTheChildWindowsOverTheDrawing) {
    const Window w = top(60, 40);
    win_Clear(w, 0xFF0000);  // blue
    const Window plain = make(win_Create(w_Child, {10, 10, 20, 20}, "", 0, w, {wsf_Visible}, {}));
    win_Clear(plain, 255);  // red
    const Window framed = make(win_Create(w_Child, {30, 10, 50, 30}, "", 0, w, {wsf_Border}, {}));
    win_Clear(framed, 0x00FF00);  // green
    const Window hidden = make(win_Create(w_Child, {0, 30, 10, 40}, "", 0, w, {wsf_Invisible}, {}));
    // Black appears nowhere else in this window, so a hidden child that got into the capture would
    // show at (5, 35).
    win_Clear(hidden, 0);
    flush_events();

    const Picture shown = pict_GetShownFromWin(w, {0, 0, 60, 40});
    const QImage& img = pict_Image(shown);
    ASSERT_EQ(img.size(), QSize(60, 40));
    EXPECT_EQ(img.pixel(15, 15), qRgb(255, 0, 0)) << "the plain child";
    // The point is the middle of the child, well away from its border, so the border's width does
    // not matter here.
    EXPECT_EQ(img.pixel(40, 20), qRgb(0, 255, 0)) << "the bordered child";
    EXPECT_EQ(img.pixel(5, 35), qRgb(0, 0, 255)) << "nothing of the hidden child";
    EXPECT_EQ(img.pixel(55, 5), qRgb(0, 0, 255)) << "the window's own drawing";
    // The rectangle is exactly the plain child's place: pixel (0, 0) of this capture is window
    // pixel (10, 10).
    const Picture part = pict_GetShownFromWin(w, {10, 10, 20, 20});
    EXPECT_EQ(pict_Image(part).pixel(0, 0), qRgb(255, 0, 0)) << "a part of the window";
    const Picture drawing = pict_GetFromWin(w, {0, 0, 60, 40});
    EXPECT_EQ(pict_Image(drawing).pixel(15, 15), qRgb(0, 0, 255)) << "the drawing alone";
    for (Picture p : {shown, part, drawing}) pict_Destroy(p);
}

TEST_F(PictureTest, EmptyPictureDrawsNothing) {
    const Window w = top(10, 10);
    const Picture p = pict_Empty();
    pict_Draw(w, p, Pnt{0, 0});
    // The source rectangle asks for 5 x 5 pixels of a picture that has none; the stretched form
    // must accept that and leave the window as it was.
    pict_Draw(w, p, Rct{0, 0, 10, 10}, Rct{0, 0, 5, 5});
    EXPECT_EQ(pict_GetSize(p).width, 0);
    EXPECT_EQ(win_GetPixel(w, {0, 0}), 0xFFFFFFu);
    pict_Destroy(p);
}

// A capture holds only the part of its rectangle inside the window, however far the rectangle
// reaches (to the ends of the int range), keeps the rectangle's size, and drawn back at the
// rectangle's corner, whole or stretched from (0, 0) over it, covers exactly the window part it
// came from (stretched only while the rectangle's size fits in an int).
TEST_F(PictureTest, ACaptureReachingOutOfTheWindowHoldsOnlyTheWindowPartAndGoesBackInPlace) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        Rct r;
        // The size the picture reports, which counts the parts outside the window; `held` is the
        // size of the image really stored.
        PictSize size;
        QSize held;
        Pnt inside, outside;  // a window pixel the capture covers, and one it does not
        bool stretches;
    };
    // In the first case the rectangle is 15 x 15, but only 10 x 10 of it lies in the window. In
    // the last the width, kMax - kMin, does not fit in an int and is reported as kMax, so that
    // case is not stretched.
    const Case cases[] = {
        {{-5, -5, 10, 10}, {15, 15}, {10, 10}, {9, 9}, {10, 10}, true},
        {{15, 5, kMax, 8}, {kMax - 15, 3}, {5, 3}, {17, 7}, {14, 7}, true},
        {{kMin, 12, kMax, kMax}, {kMax, kMax - 12}, {20, 8}, {0, 12}, {0, 11}, false},
    };
    const Window w = top(20, 20);
    for (const Case& c : cases) {
        for (bool stretched : {false, true}) {
            if (stretched && !c.stretches) continue;
            SCOPED_TRACE(testing::Message() << c.r.left << "," << c.r.top << " stretched " << stretched);
            win_SetPen(w, {1, ps_Hollow, 0});
            win_SetBrush(w, {pat_Solid, 0x00FF00});
            draw_Rect(w, {0, 0, 20, 20});
            ASSERT_EQ(win_GetPixel(w, c.inside), 0x00FF00u);
            const Picture p = pict_GetFromWin(w, c.r);
            EXPECT_EQ(pict_GetSize(p).width, c.size.width);
            EXPECT_EQ(pict_GetSize(p).height, c.size.height);
            EXPECT_EQ(pict_Image(p).size(), c.held);
            // The window is painted white again, so green found after the draw can only have come
            // from the capture.
            win_SetBrush(w, {pat_Solid, 0xFFFFFF});
            draw_Rect(w, {0, 0, 20, 20});
            // Source and destination have the same extent, so the stretched form must put the
            // pixels where the plain one does.
            if (stretched) pict_Draw(w, p, c.r, {0, 0, c.size.width, c.size.height});
            else pict_Draw(w, p, Pnt{c.r.left, c.r.top});
            EXPECT_EQ(win_GetPixel(w, c.inside), 0x00FF00u);
            EXPECT_EQ(win_GetPixel(w, c.outside), 0xFFFFFFu);
            pict_Destroy(p);
        }
    }
}

TEST_F(PictureTest, APictureWindowLargerThanTheCoordinateRangeIsRefused) {
    try {
        // The width alone is too large here, the height being 10. A capture this wide reports a
        // limited width instead, but a picture window must fail with kErrInvalidParameter.
        pict_Open({std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max(), 10});
        ADD_FAILURE() << "opened";
    } catch (const pagedb::RunError& e) {
        EXPECT_EQ(e.code(), kErrInvalidParameter);
    }
}

// Tiles drawn in one call land as a pict_Draw at each place, column by column, would: pixels
// of every place, overlapping steps, the clip, a capture held with an offset, another draw mode;
// tiles edge to edge cut by the clip anywhere in a tile, over more rows than a power of two of
// tiles, one pixel wide.
TEST_F(PictureTest, TilesInOneCallAreTheDrawsOfEachPlace) {
    // Each of the 35 pixels gets a colour of its own, so a tile shifted by one row or column shows
    // up in the comparison.
    QImage image(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) image.setPixel(x, y, qRgb(30 * x, 40 * y, 200 - 20 * x));
    const Picture plain = pict_FromImage(image);
    const Picture thin = pict_FromImage(image.copy(2, 0, 1, 5));
    const Window source = top(20, 20);
    win_Clear(source, 0x00FF00u);
    pict_Draw(source, plain, Pnt{0, 0});
    // The picture is 9 x 6 in size but stores only 6 x 4 pixels. Steps of 9 and 6 therefore leave
    // gaps between the stored parts, while steps of 6 and 4 set them edge to edge.
    const Picture offset = pict_GetFromWin(source, {-3, -2, 6, 4});  // holds its part from (3, 2)
    struct Case {
        const char* what;
        Picture picture;
        Pnt first;
        int step_x, step_y;
        long long columns, rows;
        Rct clip;
        int mode;
    };
    // Overlapping steps make the drawing order visible, and with dm_Xor a tile left out or drawn
    // twice changes the result. In the case cut inside tiles, the clip starts 4 columns and 3 rows
    // into the first tile: 1 - (-3) and 2 - (-1).
    const Case cases[] = {
        {"side by side", plain, {2, 3}, 7, 5, 4, 3, {0, 0, 60, 50}, dm_CopyPen},
        {"overlapping", plain, {1, 1}, 4, 3, 5, 6, {0, 0, 60, 50}, dm_CopyPen},
        {"clipped", plain, {-4, -2}, 7, 5, 9, 11, {3, 4, 31, 27}, dm_CopyPen},
        {"held with an offset", offset, {5, 5}, 9, 6, 3, 4, {0, 0, 60, 50}, dm_CopyPen},
        {"xor", plain, {0, 0}, 5, 4, 6, 5, {2, 2, 40, 30}, dm_Xor},
        {"edge to edge, many rows, cut inside tiles", plain, {-3, -1}, 7, 5, 10, 11, {1, 2, 58, 47}, dm_CopyPen},
        {"edge to edge, fewer rows than a tile", plain, {4, 6}, 7, 5, 6, 1, {0, 8, 60, 10}, dm_CopyPen},
        {"edge to edge, held with an offset", offset, {-2, 1}, 6, 4, 11, 13, {0, 3, 55, 50}, dm_CopyPen},
        {"edge to edge, one pixel wide", thin, {9, 2}, 1, 5, 40, 9, {12, 0, 60, 41}, dm_CopyPen},
        {"edge to edge, outside the clip", plain, {30, 30}, 7, 5, 2, 2, {0, 0, 20, 20}, dm_CopyPen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Window tiled = top(60, 50), single = top(60, 50);
        for (Window w : {tiled, single}) win_Clear(w, 0x336699u);
        // Taken before the clip is set and before anything is drawn, this holds the bare ground
        // for the check that the tiles left a mark.
        const Picture blank = pict_GetFromWin(tiled, {0, 0, 60, 50});
        for (Window w : {tiled, single}) win_SetClip(w, c.clip);
        pict_DrawTiles(tiled, c.picture, c.first, c.step_x, c.step_y, c.columns, c.rows, c.mode);
        // The reference draws run down each column before moving right, which settles which tile
        // ends on top where they overlap.
        for (long long x = 0; x < c.columns; ++x)
            for (long long y = 0; y < c.rows; ++y)
                pict_Draw(single, c.picture, Pnt{int(c.first.x + x * c.step_x), int(c.first.y + y * c.step_y)}, c.mode);
        // The clip is widened to the whole window before the captures, so the comparison also
        // covers pixels that a draw may have put outside the case's clip.
        for (Window w : {tiled, single}) win_SetClip(w, {0, 0, 60, 50});
        const Picture a = pict_GetFromWin(tiled, {0, 0, 60, 50}), b = pict_GetFromWin(single, {0, 0, 60, 50});
        EXPECT_EQ(pict_Image(a), pict_Image(b));
        // Two untouched windows would also be equal, so the tiles must have changed something. The
        // exception is the case whose first tile starts at column 30, right of a clip that ends at
        // 20.
        if (c.first.x < c.clip.right) {
            EXPECT_NE(pict_Image(a), pict_Image(blank));
        }
        for (Picture p : {a, blank}) pict_Destroy(p);
        pict_Destroy(b);
    }
    // These pictures are shared by the cases, so they are released only after the loop.
    pict_Destroy(offset);
    pict_Destroy(plain);
    pict_Destroy(thin);
}
