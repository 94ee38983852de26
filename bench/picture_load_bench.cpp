// Reading a picture file of 640 x 480 in each of the formats the programs have always read (BMP,
// GIF, JPEG, PNG) through the layer's one reading routine, against Qt's QImageReader reading the
// same file by itself, as pictures were read before the routine chose decoders: the formats of
// old must not pay for the general decoder. Both arms read the same files, from the page cache,
// in turn within each iteration: two pictures that differ, each arm reading them in turn, so that
// a routine that gave a picture it read before, without reading the file, would give the other
// one; each iteration checks that the routine's picture is Qt's of the same file, pixel for pixel.
// With PELAGRIN_BENCH_EMPTY=1 the routine reads empty files instead, and the check fails.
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

// A picture with smooth shades and sharp edges, as photographs and clip art have; the two
// variants differ in the squares' phase.
QImage picture(int variant) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, qRgb(x * 255 / kWidth, y * 255 / kHeight, (x / 40 + y / 40 + variant) % 2 ? 220 : 40));
    return image;
}

// The file of the picture's variant: variant 1 has "2" before its extension.
QString variant_name(const char* file, int variant) {
    QString name = QString::fromLatin1(file);
    if (variant) name.insert(name.lastIndexOf('.'), '2');
    return name;
}

class Pictures {
public:
    Pictures() {
        for (int variant : {0, 1}) {
            const QImage image = picture(variant);
            for (const Written& w : kWritten) {
                const QString path = dir_.filePath(variant_name(w.file, variant));
                if (w.writer) {
                    image.save(path, w.writer);
                } else {
                    image.save(path + ".png", "PNG");
                    QProcess::execute("convert", {path + ".png", "GIF:" + path});
                }
                QFile(dir_.filePath("vuota_" + variant_name(w.file, variant))).open(QIODevice::WriteOnly);
            }
        }
    }
    QString path(Format f, int variant) const { return dir_.filePath(variant_name(kWritten[f].file, variant)); }
    QString empty(Format f, int variant) const { return dir_.filePath("vuota_" + variant_name(kWritten[f].file, variant)); }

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
    const bool empty = bench::empty_input();
    const QString measured[2] = {empty ? pictures.empty(format, 0) : pictures.path(format, 0),
                                 empty ? pictures.empty(format, 1) : pictures.path(format, 1)};
    const QString baseline[2] = {pictures.path(format, 0), pictures.path(format, 1)};
    const QImage expected[2] = {qt_reads(baseline[0]), qt_reads(baseline[1])};
    if (expected[0].size() != QSize(kWidth, kHeight) || expected[1].size() != QSize(kWidth, kHeight))
        return bench::fail(state, "Qt does not read the written pictures");
    if (expected[0] == expected[1]) return bench::fail(state, "the two pictures are alike");
    platform::read_picture_file(measured[0]);  // the first read of each arm (plugins loading) is not timed
    QImage read, baseline_read;
    int arm_turn = 0, baseline_turn = 0;
    bool same = true;
    bench::arm_against_baseline(
        state, "qt_reader",
        [&] {
            const int variant = arm_turn++ % 2;
            const double s = bench::seconds_of([&] { read = platform::read_picture_file(measured[variant]); });
            same = same && read == expected[variant];
            return s;
        },
        [&] {
            const int variant = baseline_turn++ % 2;
            const double s = bench::seconds_of([&] { baseline_read = qt_reads(baseline[variant]); });
            same = same && baseline_read.size() == QSize(kWidth, kHeight);
            return s;
        });
    if (!same) bench::fail(state, "the routine's picture is not the one Qt reads");
}

}  // namespace

BENCHMARK(BM_PictureLoadAgainstQtReader)->ArgName("bmp_gif_jpeg_png")->DenseRange(kBmp, kPng)->Unit(benchmark::kMicrosecond);

PELAGRIN_OFFSCREEN_BENCHMARK_MAIN();
