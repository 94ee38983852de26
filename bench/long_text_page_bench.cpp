// A page file holding one long text (one simple text whose string is nearly the whole file)
// opened and shown by the reader (zureduv), against a page file of the same size made of
// ordinary simple texts (short texts of mixed fonts and styles).
//
// Each arm runs in a process of its own (this program started again with "--page-shown ARM MB"),
// set up as the reader's entry sets it up: its task window opens the page as its first page and
// the queued updates are delivered, so the page is read, built and painted. The worker prints
// its resident memory before the page opens, its peak (VmHWM) after it showed, the seconds from
// the open to the page shown and the file's size. The page's texts, made to write its file, are
// freed and their memory given back before the open, and the peak is counted from there (the
// kernel's high-water mark reset), so that only the open counts: the texts are made again for
// the check after it. BM_LongTextAgainstOrdinaryPage runs both arms in turn in each iteration (the
// first to go alternates) and reports, as the median of the iterations with their 10th and 90th
// percentiles: the long page's time and memory taken by its open (peak less the memory before it)
// over the ordinary page's (`x_time_*`, `x_mem_*`), and each page's memory taken by its open over
// its file's size (`long_mem_per_file_*`, `ordinary_mem_per_file_*`). The argument is the file's size in MB. Each worker then checks the
// page window's picture against the bare QPainter paint of the page's texts (bench/text_page.h);
// the run fails when a page did not show or painted otherwise ("differing_share" at worst).
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/checks.h"
#include "bench/painted.h"
#include "bench/process_memory.h"
#include "bench/quantile.h"
#include "bench/text_page.h"
#include "bench/worker_process.h"
#include "pagedb/databases.h"
#include "platform/gui/app.h"
#include "platform/gui/clock.h"
#include "platform/gui/modal.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "platform/host/drives.h"
#include "platform/host/paths.h"
#include "shell/handles.h"

namespace {

// The page of one simple text whose string takes the file up to `bytes`.
std::vector<bench::BenchText> long_text(std::size_t bytes) {
    std::vector<bench::BenchText> one = bench::bench_texts(1);
    const std::size_t frame = bench::text_page_text(one).size() - one[0].text.text.size();
    one[0].text.text = std::string(bytes > frame ? bytes - frame : 1, 'x');
    return one;
}

// The page of as many ordinary simple texts as take the file up to about `bytes`.
std::vector<bench::BenchText> ordinary_texts(std::size_t bytes) {
    const std::size_t per_text = bench::text_page_text(bench::bench_texts(1000)).size() / 1000;
    return bench::bench_texts(int(bytes / per_text));
}

// The share of the cells of 8 x 8 pixels painted by the bare paint of `texts` (a text's characters
// past the first 2,000, which lie right of the page, left out) that the page window `page` painted
// otherwise; cells, as the page places the letters of a long line a pixel or two from where the
// bare paint does.
double differing_from_bare(platform::Window page, std::vector<bench::BenchText> texts) {
    for (bench::BenchText& t : texts)
        if (t.text.text.size() > 2000) t.text.text.resize(2000);
    bench::BareTextPaint bare(texts);
    bare.paint();
    const platform::Picture picture = platform::pict_GetFromWin(page, platform::win_GetClientRect(page));
    const QImage painted = platform::pict_Image(picture);
    platform::pict_Destroy(picture);
    return bench::compare_painted(painted, bare.image(), bench::text_colour(bench::kTextPageBackground).rgb(),
                                  bench::Match::cells)
        .differing_share();
}

// Answers every modal with a cancel.
class CancelledModals : public platform::ModalProvider {
public:
    platform::ModalAnswer run(const platform::ModalRequest&) override { return {}; }
};

// The page's texts of the arm.
std::vector<bench::BenchText> texts_of(const std::string& arm, int megabytes) {
    const std::size_t bytes = std::size_t(megabytes) << 20;
    return arm == "long" ? long_text(bytes) : ordinary_texts(bytes);
}

// The peak memory counted from now on: the process's high-water mark reset to its resident memory.
void reset_peak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The worker: the page of the arm as "indice.pag" of a course that is also the program folder,
// the reader's tables and task window, then the open of the first page and its updates. With
// PELAGRIN_BENCH_EMPTY the page's file holds no texts, while the bare paint keeps them.
int page_shown_worker(const std::string& arm, int megabytes) {
    platform::app_Ensure();
    platform::clock_UseVirtual(true);
    QTemporaryDir dir;
    platform::set_drive_root('C', dir.path());
    QDir(dir.path()).mkpath("corso");
    const QString course = dir.path() + "/corso/";
    platform::set_program_folder_host(course);
    std::ofstream(QString(course + "indice.pag").toStdString(), std::ios::binary)
        << bench::text_page_text(bench::empty_input() ? std::vector<bench::BenchText>{} : texts_of(arm, megabytes));
    // The page's facts made to write the file leave their storage spare: the open finds none.
    pagedb::database_pagina().drop_spares();
    platform::set_modal_provider(std::make_shared<CancelledModals>());
    bench::start_zureduv();
    platform::flush_events();
    ::malloc_trim(0);
    reset_peak();
    const double before = bench::status_mb("VmRSS:");
    const auto start = std::chrono::steady_clock::now();
    platform::clock_Advance(10);  // the task timer opens the first page
    platform::flush_events();     // its updates: the page is read, built and painted
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double peak = bench::status_mb("VmHWM:");
    const auto first = pagedb::database_finestre_prime().first(pagedb::Pattern::any("finestra_prima"));
    if (!first) return 1;
    const double file_mb = double(QFileInfo(course + "indice.pag").size()) / (1 << 20);
    const double differing = differing_from_bare(shell::window_of(first->args()[0]), texts_of(arm, megabytes));
    std::printf("%.1f %.1f %.4f %.3f %.4f\n", before, peak, seconds, file_mb, differing);
    return 0;
}

struct Shown {
    double before_mb = -1, peak_mb = -1, seconds = -1, file_mb = -1, differing_share = 1;
    double mem_mb() const { return peak_mb - before_mb; }
    double mem_per_file() const { return mem_mb() / file_mb; }
};

Shown shown_in_own_process(const char* arm, int megabytes) {
    const std::string command =
        "/proc/" + std::to_string(::getpid()) + "/exe --page-shown " + arm + " " + std::to_string(megabytes);
    Shown s;
    if (FILE* out = ::popen(command.c_str(), "r")) {
        if (std::fscanf(out, "%lf %lf %lf %lf %lf", &s.before_mb, &s.peak_mb, &s.seconds, &s.file_mb,
                        &s.differing_share) != 5)
            s = {};
        ::pclose(out);
    }
    return s;
}

void counters(benchmark::State& state, const char* name, const std::vector<double>& values) {
    state.counters[std::string(name) + "_median"] = bench::quantile(values, 0.5);
    state.counters[std::string(name) + "_p10"] = bench::quantile(values, 0.1);
    state.counters[std::string(name) + "_p90"] = bench::quantile(values, 0.9);
}

void BM_LongTextAgainstOrdinaryPage(benchmark::State& state) {
    const int megabytes = int(state.range(0));
    std::vector<double> time_ratios, mem_ratios, long_per_file, ordinary_per_file, long_seconds, ordinary_seconds;
    bool long_first = false;
    double differing = 0;
    for (auto _ : state) {
        long_first = !long_first;
        Shown l, o;
        if (long_first) l = shown_in_own_process("long", megabytes);
        o = shown_in_own_process("ordinary", megabytes);
        if (!long_first) l = shown_in_own_process("long", megabytes);
        differing = std::max({differing, l.differing_share, o.differing_share});
        if (l.seconds < 0 || o.seconds < 0 || differing > bench::kMostTextDiffering) {
            state.counters["differing_share"] = differing;
            bench::fail(state, l.seconds < 0 || o.seconds < 0
                                   ? "a page did not show"
                                   : "a page window did not paint the texts the bare paint paints");
            break;
        }
        time_ratios.push_back(l.seconds / o.seconds);
        mem_ratios.push_back(l.mem_mb() / o.mem_mb());
        long_per_file.push_back(l.mem_per_file());
        ordinary_per_file.push_back(o.mem_per_file());
        long_seconds.push_back(l.seconds);
        ordinary_seconds.push_back(o.seconds);
        state.SetIterationTime(l.seconds);
    }
    counters(state, "x_time", time_ratios);
    counters(state, "x_mem", mem_ratios);
    counters(state, "long_mem_per_file", long_per_file);
    counters(state, "ordinary_mem_per_file", ordinary_per_file);
    state.counters["long_s_median"] = bench::quantile(long_seconds, 0.5);
    state.counters["ordinary_s_median"] = bench::quantile(ordinary_seconds, 0.5);
    state.counters["differing_share"] = differing;
}
BENCHMARK(BM_LongTextAgainstOrdinaryPage)
    ->ArgName("MB")
    ->Arg(5)
    ->Arg(15)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc == 4 && std::string(argv[1]) == "--page-shown") return page_shown_worker(argv[2], std::atoi(argv[3]));
    return bench::run_benchmarks(argc, argv);
}
