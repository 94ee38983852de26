// Loading picture files into bitmaps, the decoded-picture cache, and bitmaps as pictures.
#include <QBuffer>
#include <QDateTime>
#include <QFile>

#include "imaging_fixture.h"
#include "platform/gui/picture.h"
#include "platform/host/files.h"
#include "platform/host/host_lookup.h"
#include "platform/imaging/bitmap.h"
#include "platform/imaging/picture_cache.h"
#include "platform/imaging/picture_file.h"

using namespace platform;

namespace {

// A 3 x 2 image whose pixels all differ.
QImage sample() {
    QImage image(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) image.setPixel(x, y, qRgb(40 * x, 100 * y, 200));
    return image;
}

}  // namespace

TEST_F(ImagingTest, FailedLoadsRaiseFileErrorsAndKeepTheBitmap) {
    QFile junk(dir.filePath("junk.bmp"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture at all");
    junk.close();
    struct Case {
        const char* name;
        int code;
    };
    for (const Case& c : {Case{"C:\\missing.bmp", pagedb::kErrFileNotFound}, Case{"C:\\JUNK.BMP", pagedb::kErrReadFault},
                          Case{"C:\\", pagedb::kErrFileNotFound}}) {
        SCOPED_TRACE(c.name);
        BitmapHandle b = bitmap_of(filled(2, 2, 0x123456));
        EXPECT_EQ(error_code([&] { L_LoadBitmap(c.name, b, 24, 4); }), c.code);
        EXPECT_EQ(b.width(), 2);
        FileInfo info;
        EXPECT_EQ(error_code([&] { L_FileInfo(c.name, info, 0); }), c.code);
    }
}

TEST_F(ImagingTest, APictureIsTheFileTheLookUpFindsWhateverItsSpelling) {
    // Two files whose names differ by case alone: a name spelt as one of them loads that one, any
    // other spelling the first of them in byte order.
    save(filled(2, 2, 0xFF0000), "Due.bmp");
    save(filled(3, 3, 0x00FF00), "due.bmp");
    const struct {
        const char* name;
        int width;
    } cases[] = {{"C:\\Due.bmp", 2}, {"C:\\due.bmp", 3}, {"C:\\DUE.BMP", 2}, {"C:\\.\\due.bmp", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapHandle b;
        L_LoadBitmap(c.name, b, 24, 4);
        EXPECT_EQ(b.width(), c.width);
        FileInfo info;
        L_FileInfo(c.name, info, 0);
        EXPECT_EQ(info.Width, c.width);
    }
}

TEST_F(ImagingTest, LoadsEachFormatByItsWindowsNameAt24Bits) {
    for (const char* file : {"a.bmp", "a.png"}) {
        SCOPED_TRACE(file);
        const std::string name = save(sample(), file);
        FileInfo info;
        L_FileInfo(QString::fromStdString(name).toUpper().toStdString(), info, 0);
        EXPECT_EQ(info.Width, 3);
        EXPECT_EQ(info.Height, 2);
        BitmapHandle b;
        L_LoadBitmap(name, b, 24, 4);
        EXPECT_EQ(bitmap_image(b), sample());
        L_FreeBitmap(b);
        EXPECT_FALSE(b.allocated());
    }
    BitmapHandle jpeg;
    L_LoadBitmap(save(filled(8, 8, 0xFF0000), "a.jpg"), jpeg, 24, 4);
    EXPECT_GT(qRed(bitmap_image(jpeg).pixel(4, 4)), 200);
}

TEST_F(ImagingTest, APictureFileIsReadByItsContentWhateverItsName) {
    struct Case {
        const char* file;
        const char* format;
    };
    for (const Case& c : {Case{"png_bytes.bmp", "PNG"}, Case{"bmp_bytes.jpg", "BMP"}, Case{"jpeg_bytes.png", "JPEG"},
                          Case{"bmp_bytes", "BMP"}}) {
        SCOPED_TRACE(c.file);
        const QString path = dir.filePath(c.file);
        ASSERT_TRUE(filled(8, 8, 0x0000FF).save(path, c.format));
        const QImage read = read_picture_file(path);
        ASSERT_EQ(read.size(), QSize(8, 8));
        EXPECT_GT(qBlue(read.pixel(4, 4)), 200);
    }
    EXPECT_TRUE(read_picture_file(dir.filePath("missing.bmp")).isNull());
}

TEST_F(ImagingTest, TransparentPartsOfAFileLoadWhite) {
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    image.setPixel(1, 0, qRgba(0, 0, 255, 255));
    BitmapHandle b;
    L_LoadBitmap(save(image, "alpha.png"), b, 24, 4);
    EXPECT_EQ(bitmap_image(b).pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(bitmap_image(b).pixel(1, 0), qRgb(0, 0, 255));
}

TEST_F(ImagingTest, BitmapsAndPicturesConvertBothWays) {
    const BitmapHandle b = bitmap_of(sample());
    const Picture p = bitmap_ToPicture(b);
    EXPECT_EQ(pict_Image(p).convertToFormat(QImage::Format_RGB32), sample());
    BitmapHandle back;
    bitmap_FromPicture(p, back);
    EXPECT_EQ(bitmap_image(back), sample());
    pict_Destroy(p);
    EXPECT_NE(error_code([&] { bitmap_FromPicture(p, back); }), 0);
}

class PictureCacheTest : public ImagingTest {
protected:
    void TearDown() override {
        picture_cache_SetLimit(std::int64_t(64) << 20);
        ImagingTest::TearDown();
    }

    qint64 key_of(const std::string& name) {
        BitmapHandle b;
        L_LoadBitmap(name, b, 24, 4);
        return bitmap_image(b).cacheKey();
    }

    void set_modified(const QString& file, const QDateTime& when) {
        QFile f(dir.filePath(file));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    }
};

TEST_F(PictureCacheTest, DecodesAgainOnlyWhenTheFileChanges) {
    const std::string name = save(filled(4, 4, 0x00FF00), "c.bmp");
    const QDateTime when = QDateTime::currentDateTime().addSecs(-60);
    set_modified("c.bmp", when);
    const qint64 first = key_of(name);
    FileInfo info;
    L_FileInfo(name, info, 0);
    EXPECT_EQ(key_of(name), first);

    save(filled(4, 4, 0x0000FF), "c.bmp");
    set_modified("c.bmp", when.addSecs(1));
    BitmapHandle b;
    L_LoadBitmap(name, b, 24, 4);
    EXPECT_NE(bitmap_image(b).cacheKey(), first);
    EXPECT_EQ(bitmap_image(b).pixel(0, 0), qRgb(0, 0, 255));

    // Filtering a loaded bitmap changes that bitmap only, never the cached picture.
    bitmap_image(b).fill(Qt::black);
    BitmapHandle again;
    L_LoadBitmap(name, again, 24, 4);
    EXPECT_EQ(bitmap_image(again).pixel(0, 0), qRgb(0, 0, 255));
}

TEST_F(PictureCacheTest, KeepsNoMoreBytesThanItsLimit) {
    const std::string a = save(filled(16, 16, 0xFF0000), "a.bmp");
    const std::string b = save(filled(16, 16, 0x00FF00), "b.bmp");
    picture_cache_SetLimit(16 * 16 * 4);  // room for one picture
    const qint64 first_a = key_of(a);
    EXPECT_EQ(key_of(a), first_a);
    key_of(b);
    EXPECT_NE(key_of(a), first_a);  // pushed out by b, decoded again
    picture_cache_SetLimit(0);
    const qint64 uncached = key_of(b);
    EXPECT_NE(key_of(b), uncached);
}

// A picture larger than the bound is decoded once in a page build however often the build uses
// it, and dropped when the build ends; the pictures within the bound stay.
TEST_F(PictureCacheTest, APictureOverTheBoundIsDecodedOncePerBuild) {
    const std::string big = save(filled(32, 32, 0xFF0000), "grande.bmp");
    const std::string small = save(filled(4, 4, 0x00FF00), "piccola.bmp");
    picture_cache_SetLimit(16 * 16 * 4);
    key_of(small);
    const std::int64_t before = picture_cache_Decodes();
    {
        const PictureBuild build;
        FileInfo info;
        L_FileInfo(big, info, 0);
        const qint64 first = key_of(big);
        EXPECT_EQ(key_of(big), first);
        key_of(small);
        EXPECT_EQ(key_of(big), first);
        EXPECT_EQ(picture_cache_Decodes(), before + 1) << "background, stretched and plain uses: one decode";
    }
    key_of(small);
    EXPECT_EQ(picture_cache_Decodes(), before + 1) << "the picture within the bound stays";
    key_of(big);
    EXPECT_EQ(picture_cache_Decodes(), before + 2) << "the one over the bound went with its build";
}

// A page build asks the host once for the status of each picture it names. A picture the program
// writes again or deletes meanwhile is still seen as it is now: the new one, or none. The new file
// is longer than the old, so that the cache tells them apart whatever their modification times
// (written within the same tick of the file system's clock, they can be equal).
TEST_F(PictureCacheTest, InABuildAPictureTheProgramWritesOrDeletesIsSeenAsItIsNow) {
    const std::string name = save(filled(4, 4, 0x00FF00), "c.bmp");
    const PictureBuild build;
    const FolderListings listings;
    ASSERT_TRUE(file_exists(name));
    EXPECT_EQ(key_of(name), key_of(name));

    QByteArray bytes;
    QBuffer out(&bytes);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && filled(8, 4, 0x0000FF).save(&out, "BMP"));
    write_bytes(name, bytes.toStdString());
    ASSERT_TRUE(file_exists(name));
    BitmapHandle b;
    L_LoadBitmap(name, b, 24, 4);
    EXPECT_EQ(bitmap_image(b), filled(8, 4, 0x0000FF));

    delete_file(name);
    EXPECT_FALSE(file_exists(name));
    EXPECT_EQ(error_code([&] { L_LoadBitmap(name, b, 24, 4); }), 2);
}
