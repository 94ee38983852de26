// Opening a page of hostile pictures in the reader (zureduv): a page placing eight WordPerfect
// graphics of 26 bytes each, which claim a picture of 512 x 65535 pixels and hold none, against the
// same page placing eight pictures whose files are missing; with "distinct:1" the eight pictures
// are eight files, with "distinct:0" one file named eight times.
// BM_ManyPicturesAgainstMissing does the same for a page naming eight times one file of many
// pictures ("picture:"): 0, a WordPerfect graphic of 1 MB holding 70,000 one-pixel bitmaps; 1,
// 70,000 one-pixel Sun rasters one after the other; 2, a Photoshop picture of 32,001 one-pixel
// layers; 3, a multi-page PCX whose 1,023 pages all name one PCX. Each such page may show its
// file's first picture, so its pixels are compared only between its own openings. The metafile
// whose drawing takes seconds has no row: a page of it is held by the page's time bound
// (kPagePictureSeconds), not by what a page of missing pictures costs.
//
// Each page runs in a reader of its own (a worker process, set up as the reader's entry sets it up,
// with a small first page), so that each reports the peak memory of its own process. Each F4 opens
// its page, from the key to the page window's first complete paint; each page comes as two files
// of the same text, and each F4 opens the one not shown, so that every opening reads and builds a
// page. Before each opening the worker empties its picture cache, untimed, so that every opening
// decodes the pictures it needs as a page opened for the first time does.
// BM_HostileAgainstMissing takes both arms in turn within each iteration (the first to go
// alternating) and reports the median ratio of the pairs with its 10th and 90th percentiles. The
// run fails when an opening of the hostile page decoded other than one picture file for each file
// it names ("decodes", at worst over the openings), when the page with missing pictures decoded
// any, when a window shows another page or other pixels than the page of missing pictures showed
// first ("differing_pictures"), or when a modal other than the page's file choice and notes showed.
// "hostile_peak_mb" and "missing_peak_mb" are the peak memory of each reader's process since it
// started. With PELAGRIN_BENCH_EMPTY the hostile pages place no pictures.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>
#include <stdexcept>
#include <string>

#include "bench/checks.h"
#include "bench/paired.h"
#include "bench/process_memory.h"
#include "bench/worker_process.h"
#include "platform/gui/event.h"
#include "platform/gui/modal.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "platform/host/drives.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "platform/imaging/picture_cache.h"
#include "tests/platform/hostile_pictures.h"

namespace {

constexpr int kPictures = 8;

// What the pages place: the hostile graphics as eight files or as one, eight missing files, or
// one file of many pictures named eight times.
enum class Page { distinct, one_file, missing, bitmaps, rasters, layers, entries };
constexpr Page kAllPages[] = {Page::distinct, Page::one_file, Page::missing, Page::bitmaps,
                              Page::rasters, Page::layers, Page::entries};
constexpr Page kManyPictures[] = {Page::bitmaps, Page::rasters, Page::layers, Page::entries};

// A WordPerfect graphic of 26 bytes whose bitmap record claims 512 x 65535 pixels.
const QByteArray& tall_graphic() {
    static const QByteArray bytes = QByteArray::fromHex("ff5750431000000001160100000000000b160002ffffffea0600");
    return bytes;
}

// The file the i-th picture of the page names.
std::string picture_file(Page page, int i) {
    switch (page) {
        case Page::distinct: return "alto" + std::to_string(i) + ".wpg";
        case Page::one_file: return "alto.wpg";
        case Page::missing: return "manca" + std::to_string(i) + ".wpg";
        case Page::bitmaps: return "bitmap.wpg";
        case Page::rasters: return "raster.ras";
        case Page::layers: return "livelli.psd";
        case Page::entries: return "pagine.dcx";
    }
    return {};
}
// The bytes of each file the page names.
QByteArray picture_bytes(Page page) {
    switch (page) {
        case Page::bitmaps: return hostile_pictures::many_bitmap_graphic();
        case Page::rasters: return hostile_pictures::many_sun_rasters();
        case Page::layers: return hostile_pictures::many_layer_psd();
        case Page::entries: return hostile_pictures::many_entry_dcx();
        default: return tall_graphic();
    }
}
// The distinct files of the page that a reader decodes: none of those missing.
int decoded_files(Page page) {
    return page == Page::distinct ? kPictures : page == Page::missing ? 0 : 1;
}

std::string page_name(Page page, int variant) {
    const char* const stems[] = {"otto_file", "un_file", "mancanti", "bitmap", "raster", "livelli", "pagine"};
    return std::string(stems[int(page)]) + (variant ? "b" : "a") + ".pag";
}

// The page's text: a grey background of 640 x 480 and its eight pictures, each stretched over a
// place of its own (none, for a hostile page with PELAGRIN_BENCH_EMPTY).
std::string page_text(Page page) {
    std::string text = "sfondo([colore(8421504,0,0,640,480)],[])\r\n";
    if (bench::empty_input() && page != Page::missing) return text;
    std::string images;
    for (int i = 0; i < kPictures; ++i) {
        const int left = 10 + 150 * (i % 4), top = 10 + 110 * (i / 4);
        images += std::string(i ? "," : "") + "immagine(\"C:\\\\corso\\\\" + picture_file(page, i) +
                  "\",\"stira\",\"1000 1 1\"," + std::to_string(left) + "," + std::to_string(top) + "," +
                  std::to_string(left + 120) + "," + std::to_string(top + 80) + ")";
    }
    return text + "immagini_assolute([" + images + "])\r\n";
}

// The course "corso" on drive C at `root`, which is also the program folder: a first page of the
// background alone, every page in its two files, and the hostile graphics.
void make_course(const QString& root) {
    platform::set_drive_root('C', root);
    QDir(root).mkpath("corso");
    platform::set_program_folder_host(root + "/corso/");
    platform::write_bytes("C:\\corso\\indice.pag", "sfondo([colore(8421504,0,0,640,480)],[])\r\n");
    for (Page page : kAllPages)
        for (int variant : {0, 1}) platform::write_bytes("C:\\corso\\" + page_name(page, variant), page_text(page));
    for (Page page : kAllPages) {
        if (page == Page::missing) continue;
        const QByteArray bytes = picture_bytes(page);
        for (int i = 0; i < kPictures; ++i) {
            QFile file(root + "/corso/" + QString::fromStdString(picture_file(page, i)));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                throw std::runtime_error("cannot write the hostile picture");
        }
    }
}

// Answers the page's file choice with the page asked for and notes with their button; any other
// modal is cancelled and counted.
class Modals : public platform::ModalProvider {
public:
    platform::ModalAnswer run(const platform::ModalRequest& request) override {
        platform::ModalAnswer answer;
        if (request.kind == platform::ModalKind::file_name && !page.empty()) {
            answer.ok = true;
            answer.text = page;
            return answer;
        }
        std::fprintf(stderr, "modal: %s: %s\n", request.title.c_str(), request.text.c_str());
        if (request.kind == platform::ModalKind::note) return platform::answer_button(0);
        ++others;
        return answer;
    }
    std::string page;
    int others = 0;
};

using bench::settle;

QImage painted(platform::Window page) {
    const platform::Picture picture = platform::pict_GetFromWin(page, platform::win_GetClientRect(page));
    QImage image = platform::pict_Image(picture).convertToFormat(QImage::Format_RGB32);
    platform::pict_Destroy(picture);
    return image;
}

// What one opening did, as the worker writes it (doubles): its time in nanoseconds, the picture
// files it decoded, whether the window shows the page asked for, the window's picture (a hash of
// its pixels), the modals other than the file choice and notes so far, and the process's peak
// memory in MB.
struct Opening {
    double ns = 0, decodes = 0, shown = 0, pixels = 0, others = 0, peak_mb = 0;
};

// The worker: sets the reader up and shows its first page, then for each variant read (an int)
// opens that file of its page with F4 over an emptied picture cache.
[[noreturn]] void serve(Page kind, int in, int out) {
    auto modals = std::make_shared<Modals>();
    bench::start_worker_app(modals);
    QTemporaryDir dir;
    make_course(dir.path());
    const platform::Window page = bench::zureduv_on_first_page();
    int variant = 0;
    while (bench::read_all(in, &variant, sizeof variant)) {
        const std::string name = "C:\\corso\\" + page_name(kind, variant);
        modals->page = name;
        platform::picture_cache_Clear();
        const std::int64_t decodes = platform::picture_cache_Decodes();
        const auto start = std::chrono::steady_clock::now();
        platform::win_SendEvent(page, platform::ev_key(platform::e_keydown, platform::k_F1 + 3, 0));
        settle();
        Opening done;
        done.ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        done.decodes = double(platform::picture_cache_Decodes() - decodes);
        done.shown = platform::win_GetText(page) == name ? 1 : 0;
        const QImage image = painted(page);
        done.pixels = double(qHashBits(image.constBits(), std::size_t(image.sizeInBytes())));
        done.others = modals->others;
        done.peak_mb = bench::status_mb("VmHWM:");
        if (::write(out, &done, sizeof done) != sizeof done) break;
    }
    std::_Exit(0);
}

class Worker {
public:
    explicit Worker(Page kind) : kind_(kind), process_([kind](int in, int out) { serve(kind, in, out); }) {}

    // Opens the file of the page not shown: its time in seconds to its first complete paint.
    double open() {
        variant_ = 1 - variant_;
        process_.ask(&variant_, sizeof variant_, &last, sizeof last);
        worst_decodes = std::max(worst_decodes, std::abs(last.decodes - decoded_files(kind_)));
        all_shown = all_shown && last.shown == 1;
        if (!pixels) pixels = last.pixels;
        same_pixels = same_pixels && last.pixels == pixels;
        return last.ns / 1e9;
    }
    Opening last;
    double worst_decodes = 0;  // the most decodes of an opening away from one per file named
    bool all_shown = true;
    double pixels = 0;  // the window's picture at the first opening
    bool same_pixels = true;

private:
    Page kind_;
    bench::WorkerProcess process_;
    int variant_ = 1;
};

// The workers start before this process starts Qt (which a fork must not copy) and live until
// the end.
Worker& worker(Page kind) {
    static std::vector<std::unique_ptr<Worker>> all = [] {
        std::vector<std::unique_ptr<Worker>> made;
        for (Page page : kAllPages) made.push_back(std::make_unique<Worker>(page));
        return made;
    }();
    return *all[std::size_t(kind)];
}

// After the timed openings: what each arm's openings did, and the peak memory of both readers.
// With `as_missing` the hostile page must paint what the page of missing pictures painted.
void check(benchmark::State& state, Worker& hostile, Worker& missing, bool as_missing) {
    state.counters["decodes"] = std::max(hostile.worst_decodes, missing.worst_decodes);
    state.counters["modals"] = hostile.last.others + missing.last.others;
    state.counters["hostile_peak_mb"] = hostile.last.peak_mb;
    state.counters["missing_peak_mb"] = missing.last.peak_mb;
    const bool same = hostile.same_pixels && missing.same_pixels && (!as_missing || hostile.pixels == missing.pixels);
    state.counters["differing_pictures"] = same ? 0 : 1;
    if (hostile.worst_decodes || missing.worst_decodes)
        bench::fail(state, "an opening decoded other than one picture for each file its page names");
    else if (!hostile.all_shown || !missing.all_shown)
        bench::fail(state, "a window does not show the page asked for");
    else if (!same)
        bench::fail(state, "an opening painted other pixels than the first of its page, or than the page of missing pictures");
    else if (hostile.last.others || missing.last.others)
        bench::fail(state, "a modal showed while the pages opened");
}

// Argument 1: eight hostile files; 0: one hostile file named eight times.
void BM_HostileAgainstMissing(benchmark::State& state) {
    Worker& hostile = worker(state.range(0) ? Page::distinct : Page::one_file);
    Worker& missing = worker(Page::missing);
    // The first openings load the general decoder and the page's code: untimed.
    hostile.open();
    missing.open();
    bench::arm_against_baseline(state, "missing", [&] { return hostile.open(); }, [&] { return missing.open(); });
    check(state, hostile, missing, true);
}
BENCHMARK(BM_HostileAgainstMissing)->ArgName("distinct")->Arg(1)->Arg(0)->Iterations(100)->Unit(benchmark::kMillisecond);

// Argument: the file of many pictures (kManyPictures).
void BM_ManyPicturesAgainstMissing(benchmark::State& state) {
    Worker& hostile = worker(kManyPictures[state.range(0)]);
    Worker& missing = worker(Page::missing);
    hostile.open();
    missing.open();
    bench::arm_against_baseline(state, "missing", [&] { return hostile.open(); }, [&] { return missing.open(); });
    check(state, hostile, missing, false);
}
BENCHMARK(BM_ManyPicturesAgainstMissing)->ArgName("picture")->DenseRange(0, 3)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    worker(Page::missing);
    return bench::run_benchmarks(argc, argv);
}
