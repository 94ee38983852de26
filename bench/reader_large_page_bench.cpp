// Showing a large page in the reader (zureduv): the page of colour rectangles, gradients, tiled
// and placed pictures (bench/picture_page.h) of 1,000, 10,000 and 100,000 objects, from the
// pupil's F4 with the page chosen to the page window's first complete paint (the page read from
// its file, built, painted into the window's image and the window painted on the screen),
// against the page's load (the facts of the page before taken out, then its file read into the
// page facts, as opening a page does) plus the bare QPainter paint of the same objects.
//
// The reader fills process-wide tables of operations at start-up, so it runs in a worker process
// of its own, set up as its entry sets it up, with a small first page; the benchmark process
// asks it to open a page and gets the time it measured. BM_LargePageAgainstBare takes both arms
// in turn within each iteration (the first to go alternating) and reports the median ratio of the
// pairs with its 10th and 90th percentiles. Each size comes as two pages of the same objects
// placed otherwise, whose pictures differ, and each F4 opens the one not shown, so that every
// opening has a new page to read, build and paint. After each opening the worker compares the
// page window's picture with the bare paint of the page asked for: "wrong_pixels" counts the
// pixels that differ, at worst over the openings, "modals" the modals other than the page's file
// choice; the run fails unless both are 0. BM_LargeFirstPageAgainstBare takes the page as the reader's first
// page, each arm in a process of its own just started: against its load and bare paint
// ("bare"), and against a bare Qt program showing the page for the first time ("bare_window"),
// which reads the page's file and pictures and makes and shows a window for it, as the reader's
// first page must.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "bench/checks.h"
#include "bench/paired.h"
#include "bench/picture_page.h"
#include "bench/worker_process.h"
#include "pagedb/databases.h"
#include "pagedb/file_bytes.h"
#include "pagedb/term_text.h"
#include "platform/gui/app.h"
#include "platform/gui/clock.h"
#include "platform/gui/event.h"
#include "platform/gui/modal.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "platform/host/drives.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "shell/handles.h"

namespace {

const int kSizes[] = {1000, 10000, 100000};
// The page has no background of its own size, so the reader shows it in a window of 640 x 480.
const QSize kPageSize(640, 480);

// The two pages of each size: variant 0 and variant 1, the same objects placed otherwise.
std::string page_name(int objects, int variant = 0) {
    return "grande" + std::to_string(objects) + (variant ? "b" : "a") + ".pag";
}

// The pages of every size, in both processes: the same objects on the same pictures.
const bench::PicturePage& page_of(int objects, int variant = 0) {
    static std::map<std::pair<int, int>, bench::PicturePage> pages;
    auto it = pages.find({objects, variant});
    if (it == pages.end())
        it = pages.emplace(std::pair{objects, variant},
                           bench::make_picture_page(objects, "C:\\corso\\tile.bmp", "C:\\corso\\foto.bmp",
                                                    bench::kAllKinds, variant))
                 .first;
    return it->second;
}
std::string page_text(int objects, int variant = 0) { return bench::picture_page_text(page_of(objects, variant), 1000); }
// The text of the page's file, which the reader reads: the page, or with PELAGRIN_BENCH_EMPTY a
// page without objects, which the checks against the bare paint of the objects must catch.
std::string file_text(int objects, int variant = 0) {
    return bench::empty_input() ? bench::picture_page_text(bench::PicturePage{}, 1000) : page_text(objects, variant);
}

// The course "corso" on drive C at `root`, which is also the program folder.
void use_course(const QString& root) {
    platform::set_drive_root('C', root);
    platform::set_program_folder_host(root + "/corso/");
}

// The course folder: the first page ("indice.pag", a small page unless the large page of
// `first_objects` objects is the first), the large pages and their two pictures.
void make_course(const QString& root, int first_objects = 0) {
    use_course(root);
    QDir(root).mkpath("corso");
    const std::string course = (root + "/corso/").toStdString();
    const std::string first =
        first_objects ? file_text(first_objects)
                      : bench::picture_page_text(bench::make_picture_page(4, "C:\\corso\\tile.bmp", "C:\\corso\\foto.bmp",
                                                                          bench::kAllKinds),
                                                 1000);
    platform::write_bytes("C:\\corso\\indice.pag", first);
    if (!first_objects)
        for (int objects : kSizes)
            for (int variant : {0, 1})
                platform::write_bytes("C:\\corso\\" + page_name(objects, variant), file_text(objects, variant));
    bench::tile_image().save(QString::fromStdString(course + "tile.bmp"), "BMP");
    bench::placed_image().save(QString::fromStdString(course + "foto.bmp"), "BMP");
}

// Answers the page's file choice with the page asked for; any other modal is cancelled and counted.
class Modals : public platform::ModalProvider {
public:
    platform::ModalAnswer run(const platform::ModalRequest& request) override {
        if (request.kind == platform::ModalKind::file_name && !page.empty()) {
            platform::ModalAnswer answer;
            answer.ok = true;
            answer.text = page;
            return answer;
        }
        ++others;
        std::fprintf(stderr, "modal: %s: %s\n", request.title.c_str(), request.text.c_str());
        return {};
    }
    std::string page;
    int others = 0;
};

using bench::settle;

// The bare paint of the page of `objects` objects, variant `variant`, in the window's size.
const QImage& bare_picture(int objects, int variant) {
    static std::map<std::pair<int, int>, QImage> pictures;
    auto it = pictures.find({objects, variant});
    if (it == pictures.end()) {
        bench::BarePicturePaint bare(page_of(objects, variant), bench::tile_image(), bench::placed_image(), kPageSize);
        bare.paint();
        it = pictures.emplace(std::pair{objects, variant}, bare.image().convertToFormat(QImage::Format_RGB32)).first;
    }
    return it->second;
}

// The pixels in which two pictures differ (all of them when their sizes differ).
int differing_pixels(const QImage& got, const QImage& want) {
    if (got.size() != want.size()) return want.width() * want.height();
    int wrong = 0;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x) wrong += got.pixel(x, y) != want.pixel(x, y);
    return wrong;
}

// The pixels of the page window's picture that differ from the bare paint of the page.
int wrong_pixels(platform::Window page, int objects, int variant = 0) {
    const platform::Picture picture = platform::pict_GetFromWin(page, platform::win_GetClientRect(page));
    const QImage got = platform::pict_Image(picture).convertToFormat(QImage::Format_RGB32);
    platform::pict_Destroy(picture);
    return differing_pixels(got, bare_picture(objects, variant));
}

// The worker: sets the reader up, then for each page size and variant read (two ints) opens that
// page with F4 and writes the time to its first complete paint (nanoseconds), the wrong pixels and
// the other modals counted so far (doubles).
[[noreturn]] void serve(int in, int out) {
    auto modals = std::make_shared<Modals>();
    bench::start_worker_app(modals);
    QTemporaryDir dir;
    make_course(dir.path());
    const platform::Window page = bench::zureduv_on_first_page();
    int request[2] = {};
    while (bench::read_all(in, request, sizeof request)) {
        const auto [objects, variant] = request;
        modals->page = "C:\\corso\\" + page_name(objects, variant);
        const auto start = std::chrono::steady_clock::now();
        platform::win_SendEvent(page, platform::ev_key(platform::e_keydown, platform::k_F1 + 3, 0));
        settle();
        const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        const double reply[3] = {ns, double(wrong_pixels(page, objects, variant)), double(modals->others)};
        if (::write(out, reply, sizeof reply) != sizeof reply) break;
    }
    std::_Exit(0);
}

class Worker {
public:
    Worker() : process_([](int in, int out) { serve(in, out); }) {}

    // Opens the page of `objects` objects that the window does not show (of that size, the
    // variant other than the one shown): its time in seconds to its first complete paint.
    double open(int objects) {
        const int request[2] = {objects, shown_objects_ == objects ? 1 - shown_variant_ : 0};
        shown_objects_ = request[0];
        shown_variant_ = request[1];
        double reply[3] = {};
        process_.ask(request, sizeof request, reply, sizeof reply);
        wrong = std::max(wrong, int(reply[1]));
        modals = int(reply[2]);
        return reply[0] / 1e9;
    }
    // The wrong pixels at worst and the other modals of the openings since the last check; the
    // run fails unless both are 0.
    bool check(benchmark::State& state) {
        state.counters["wrong_pixels"] = wrong;
        state.counters["modals"] = modals;
        const bool right = wrong == 0 && modals == 0;
        if (!right)
            bench::fail(state, "the page window's picture differs from the bare paint in " + std::to_string(wrong) +
                                   " pixels, with " + std::to_string(modals) + " other modals");
        wrong = 0;
        return right;
    }
    int wrong = 0, modals = 0;

private:
    bench::WorkerProcess process_;
    int shown_objects_ = 0, shown_variant_ = 0;
};

// The worker starts before this process starts Qt (which a fork must not copy) and lives until
// the end.
Worker& worker() {
    static Worker w;
    return w;
}

// The baseline: the page's load and the bare paint of its objects, of the two variants in turn
// as the reader's F4s open them (run_once() is of variant 0). Before the load, either the facts of
// the load before are taken out (clear_then_run) as the reader's opening of a page takes out the
// facts of the page before and reads the new page over their storage, or they are freed apart
// (empty, then run) where the reader has no page before. Each paint goes over a white picture,
// as the reader paints each page over the window's background.
class LoadAndPaint {
public:
    explicit LoadAndPaint(int objects)
        : text_{page_text(objects, 0), page_text(objects, 1)},
          bare_{{page_of(objects, 0), bench::tile_image(), bench::placed_image(), kPageSize},
                {page_of(objects, 1), bench::tile_image(), bench::placed_image(), kPageSize}} {}
    void run() {
        variant_ = 1 - variant_;
        bare_[variant_].erase();
        pagedb::load_text(pagedb::database_pagina(), text_[variant_]);
        bare_[variant_].paint();
    }
    // The load and paint of variant 0, as a first page's.
    void run_once() {
        variant_ = 1;
        run();
    }
    void clear_then_run() {
        pagedb::database_pagina().clear();
        run();
    }
    void empty() {
        pagedb::database_pagina().clear();
        pagedb::database_pagina().drop_spares();
    }

    // The picture of the last paint.
    const QImage& image() const { return bare_[variant_].image(); }

private:
    std::string text_[2];
    bench::BarePicturePaint bare_[2];
    int variant_ = 1;
};

// The start routes, each in a process of its own just started (this program again): with
// "--first-page ROOT N" a reader started on the course at ROOT, whose first page is the large page
// of N objects, prints the seconds from the task timer's tick that opens the first page to that
// page's first complete paint, the wrong pixels and the other modals; with "--load-and-paint N"
// the baseline prints the seconds of the page's load into the fresh process's storage and the
// bare paint of its objects (the page's text and the bare paint's pictures made beforehand, as the
// reader is set up before its tick). Before its timed work each gives the memory its set-up freed
// back to the system, so that neither finds its heap's pages already touched: the baseline's
// making of the page's text builds and frees as much as a load.
void give_back_freed_memory() { ::malloc_trim(0); }

int first_page_worker(const QString& root, int objects) {
    auto modals = std::make_shared<Modals>();
    bench::start_worker_app(modals);
    use_course(root);
    bench::start_zureduv();
    settle();
    give_back_freed_memory();
    const auto start = std::chrono::steady_clock::now();
    const platform::Window page = bench::zureduv_first_page();
    settle();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.6f %d %d\n", seconds, wrong_pixels(page, objects), modals->others);
    return 0;
}

int load_and_paint_worker(int objects) {
    platform::app_Ensure();
    LoadAndPaint baseline(objects);
    give_back_freed_memory();
    std::printf("%.6f\n", bench::seconds_of([&] { baseline.run_once(); }));
    return 0;
}

// A bare window's view of a page's picture: it paints the picture and notes its first paint.
class PictureView : public QWidget {
public:
    explicit PictureView(const QImage& picture) : picture_(picture) { setFixedSize(picture.size()); }
    bool painted = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawImage(0, 0, picture_);
        painted = true;
    }

private:
    const QImage& picture_;
};

// With "--bare-first-page ROOT N": a bare Qt program showing the first page of the course at
// ROOT (the large page of N objects) for the first time, as the reader does in its own process,
// prints the seconds it took: the page file read and loaded, its two pictures read from their
// files, the bare paint of its objects, and a bare MDI sub-window of the page's size made and
// shown in the frame, up to that window's first complete paint (-1 when a picture did not read or
// the window did not paint).
// As the reader's frame is shown before its first page opens, this frame is shown before the
// time starts; so is the bare paint made ready (its sprite and gradient bands worked out), which
// leaves the reader's own reading of gradients and sprites in its time only.
int bare_first_page_worker(const QString& root, int objects) {
    platform::app_Ensure();
    bench::BarePicturePaint bare(page_of(objects), bench::tile_image(), bench::placed_image(), kPageSize);
    QMainWindow frame;
    auto* area = new QMdiArea;
    frame.setCentralWidget(area);
    frame.resize(800, 600);
    frame.show();
    QCoreApplication::processEvents();
    give_back_freed_memory();
    bool read = false, shown = false;
    const double seconds = bench::seconds_of([&] {
        pagedb::load_text(pagedb::database_pagina(), pagedb::read_file_bytes((root + "/corso/indice.pag").toStdString()));
        const QImage tile(root + "/corso/tile.bmp"), placed(root + "/corso/foto.bmp");
        read = tile.size() == bench::tile_image().size() && placed.size() == bench::placed_image().size();
        bare.paint();
        auto* view = new PictureView(bare.image());
        area->addSubWindow(view)->show();
        // A window that never paints ends the wait after 10 s, and the run fails on it.
        QElapsedTimer waited;
        waited.start();
        while (!view->painted && waited.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        shown = view->painted;
    });
    std::printf("%.6f\n", read && shown ? seconds : -1.0);
    return 0;
}

// The course whose first page is the large page of `objects` objects, written once in the run.
QString first_page_course(int objects) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> courses;
    auto& dir = courses[objects];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        make_course(dir->path(), objects);
    }
    return dir->path();
}

// This program started again with `arguments`: the first line it printed ("" when none).
std::string own_process_line(const std::string& arguments) {
    const std::string command = "/proc/" + std::to_string(::getpid()) + "/exe " + arguments;
    std::string line;
    if (FILE* out = ::popen(command.c_str(), "r")) {
        char buffer[256];
        if (std::fgets(buffer, sizeof buffer, out)) line = buffer;
        ::pclose(out);
    }
    return line;
}

// A reader started on the course whose first page has `objects` objects: the seconds to its first
// page's first complete paint (-1 when the page did not show), the wrong pixels and other modals.
struct FirstPage {
    double seconds = -1;
    int wrong = -1, modals = -1;
};
FirstPage first_page_in_own_process(int objects) {
    FirstPage shown;
    const std::string line =
        own_process_line("--first-page " + first_page_course(objects).toStdString() + " " + std::to_string(objects));
    if (std::sscanf(line.c_str(), "%lf %d %d", &shown.seconds, &shown.wrong, &shown.modals) != 3) shown = {};
    return shown;
}
double bare_first_page_in_own_process(int objects) {
    double seconds = -1;
    const std::string line = own_process_line("--bare-first-page " + first_page_course(objects).toStdString() + " " +
                                              std::to_string(objects));
    if (std::sscanf(line.c_str(), "%lf", &seconds) != 1) return -1;
    return seconds;
}
double load_and_paint_in_own_process(int objects) {
    double seconds = -1;
    if (std::sscanf(own_process_line("--load-and-paint " + std::to_string(objects)).c_str(), "%lf", &seconds) != 1)
        return -1;
    return seconds;
}

// The baseline's pictures are the bare paints the reader's are checked against; its check is that
// its last paint is that of the page it loaded last.
bool baseline_painted(benchmark::State& state, const LoadAndPaint& baseline, int objects) {
    const QImage last = baseline.image().convertToFormat(QImage::Format_RGB32);
    if (differing_pixels(last, bare_picture(objects, 0)) == 0 || differing_pixels(last, bare_picture(objects, 1)) == 0)
        return true;
    bench::fail(state, "the baseline's last paint is of neither page");
    return false;
}

// The two pages of a size must look different, or an F4 that left the other one shown would pass.
bool variants_differ(benchmark::State& state, int objects) {
    const int differing = differing_pixels(bare_picture(objects, 0), bare_picture(objects, 1));
    state.counters["variants_differing_pixels"] = differing;
    if (differing * 10 >= kPageSize.width() * kPageSize.height()) return true;
    bench::fail(state, "the two pages of " + std::to_string(objects) + " objects look alike");
    return false;
}

// Argument: the objects of the page. The reader's opening alone.
void BM_LargePageOpen(benchmark::State& state) {
    platform::app_Ensure();
    const int objects = int(state.range(0));
    if (!variants_differ(state, objects)) return;
    for (auto _ : state) state.SetIterationTime(worker().open(objects));
    worker().check(state);
}

void BM_LoadAndBarePaint(benchmark::State& state) {
    platform::app_Ensure();
    LoadAndPaint baseline(int(state.range(0)));
    bench::timed_on_erased(state, [&] { baseline.empty(); }, [&] { baseline.run(); });
    baseline_painted(state, baseline, int(state.range(0)));
}

void BM_LargePageAgainstBare(benchmark::State& state) {
    platform::app_Ensure();
    const int objects = int(state.range(0));
    LoadAndPaint baseline(objects);
    if (!variants_differ(state, objects)) return;
    // One opening first, untimed: a page that shows wrong fails the run before it is timed.
    worker().open(objects);
    if (!worker().check(state)) return;
    // The reader's F4 takes out the facts of the page before within its time, so the baseline
    // takes out those of its load before within its own.
    bench::arm_against_baseline(
        state, "bare", [&] { return worker().open(objects); },
        [&] { return bench::seconds_of([&] { baseline.clear_then_run(); }); });
    if (worker().check(state)) baseline_painted(state, baseline, objects);
}

// The large page as the reader's first page against the page's load plus the bare paint, each
// start in a process of its own; both arms pay a fresh process's first use of its memory.
void BM_LargeFirstPageAgainstBare(benchmark::State& state) {
    const int objects = int(state.range(0));
    first_page_course(objects);
    int wrong = 0, modals = 0;
    bool shown = true;
    const auto ran = [&](double seconds) {
        shown = shown && seconds > 0;
        return seconds;
    };
    bench::arm_against_baselines(
        state,
        [&] {
            const FirstPage first = first_page_in_own_process(objects);
            shown = shown && first.seconds >= 0;
            wrong = std::max(wrong, first.wrong);
            modals = std::max(modals, first.modals);
            return first.seconds;
        },
        {{"bare", [&] { return ran(load_and_paint_in_own_process(objects)); }},
         {"bare_window", [&] { return ran(bare_first_page_in_own_process(objects)); }}});
    state.counters["wrong_pixels"] = wrong;
    state.counters["modals"] = modals;
    if (!shown) bench::fail(state, "a first page, or its baseline, did not run to its end");
    else if (wrong || modals)
        bench::fail(state, "the first page's picture differs from the bare paint in " + std::to_string(wrong) +
                               " pixels, with " + std::to_string(modals) + " other modals");
}

BENCHMARK(BM_LargePageOpen)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAndBarePaint)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// Pairs enough for a spread at each size, in a few minutes before the large pages were fast.
BENCHMARK(BM_LargePageAgainstBare)->Arg(1000)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargePageAgainstBare)->Arg(10000)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargePageAgainstBare)->Arg(100000)->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeFirstPageAgainstBare)->Arg(1000)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeFirstPageAgainstBare)->Arg(10000)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeFirstPageAgainstBare)->Arg(100000)->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc == 4 && std::string(argv[1]) == "--first-page") return first_page_worker(argv[2], std::atoi(argv[3]));
    if (argc == 4 && std::string(argv[1]) == "--bare-first-page")
        return bare_first_page_worker(argv[2], std::atoi(argv[3]));
    if (argc == 3 && std::string(argv[1]) == "--load-and-paint") return load_and_paint_worker(std::atoi(argv[2]));
    worker();
    return bench::run_benchmarks(argc, argv);
}
