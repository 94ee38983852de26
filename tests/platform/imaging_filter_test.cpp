// The nine picture filters, each on a small picture with the amounts the program passes.
#include <QColor>
#include <functional>

#include "imaging_fixture.h"
#include "platform/imaging/filters.h"

using namespace platform;

namespace {

// A 6 x 6 picture: a dark muted left half, a light muted right half, and one orange speck.
QImage fixture() {
    // The speck at (1, 1) stands well inside the dark half, so filters that look at neighbours
    // have a flat area to compare it with, and (4, 4) has only light pixels around it.
    QImage image(6, 6, QImage::Format_RGB32);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) image.setPixel(x, y, x < 3 ? qRgb(60, 50, 40) : qRgb(200, 180, 170));
    image.setPixel(1, 1, qRgb(250, 120, 0));
    return image;
}

int grey(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)); }
int saturation(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)).hslSaturation(); }
int hue(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)).hslHue(); }

}  // namespace

TEST_F(ImagingTest, EachFilterChangesThePictureItsOwnWay) {
    const QImage in = fixture();
    struct Case {
        const char* name;
        std::function<void(BitmapHandle&)> filter;
        std::function<void(const QImage& out)> check;
    };
    // Each filter works in place on its own bitmap; its check gets the result and compares it with
    // `in`, which the lambdas hold by reference.
    const std::vector<Case> cases{
        {"inverti", [](BitmapHandle& b) { L_InvertBitmap(b); },
         [&](const QImage& out) {
             // 255 minus each channel of (60, 50, 40). Inverting a second time must give back the
             // input exactly.
             EXPECT_EQ(out.pixel(0, 0), qRgb(195, 205, 215));
             BitmapHandle twice = bitmap_of(out);
             L_InvertBitmap(twice);
             EXPECT_EQ(bitmap_image(twice), in);
         }},
        {"intensità", [](BitmapHandle& b) { L_ChangeBitmapIntensity(b, 350); },
         [&](const QImage& out) {
             // The amount is in thousandths of the full range: 350 * 255 / 1000 = 89 is added to
             // each channel, so 60 becomes 149. In the light half 200 + 89 passes 255 and must
             // stop there, not wrap round.
             EXPECT_EQ(out.pixel(0, 0), qRgb(149, 139, 129));
             EXPECT_EQ(qRed(out.pixel(4, 4)), 255);
         }},
        {"contrasto", [](BitmapHandle& b) { L_ChangeBitmapContrast(b, 250); },
         [&](const QImage& out) {
             EXPECT_LT(grey(out, 0, 0), grey(in, 0, 0));
             EXPECT_GT(grey(out, 4, 4), grey(in, 4, 4));
         }},
        {"saturazione", [](BitmapHandle& b) { L_ChangeBitmapSaturation(b, 2); },
         [&](const QImage& out) {
             // Saturation must grow by more than half while lightness stays, give or take 2 for
             // rounding to whole channel values.
             EXPECT_GT(saturation(out, 0, 0), saturation(in, 0, 0) * 3 / 2);
             EXPECT_NEAR(QColor(out.pixel(0, 0)).lightness(), QColor(in.pixel(0, 0)).lightness(), 2);
         }},
        {"hue", [](BitmapHandle& b) { L_ChangeBitmapHue(b, 180); },
         [&](const QImage& out) {
             // The speck is used because its strong colour gives a steady hue, about 29 degrees;
             // half a turn brings it to about 209, a blue. The modulo keeps the expected angle
             // below 360.
             EXPECT_NEAR(hue(out, 1, 1), (hue(in, 1, 1) + 180) % 360, 2);
             EXPECT_GT(qBlue(out.pixel(1, 1)), qRed(out.pixel(1, 1)));
         }},
        {"emboss", [](BitmapHandle& b) { L_EmbossBitmap(b, 0, 500); },
         [&](const QImage& out) {
             // The speck's grey is 145 and its surroundings' 51, a difference of 94: added to or
             // taken from the middle value 128 it gives 222 and 34, within the two bounds below.
             EXPECT_EQ(out.pixel(4, 4), qRgb(128, 128, 128));       // flat: mid-grey
             EXPECT_GT(grey(out, 1, 1), 200);                         // brighter than above it
             EXPECT_LT(grey(out, 1, 2), 60);                          // darker than the speck above
         }},
        {"noise", [](BitmapHandle& b) { L_AddBitmapNoise(b, 250, 0); },
         [&](const QImage& out) {
             int moved = 0;
             for (int y = 0; y < 6; ++y)
                 for (int x = 0; x < 6; ++x) {
                     // Adds one for each changed pixel; more than 30 of the 36 must differ, which
                     // leaves room for a few whose noise comes out as nothing.
                     moved += out.pixel(x, y) != in.pixel(x, y);
                     EXPECT_LE(std::abs(qGreen(out.pixel(x, y)) - qGreen(in.pixel(x, y))), 64);
                 }
             EXPECT_GT(moved, 30);
             // The same input and amounts must give the same noise again, so the result cannot
             // depend on earlier calls.
             BitmapHandle again = bitmap_of(in);
             L_AddBitmapNoise(again, 250, 0);
             EXPECT_EQ(bitmap_image(again), out);
         }},
        {"mosaico", [](BitmapHandle& b) { L_MosaicBitmap(b, 2); },
         [&](const QImage& out) {
             EXPECT_EQ(out.pixel(0, 0), out.pixel(1, 1));
             // The block of 2 x 2 holds the speck and three dark pixels, so its mean is (107, 67,
             // 30) in whole numbers. The block starting at x = 2 straddles the edge between the
             // halves and must still come out in one colour.
             EXPECT_EQ(out.pixel(0, 0), qRgb((250 + 3 * 60) / 4, (120 + 3 * 50) / 4, (3 * 40) / 4));
             EXPECT_EQ(out.pixel(2, 0), out.pixel(3, 1));
             EXPECT_EQ(out.pixel(4, 4), qRgb(200, 180, 170));
         }},
        {"olio", [](BitmapHandle& b) { L_OilifyBitmap(b, 2); },
         [&](const QImage& out) {
             EXPECT_EQ(out.pixel(1, 1), qRgb(60, 50, 40));  // the speck is painted over
             EXPECT_EQ(out.pixel(5, 5), qRgb(200, 180, 170));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bitmap for each case, so that no filter sees the result of the one before.
        BitmapHandle b = bitmap_of(in);
        c.filter(b);
        c.check(bitmap_image(b));
    }
}

// A handle that never got an image has no pixels to work on; the calls must return without giving
// it any.
TEST_F(ImagingTest, FiltersLeaveAnEmptyBitmapAlone) {
    BitmapHandle empty;
    L_InvertBitmap(empty);
    L_EmbossBitmap(empty, 0, 500);
    L_AddBitmapNoise(empty, 250, 0);
    L_MosaicBitmap(empty, 2);
    L_OilifyBitmap(empty, 2);
    EXPECT_FALSE(empty.allocated());
}
