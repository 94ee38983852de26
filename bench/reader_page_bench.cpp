// Loading and showing a page of 200 objects of mixed kinds in a reader's main page window: in the
// reader program (zureduv) against the authoring program in reader mode (voduru), on the same page
// file with the same pictures.
//
// Each program fills process-wide tables of operations at start-up, so each runs in a worker
// process of its own, set up as its entry sets it up: its task window opens the page as its first
// page (voduru then enters reader mode with F7). The benchmark process asks a worker for one
// update of its page window (the page is read from its file, built and painted, as on every
// repaint) and gets the time the worker measured. BM_ReaderPage times one program;
// BM_ZureduvAgainstVoduru asks both in turn in each iteration (the first to go alternates) and
// reports the median ratio of the pairs with its 10th and 90th percentiles. Modals the programs
// would show are answered with a cancel and written to the error output; those of the updates are
// counted ("modals", expected 0). Before each timed update the worker erases its page window to
// the window's background, untimed, and both pictures are checked after the timed updates as
// before them: both show objects and the same page, so that an update that paints nothing fails
// the run. With PELAGRIN_BENCH_EMPTY zureduv's page file holds no objects, voduru's keeps them.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "apps/authoring_program.h"
#include "bench/checks.h"
#include "bench/mixed_page.h"
#include "bench/quantile.h"
#include "bench/worker_process.h"
#include "pagedb/databases.h"
#include "pagedb/state_resets.h"
#include "platform/gui/app.h"
#include "platform/gui/clock.h"
#include "platform/gui/draw.h"
#include "platform/gui/modal.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "platform/host/drives.h"
#include "platform/host/paths.h"
#include "shell/command_line.h"
#include "shell/handles.h"
#include "shell/resource_registration.h"
#include "shell/shell_install.h"
#include "shell/task_window.h"

namespace {

constexpr int kObjects = 200;
constexpr int kWidth = 640, kHeight = 480;
constexpr int kEnterReader = 10630;  // F7 on a page window

enum Program { kVoduru, kZureduv };

// Answers every modal with a cancel and counts them.
class CountedModals : public platform::ModalProvider {
public:
    platform::ModalAnswer run(const platform::ModalRequest& request) override {
        ++count;
        std::fprintf(stderr, "modal: %s: %s\n", request.title.c_str(), request.text.c_str());
        return {};
    }
    int count = 0;
};

// The course folder: the page as "indice.pag" (of `objects` objects) and every picture the page of
// kObjects names, in "corso" on drive C, which is also the program folder.
void make_course(const QString& root, int objects) {
    platform::set_drive_root('C', root);
    QDir(root).mkpath("corso");
    const QString course = root + "/corso/";
    platform::set_program_folder_host(course);
    std::ofstream(QString(course + "indice.pag").toStdString(), std::ios::binary)
        << bench::mixed_page_text(objects, kWidth, kHeight);
    QImage picture(120, 40, QImage::Format_RGB32);
    for (int i = 0; i < kObjects; ++i) {
        picture.fill(qRgb(i % 256, 128, 255 - i % 256));
        for (const char* stem : {"pulsante", "giu", "su", "immagine"})
            picture.save(course + stem + QString::number(i) + ".bmp", "BMP");
    }
}

// The program's tables, filled as its entry fills them, and its task window with the first page.
platform::Window start_voduru() {
    apps::install_authoring_program();
    shell::set_command_line(platform::program_folder() + "indice.pag");
    shell::register_program_resources();
    shell::install_shell();
    using namespace platform;
    return task_Create({wsf_TitleBar, wsf_Minimize, wsf_Maximize, wsf_Maximized, wsf_Close}, Handler(shell::task_win_eh),
                       10695, "Pelagrin");
}

// The main page window once the first page shows; voduru's is put in reader mode.
platform::Window first_page(Program program) {
    platform::clock_Advance(10);  // the task timer opens the first page
    const auto fact = pagedb::database_finestre_prime().first(pagedb::Pattern::any("finestra_prima"));
    if (!fact) throw std::runtime_error("no first page window");
    const platform::Window page = shell::window_of(fact->args()[0]);
    if (program == kVoduru) platform::win_SendEvent(page, platform::ev_menu(kEnterReader));
    return page;
}

// The page window's picture as painted, 32-bit RGB.
QImage painted(platform::Window page) {
    const platform::Picture picture = platform::pict_GetFromWin(page, platform::win_GetClientRect(page));
    QImage image = platform::pict_Image(picture).convertToFormat(QImage::Format_RGB32);
    platform::pict_Destroy(picture);
    return image;
}

// The worker: sets the program up and writes whether the page shows in reader mode (a double,
// 1 or 0); then for each byte read: 'u' updates its page window once and writes the time it took
// (nanoseconds) and the modals counted so far (doubles); 'p' writes the window's picture (its
// width and height as ints, then its 32-bit pixels).
[[noreturn]] void serve(Program program, int in, int out) {
    platform::app_Ensure();
    platform::clock_UseVirtual(true);
    QTemporaryDir dir;
    make_course(dir.path(), program == kZureduv && bench::empty_input() ? 0 : kObjects);
    auto modals = std::make_shared<CountedModals>();
    platform::set_modal_provider(modals);
    if (program == kVoduru) start_voduru();
    else bench::start_zureduv();
    const platform::Window page = first_page(program);
    modals->count = 0;  // voduru's start asks "Nuova pagina"; only the updates' modals count
    const double reader_mode = pagedb::il() ? 1 : 0;
    if (::write(out, &reader_mode, sizeof reader_mode) != sizeof reader_mode) std::_Exit(1);
    const platform::Event update = platform::ev_update(platform::win_GetClientRect(page));
    char command = 0;
    while (::read(in, &command, 1) == 1) {
        if (command == 'p') {
            const QImage image = painted(page);
            const int size[2] = {image.width(), image.height()};
            const auto bytes = static_cast<std::size_t>(image.sizeInBytes());
            if (::write(out, size, sizeof size) != sizeof size || !bench::write_all(out, image.constBits(), bytes)) break;
            continue;
        }
        platform::win_Erase(page);
        const auto start = std::chrono::steady_clock::now();
        platform::win_SendEvent(page, update);
        const double reply[2] = {std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count(),
                                 double(modals->count)};
        if (::write(out, reply, sizeof reply) != sizeof reply) break;
    }
    std::_Exit(0);
}

class Worker {
public:
    explicit Worker(Program program) : process_([program](int in, int out) { serve(program, in, out); }) {
        double mode = 0;
        process_.read(&mode, sizeof mode);
        reader_mode = mode == 1;
    }

    // One update of the page: its time in seconds.
    double update() {
        double reply[2] = {};
        process_.ask("u", 1, reply, sizeof reply);
        modals = int(reply[1]);
        return reply[0] / 1e9;
    }
    // The page window's picture as last painted.
    QImage picture() {
        int size[2] = {};
        process_.ask("p", 1, size, sizeof size);
        QImage image(size[0], size[1], QImage::Format_RGB32);
        process_.read(image.bits(), static_cast<std::size_t>(image.sizeInBytes()));
        return image;
    }
    int modals = 0;
    bool reader_mode = false;  // the page shows in reader mode

private:
    bench::WorkerProcess process_;
};

// The workers start before the benchmarks run (before this process starts Qt, which a fork must
// not copy) and live until the end.
Worker& worker(Program program) {
    static Worker voduru(kVoduru), zureduv(kZureduv);
    return program == kVoduru ? voduru : zureduv;
}

// Both programs show the page in reader mode and their last updates painted the same picture, with
// objects on it: the error to skip with, or nullptr. The counters give the pixels of the objects
// (those not of the page's background colour) and the pixels in which the two pictures differ.
const char* check_pictures(benchmark::State& state) {
    Worker& voduru = worker(kVoduru);
    Worker& zureduv = worker(kZureduv);
    if (!voduru.reader_mode) return "voduru did not enter reader mode";
    if (!zureduv.reader_mode) return "zureduv does not show its page in reader mode";
    const QImage v = voduru.picture(), z = zureduv.picture();
    if (v.size() != z.size() || v.isNull()) return "the two page windows differ in size";
    const QRgb background = v.pixel(v.width() - 1, v.height() - 1);
    int objects = 0, differing = 0;
    for (int y = 0; y < v.height(); ++y)
        for (int x = 0; x < v.width(); ++x) {
            objects += v.pixel(x, y) != background;
            differing += v.pixel(x, y) != z.pixel(x, y);
        }
    state.counters["object_pixels"] = objects;
    state.counters["differing_pixels"] = differing;
    if (objects == 0) return "the page window shows no objects";
    if (differing > objects / 10) return "the two programs painted different pages";
    return nullptr;
}

// One untimed update of each, checked before the timed ones.
const char* check_both(benchmark::State& state) {
    worker(kVoduru).update();
    worker(kZureduv).update();
    return check_pictures(state);
}

// After the timed updates: what the last ones painted, and no modal.
void check_after(benchmark::State& state, int modals) {
    state.counters["modals"] = modals;
    if (const char* error = check_pictures(state)) bench::fail(state, error);
    else if (modals) bench::fail(state, "a modal showed while the page was updated");
}

// Argument 0: voduru in reader mode; 1: zureduv.
void BM_ReaderPage(benchmark::State& state) {
    if (const char* error = check_both(state)) return bench::fail(state, error);
    Worker& w = worker(Program(state.range(0)));
    for (auto _ : state) state.SetIterationTime(w.update());
    state.counters["objects"] = kObjects;
    check_after(state, w.modals);
}
BENCHMARK(BM_ReaderPage)->ArgName("zureduv")->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ZureduvAgainstVoduru(benchmark::State& state) {
    if (const char* error = check_both(state)) return bench::fail(state, error);
    Worker& voduru = worker(kVoduru);
    Worker& zureduv = worker(kZureduv);
    std::vector<double> ratios;
    bool zureduv_first = false;
    for (auto _ : state) {
        zureduv_first = !zureduv_first;
        const double z = zureduv_first ? zureduv.update() : 0;
        const double v = voduru.update();
        const double ratio = (zureduv_first ? z : zureduv.update()) / v;
        ratios.push_back(ratio);
        state.SetIterationTime(v);
    }
    state.counters["x_voduru_median"] = bench::quantile(ratios, 0.5);
    state.counters["x_voduru_p10"] = bench::quantile(ratios, 0.1);
    state.counters["x_voduru_p90"] = bench::quantile(ratios, 0.9);
    check_after(state, voduru.modals + zureduv.modals);
}
BENCHMARK(BM_ZureduvAgainstVoduru)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    worker(kVoduru);
    worker(kZureduv);
    return bench::run_benchmarks(argc, argv);
}
