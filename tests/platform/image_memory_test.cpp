// Images made for windows and pictures: laid out as Qt lays out its own, their pixels kept while a
// copy shares them, and their memory given back when the last copy goes.
#include <gtest/gtest.h>

#include <QPainter>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/gui/image_memory.h"

using namespace platform;

namespace {

// The process's mapped memory in pages (the first figure of /proc/self/statm).
long mapped_pages() {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages;
}

// An image whose every pixel tells its place.
QImage numbered(QSize size) {
    QImage image = new_image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) row[x] = 0xFF000000u | QRgb(y * 4096 + x);
    }
    return image;
}

}  // namespace

TEST(ImageMemory, ImagesOfEverySizeAndDepthAreLaidOutAsQtLaysThemOut) {
    struct Case {
        QSize size;
        QImage::Format format;
    };
    const std::vector<Case> cases = {
        {{10, 10}, QImage::Format_RGB32},                  // small: a plain image
        {{512, 512}, QImage::Format_RGB32},                // one megabyte exactly
        {{640, 480}, QImage::Format_RGB32},                // a page
        {{1025, 769}, QImage::Format_ARGB32_Premultiplied}, // more than one huge page
        {{1501, 1000}, QImage::Format_Indexed8},           // rows padded to whole words
        {{1003, 700}, QImage::Format_RGB16},
        {{3000, 3000}, QImage::Format_Mono},               // one bit a pixel
        {{0, 0}, QImage::Format_RGB32},
        {{-4, 10}, QImage::Format_RGB32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height() << " format " << c.format);
        const QImage plain(c.size, c.format);
        QImage image = new_image(c.size, c.format);
        EXPECT_EQ(image.isNull(), plain.isNull());
        if (plain.isNull()) continue;
        EXPECT_EQ(image.size(), c.size);
        EXPECT_EQ(image.format(), c.format);
        EXPECT_EQ(image.bytesPerLine(), plain.bytesPerLine());
        // Every byte of every row can be written and read back.
        for (int y = 0; y < image.height(); ++y) std::memset(image.scanLine(y), y & 0xFF, std::size_t(image.bytesPerLine()));
        for (int y : {0, image.height() / 2, image.height() - 1}) {
            EXPECT_EQ(image.constScanLine(y)[0], y & 0xFF);
            EXPECT_EQ(image.constScanLine(y)[image.bytesPerLine() - 1], y & 0xFF);
        }
    }
}

TEST(ImageMemory, CopiesKeepTheirPixelsWhateverBecomesOfTheOthers) {
    const QSize size(800, 600);
    QImage original = numbered(size);
    QImage shared = original;
    QImage written = original;
    written.setPixel(5, 5, qRgb(1, 2, 3));  // this copy takes pixels of its own
    {
        QPainter p(&original);
        p.fillRect(QRect(0, 0, 10, 10), Qt::red);
    }
    EXPECT_EQ(original.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(written.pixel(5, 5), qRgb(1, 2, 3));
    EXPECT_EQ(shared.pixel(5, 5), 0xFF000000u | QRgb(5 * 4096 + 5));
    original = QImage();
    written = QImage();
    // The last copy still reads every row after the others went.
    EXPECT_EQ(shared.pixel(799, 599), 0xFF000000u | QRgb(599 * 4096 + 799));
    EXPECT_EQ(shared.pixel(5, 5), 0xFF000000u | QRgb(5 * 4096 + 5));
}

TEST(ImageMemory, TheMemoryOfImagesThatWentIsGivenBack) {
    for (int i = 0; i < 3; ++i) numbered({800, 600});  // whatever the first images settle
    const long before = mapped_pages();
    for (int i = 0; i < 60; ++i) {
        QImage image = numbered({1024, 768});
        QImage part = copy_part(image, QRect(0, 0, 1000, 700));
        ASSERT_EQ(part.pixel(999, 699), image.pixel(999, 699));
    }
    // Kept, the images above would hold some 480 MB; given back, nothing stays.
    EXPECT_LT(mapped_pages() - before, 16 * 256) << "pages mapped since the first images";
}

TEST(ImageMemory, APartIsCopiedAsQtCopiesIt) {
    QImage large = numbered({900, 700});
    large.setDotsPerMeterX(2000);
    large.setDotsPerMeterY(4000);
    QImage small(20, 10, QImage::Format_ARGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) small.setPixel(x, y, qRgba(x * 10, y * 20, 7, 128));
    const QImage indexed = large.convertToFormat(QImage::Format_Indexed8);
    struct Case {
        const char* what;
        const QImage& image;
        QRect area;
    };
    const std::vector<Case> cases = {
        {"whole", large, large.rect()},
        {"inner", large, QRect(17, 33, 640, 480)},
        {"last row", large, QRect(0, 699, 900, 1)},
        {"one pixel", large, QRect(899, 0, 1, 1)},
        {"over the edge", large, QRect(800, 600, 200, 200)},
        {"outside", large, QRect(1000, 0, 10, 10)},
        {"empty", large, QRect(5, 5, 0, 3)},
        {"small with alpha", small, QRect(3, 2, 10, 5)},
        {"eight bits", indexed, QRect(10, 10, 300, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage part = copy_part(c.image, c.area);
        const QImage want = c.image.copy(c.area);
        EXPECT_EQ(part.format(), want.format());
        EXPECT_EQ(part, want);
        EXPECT_EQ(part.dotsPerMeterX(), want.dotsPerMeterX());
        EXPECT_EQ(part.dotsPerMeterY(), want.dotsPerMeterY());
    }
}
