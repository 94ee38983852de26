// Reading a picture file of 640 x 480 in each of the formats the programs have always read (BMP,
// GIF, JPEG, PNG) through the layer's one reading routine, against Qt's QImageReader reading the
// same file by itself, as pictures were read before the routine chose decoders: the formats of
// old must not pay for the general decoder. Both arms read the same file, from the page cache,
// in turn within each iteration; each iteration checks that the routine's picture is Qt's, pixel
// for pixel. With PELAGRIN_BENCH_EMPTY=1 the routine reads an empty file instead, and the check
// fails.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include "bench/offscreen_main.h"
#include "bench/paired.h"
#include "platform/imaging/picture_file.h"

namespace {

enum Format { kBmp, kGif, kJpeg, kPng };

struct Written {
    const char* file;
    const char* writer;  // Qt's writer; GIF, which Qt does not write, is written by ImageMagick's convert
};

constexpr Written kWritten[] = {{"foto.bmp", "BMP"}, {"foto.gif", nullptr}, {"foto.jpg", "JPEG"}, {"foto.png", "PNG"}};

constexpr int kWidth = 640, kHeight = 480;

// A picture with smooth shades and sharp edges, as photographs and clip art have.
QImage picture() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, qRgb(x * 255 / kWidth, y * 255 / kHeight, (x / 40 + y / 40) % 2 ? 220 : 40));
    return image;
}

class Pictures {
public:
    Pictures() {
        const QImage image = picture();
        for (const Written& w : kWritten) {
            const QString path = dir_.filePath(w.file);
            if (w.writer) {
                image.save(path, w.writer);
            } else {
                image.save(path + ".png", "PNG");
                QProcess::execute("convert", {path + ".png", "GIF:" + path});
            }
            QFile(dir_.filePath(QString("vuota_") + w.file)).open(QIODevice::WriteOnly);
        }
    }
    QString path(Format f) const { return dir_.filePath(kWritten[f].file); }
    QString empty(Format f) const { return dir_.filePath(QString("vuota_") + kWritten[f].file); }

private:
    QTemporaryDir dir_;
};

// Qt's reading of a file by itself: the format found from the file.
QImage qt_reads(const QString& path) {
    QImageReader reader(path);
    return reader.read();
}

void BM_PictureLoadAgainstQtReader(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "picture_load_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    static const Pictures pictures;
    const auto format = Format(state.range(0));
    const QString measured = bench::empty_input() ? pictures.empty(format) : pictures.path(format);
    const QString baseline = pictures.path(format);
    QImage read, expected = qt_reads(baseline);
    if (expected.size() != QSize(kWidth, kHeight)) return bench::fail(state, "Qt does not read the written picture");
    platform::read_picture_file(measured);  // the first read of each arm (plugins loading) is not timed
    bool same = true;
    bench::arm_against_baseline(
        state, "qt_reader",
        [&] {
            const double s = bench::seconds_of([&] { read = platform::read_picture_file(measured); });
            same = same && read == expected;
            return s;
        },
        [&] {
            const double s = bench::seconds_of([&] { expected = qt_reads(baseline); });
            same = same && expected.size() == QSize(kWidth, kHeight);
            return s;
        });
    if (!same) bench::fail(state, "the routine's picture is not the one Qt reads");
}

}  // namespace

BENCHMARK(BM_PictureLoadAgainstQtReader)->ArgName("bmp_gif_jpeg_png")->DenseRange(kBmp, kPng)->Unit(benchmark::kMicrosecond);

PELAGRIN_OFFSCREEN_BENCHMARK_MAIN();
