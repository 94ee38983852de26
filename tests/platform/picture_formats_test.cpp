// Picture files of every offered format: read by the decoder chosen for them, the general
// decoder kept to its coders and bounds, and the formats that nothing reads named in a note.
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "gui_fixture.h"
#include "picture_formats_fixture.h"
#include "platform/imaging/decoder_client.h"
#include "platform/imaging/picture_file.h"

using namespace platform;
using namespace picture_formats_test;

namespace {

class PictureFormatsTest : public GuiTest {
protected:
    QString write(const Written& w, QRgb colour) {
        const QString path = dir.filePath(w.file);
        EXPECT_TRUE(write_picture(w, path, colour)) << w.file;
        return path;
    }
    static QByteArray bytes_of(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

TEST_F(PictureFormatsTest, EveryOfferedFormatThatADecoderReadsIsReadWithItsColours) {
    const QRgb colour = qRgb(40, 160, 220);
    for (const Written& w : readable_formats()) {
        SCOPED_TRACE(w.file);
        const QImage image = read_picture_file(write(w, colour));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QByteArray(w.file) == "a.pcd" ? QSize(768, 512) : QSize(20, 20));
        const QRgb centre = image.pixel(image.width() / 2, image.height() / 2);
        EXPECT_TRUE(near(centre, colour, w.lossy ? 40 : 0)) << std::hex << centre;
        EXPECT_EQ(qAlpha(centre), 255);
    }
    EXPECT_TRUE(modals->log().empty());
}

// The dark pixels of `image` inside the white box of text_metafile.
int dark_in_text_box(const QImage& image) {
    int dark = 0;
    for (int y = kTextBoxTop; y < kTextBoxBottom; ++y)
        for (int x = kTextBoxLeft; x < kTextBoxRight; ++x) dark += qGray(image.pixel(x, y)) < 96;
    return dark;
}

// A metafile's text is drawn by the worker with the machine's fonts, which it reads once
// confined: the letters' dark pixels lie in the white box where ImageMagick's own `convert` draws
// them from the same file.
TEST_F(PictureFormatsTest, AMetafilesTextIsDrawnAsConvertDrawsIt) {
    const QRgb ground = qRgb(40, 160, 220);
    const QString path = dir.filePath("testo.wmf"), drawn = dir.filePath("convert.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text_metafile(ground));
    file.close();
    ASSERT_EQ(QProcess::execute("convert", {path, "PNG24:" + drawn}), 0);
    const QImage expected(drawn);
    ASSERT_EQ(expected.size(), QSize(200, 100));
    ASSERT_GT(dark_in_text_box(expected), 300) << "convert draws no text here: the fixture is not as meant";
    const QImage read = read_picture_file(path);
    ASSERT_EQ(read.size(), expected.size());
    EXPECT_EQ(read.pixel(2, 2), expected.pixel(2, 2));
    int differing = 0;
    for (int y = 0; y < read.height(); ++y)
        for (int x = 0; x < read.width(); ++x) differing += !near(read.pixel(x, y), expected.pixel(x, y), 1);
    EXPECT_EQ(dark_in_text_box(read), dark_in_text_box(expected));
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(modals->log().empty());
}

// An offered format that no decoder reads is named once in a note, whichever file brings it; a
// file holding a picture of a readable format is read whatever its name says.
TEST_F(PictureFormatsTest, AFormatThatNothingReadsIsNamedOnceInANote) {
    struct Case {
        const char* file;
        QByteArray bytes;
        const char* note;  // the format the note names; nullptr: read, no note
    };
    QImage png(4, 4, QImage::Format_RGB32);
    png.fill(Qt::red);
    ASSERT_TRUE(png.save(dir.filePath("png.emf"), "PNG"));
    const Case cases[] = {
        {"a.emf", QByteArray("\1\0\0\0", 4) + QByteArray(80, '\0'), "EMF"},
        {"b.emf", QByteArray("\1\0\0\0", 4) + QByteArray(80, '\0'), nullptr},  // EMF told already
        {"a.eps", "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\n", "EPS"},
        {"a.fpx", QByteArray(64, '\xD0'), "FPX"},
        {"a.mpt", QByteArray(64, '\1'), "MPT"},
        {"a.cmp", QByteArray(64, '\2'), "CMP"},
        {"paint.pic", QByteArray("\x34\x12", 2) + QByteArray(600, '\0'), "PIC"},
        {"png.emf", bytes_of(dir.filePath("png.emf")), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = dir.filePath(c.file);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        const std::size_t before = modals->log().size();
        if (c.note) modals->push(answer_button(0));
        EXPECT_EQ(read_picture_file(path).isNull(), QByteArray(c.file) != "png.emf");
        flush_events();
        ASSERT_EQ(modals->log().size(), before + (c.note ? 1 : 0));
        if (c.note) {
            EXPECT_EQ(modals->log().back().text, "Le immagini in formato " + std::string(c.note) +
                                                     " non si possono mostrare su questo computer: il file " +
                                                     path.toStdString() + " non viene mostrato.");
        }
    }
}

// The general decoder reads with the coder it is given and no other, keeps none of the coders that
// start programs or read other files, and refuses a picture larger than the layer's bound before
// reading its pixels.
TEST_F(PictureFormatsTest, TheGeneralDecoderReadsOnlyByTheNamedCoderWithinTheBounds) {
    ASSERT_GT(decoder_limits().pixels, 0);
    const QRgb colour = qRgb(200, 30, 90);
    const QByteArray pcx = bytes_of(write(format_named("a.pcx"), colour));
    const QByteArray jpeg = bytes_of(write(format_named("a.jpg"), colour));
    // A PCX header of 60000 x 60000 pixels, 8 bits in one plane, and a few bytes of pixels.
    QByteArray huge = pcx.left(128);
    huge[8] = huge[10] = char(0x5F), huge[9] = huge[11] = char(0xEA);  // the last column and row: 59999
    huge[66] = char(0x60), huge[67] = char(0xEA);                       // bytes per line
    huge += QByteArray(256, '\x11');
    // A WordPerfect graphic whose bitmap claims 16392 x 63237 pixels and holds 20 x 20.
    QByteArray huge_wpg = wordperfect_graphic(20, 20, colour);
    const qsizetype size_at = huge_wpg.indexOf(QByteArray("\x14\0\x14\0\x08\0", 6));
    ASSERT_GT(size_at, 0);
    huge_wpg.replace(size_at, 4, QByteArray("\x08\x40\x05\xF7", 4));
    struct Case {
        const char* name;
        const QByteArray* bytes;
        const char* coder;
        bool read;
    };
    const Case cases[] = {
        {"PCX by its coder", &pcx, "PCX", true},
        {"JPEG bytes by the PCX coder", &jpeg, "PCX", false},
        {"PCX bytes by the PostScript coder", &pcx, "PS", false},
        {"by the EPS coder", &pcx, "EPS", false},
        {"by the scripting coder", &pcx, "MSL", false},
        {"by the SVG coder", &pcx, "SVG", false},
        {"by the URL coder", &pcx, "HTTP", false},
        {"a picture beyond the bound", &huge, "PCX", false},
        {"a picture claiming more than it holds, beyond the bound", &huge_wpg, "WPG", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = decode_in_worker(*c.bytes, c.coder, kPictureSeconds);
        EXPECT_EQ(!image.isNull(), c.read);
        if (c.read) {
            EXPECT_EQ(image.pixel(10, 10), colour);
        }
    }
}

// A BMP file of 24-bit pixels, uncompressed, with the Windows 3 header, `width` by `height`
// (negative: rows top down) pixels of changing colours, `dpm` dots a metre, its last `cut` bytes
// left out; `bits` other than 24 makes a file of another kind.
QByteArray bmp_file(int width, int height, int dpm, int cut, int bits = 24) {
    const int row = (width * bits / 8 + 3) / 4 * 4, rows = std::abs(height);
    QByteArray bytes(54 + row * rows, '\0');
    const auto put = [&bytes](int at, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes[at + i] = char(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, std::uint32_t(bytes.size()), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, std::uint32_t(width), 4);
    put(22, std::uint32_t(height), 4);
    put(26, 1, 2);
    put(28, std::uint32_t(bits), 2);
    put(38, std::uint32_t(dpm), 4);
    put(42, std::uint32_t(dpm), 4);
    for (int i = 54; i < bytes.size(); ++i) bytes[i] = char(i * 37 + i / 7);
    return bytes.left(bytes.size() - cut);
}

// Plain BMP files, as the program's own small pictures are, give the picture Qt's reader gives,
// whichever way their rows run and however they are padded; so does a file of another kind, or
// one that ends too soon.
TEST_F(PictureFormatsTest, PlainBmpFilesGiveThePictureOfQtsReader) {
    struct Case {
        int width, height, dpm, cut, bits;
    };
    for (const Case c : {Case{20, 20, 3780, 0, 24}, Case{5, 3, 0, 0, 24}, Case{7, -4, 2835, 0, 24},
                         Case{1, 1, 3780, 0, 24}, Case{6, 5, 3780, 9, 24}, Case{4, 4, 3780, 0, 32}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " cut " + std::to_string(c.cut));
        QByteArray bytes = bmp_file(c.width, c.height, c.dpm, c.cut, c.bits);
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        const QImage expected = QImageReader(&buffer, "bmp").read();
        const QImage read = decode_picture(bytes, "bmp");
        EXPECT_EQ(read.format(), expected.format());
        EXPECT_EQ(read, expected);
        EXPECT_EQ(read.dotsPerMeterX(), expected.dotsPerMeterX());
        EXPECT_EQ(read.dotsPerMeterY(), expected.dotsPerMeterY());
        if (c.cut == 0 && c.bits == 24) {
            EXPECT_FALSE(read.isNull());
        }
    }
}

}  // namespace
