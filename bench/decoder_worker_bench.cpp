// The general decoder's worker against the decoder read in the program's own process, as pictures
// were read before the worker: a picture of 640 x 480 in PCX, TGA, Sun raster and PSD read through
// the worker (request, decoding, reply) against the same bytes decoded in-process into a picture
// of the same format; each iteration compares the worker's pixels with the in-process ones. And the
// first picture of a run that needs the worker (its start included) against the first read of the
// same picture as a PNG (the worker's read of a TGA): each iteration ends the worker first, untimed,
// and compares the pixels.
// Beside the times, each arm's minor page faults a read: the worker's own ("worker_faults") and
// the program's while it waits for and takes the worker's reply ("client_faults"), against the
// in-process read's ("in_process_faults"); a worker keeping its memory between reads faults nothing
// once it has read a picture.
// With PELAGRIN_BENCH_EMPTY=1 the worker gets empty files instead, and the checks fail.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <vector>

#include "bench/offscreen_main.h"
#include "bench/paired.h"
#include "bench/process_memory.h"
#include "bench/quantile.h"
#include "platform/decoder/magick_core.h"
#include "platform/imaging/decoder_client.h"
#include "platform/imaging/picture_file.h"
#include "platform/imaging/picture_limits.h"

namespace {

enum Format { kPcx, kTga, kSun, kPsd };
constexpr const char* kCoders[] = {"PCX", "TGA", "SUN", "PSD"};
constexpr const char* kFiles[] = {"foto.pcx", "foto.tga", "foto.ras", "foto.psd"};
constexpr int kWidth = 640, kHeight = 480;

// A picture with smooth shades and sharp edges, as photographs and clip art have.
QImage picture() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, qRgb(x * 255 / kWidth, y * 255 / kHeight, (x / 40 + y / 40) % 2 ? 220 : 40));
    return image;
}

// The picture as a PNG and, written by ImageMagick's convert from it, in each format.
class Pictures {
public:
    Pictures() {
        picture().save(png(), "PNG");
        for (int f = kPcx; f <= kPsd; ++f) QProcess::execute("convert", {png(), QString(kCoders[f]) + ":" + path(Format(f))});
        QFile(dir_.filePath("vuota")).open(QIODevice::WriteOnly);
    }
    QString png() const { return dir_.filePath("foto.png"); }
    QString path(Format f) const { return dir_.filePath(kFiles[f]); }
    QString empty() const { return dir_.filePath("vuota"); }
    static QByteArray bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir_;
};

void start_qt() {
    static int argc = 1;
    static char name[] = "decoder_worker_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

const Pictures& pictures() {
    static const Pictures p;
    return p;
}

// The decoder in this process, started as the worker starts it.
bool start_in_process(const QTemporaryDir& folder) {
    static const bool started = platform::start_magick(QFile::encodeName(folder.path()).toStdString());
    platform::allow_magick_threads();
    return started;
}

// The picture decoded in this process, as a picture of the layer's format.
QImage in_process_read(const QByteArray& bytes, const char* coder) {
    platform::DecodedPicture decoded;
    if (!platform::magick_decode(bytes.constData(), std::size_t(bytes.size()), coder, platform::kPictureSeconds, decoded))
        return {};
    QImage image(int(decoded.width), int(decoded.height), decoded.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    std::memcpy(image.bits(), decoded.pixels.data(), decoded.pixels.size());
    return image;
}

void BM_WorkerReadAgainstInProcessRead(benchmark::State& state) {
    start_qt();
    static const QTemporaryDir folder;
    if (!start_in_process(folder)) return bench::fail(state, "the decoder does not start in this process");
    const auto format = Format(state.range(0));
    const QByteArray bytes = Pictures::bytes(pictures().path(format));
    const QByteArray measured = bench::empty_input() ? QByteArray() : bytes;
    const QImage expected = in_process_read(bytes, kCoders[format]);
    if (expected.size() != QSize(kWidth, kHeight)) return bench::fail(state, "the picture was not written");
    platform::decode_in_worker(bytes, kCoders[format], platform::kPictureSeconds);  // the worker's start is not timed
    QImage read, baseline_read;
    bool same = true;
    // The faults of the timed calls alone, summed over the iterations.
    long worker_faults = 0, client_faults = 0, in_process_faults = 0, worker_reads = 0;
    bench::arm_against_baseline(
        state, "in_process",
        [&] {
            const pid_t worker = platform::decoder_worker_pid();
            const long worker_before = bench::minor_faults_of(worker);
            const long client_before = bench::own_minor_faults();
            const double s = bench::seconds_of([&] { read = platform::decode_in_worker(measured, kCoders[format], platform::kPictureSeconds); });
            client_faults += bench::own_minor_faults() - client_before;
            // A worker started again meanwhile counts no faults.
            if (platform::decoder_worker_pid() == worker) worker_faults += bench::minor_faults_of(worker) - worker_before;
            ++worker_reads;
            same = same && read == expected;
            return s;
        },
        [&] {
            const long before = bench::own_minor_faults();
            const double s = bench::seconds_of([&] { baseline_read = in_process_read(bytes, kCoders[format]); });
            in_process_faults += bench::own_minor_faults() - before;
            same = same && baseline_read == expected;
            return s;
        });
    const double reads = double(std::max(1L, worker_reads));
    state.counters["worker_faults"] = double(worker_faults) / reads;
    state.counters["client_faults"] = double(client_faults) / reads;
    state.counters["in_process_faults"] = double(in_process_faults) / reads;
    if (!same) bench::fail(state, "the worker's picture is not the one read in this process");
}

// The first read needing the worker, its start included, against a PNG's first read: the counters
// give the ratio and the milliseconds the worker adds (median, 10th and 90th percentiles).
void BM_FirstWorkerReadAgainstFirstPngRead(benchmark::State& state) {
    start_qt();
    // TGA: a format whose reading costs what a PNG's does, so that the difference is the worker's.
    const QString measured = bench::empty_input() ? pictures().empty() : pictures().path(kTga);
    const QImage expected = QImage(pictures().png()).convertToFormat(QImage::Format_RGB32);
    std::vector<double> worker_ms, png_ms;
    bool same = true;
    bench::arm_against_baseline(
        state, "png",
        [&] {
            platform::end_decoder_worker();
            QImage read;
            const double s = bench::seconds_of([&] { read = platform::read_picture_file(measured); });
            same = same && read == expected;
            worker_ms.push_back(s * 1000);
            return s;
        },
        [&] {
            QImage read;
            const double s = bench::seconds_of([&] { read = platform::read_picture_file(pictures().png()); });
            same = same && read.convertToFormat(QImage::Format_RGB32) == expected;
            png_ms.push_back(s * 1000);
            return s;
        });
    std::vector<double> extra_ms;
    for (std::size_t i = 0; i < worker_ms.size() && i < png_ms.size(); ++i) extra_ms.push_back(worker_ms[i] - png_ms[i]);
    state.counters["extra_ms_median"] = bench::quantile(extra_ms, 0.5);
    state.counters["extra_ms_p10"] = bench::quantile(extra_ms, 0.1);
    state.counters["extra_ms_p90"] = bench::quantile(extra_ms, 0.9);
    if (!same) bench::fail(state, "the worker's first picture is not the PNG's");
}

}  // namespace

BENCHMARK(BM_WorkerReadAgainstInProcessRead)->ArgName("pcx_tga_sun_psd")->DenseRange(kPcx, kPsd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstWorkerReadAgainstFirstPngRead)->Unit(benchmark::kMillisecond);

PELAGRIN_OFFSCREEN_BENCHMARK_MAIN();
