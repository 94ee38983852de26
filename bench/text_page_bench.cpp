// Updating a page of 500 simple texts (mixed faces, sizes, styles, alignments and angles) the way
// a page window does it (read the page file, build the page, draw every text as rotated 3-D text
// into the window's backing image), in author mode (every text registered again) and as a
// reader-mode repaint, against the bare cost of drawing the same texts in the same fonts,
// rectangles, angles and style layers into a QImage with QPainter from prepared fonts and lines;
// BM_TextPageAgainstBare takes the two in turn and reports their ratio with its spread.
// Every update is checked: the window is erased to its background before each timed update and
// the bare paint's picture to the page's background colour (untimed), and the picture the last
// timed update left is compared with the bare paint's; an update that paints nothing or otherwise
// fails the run. PELAGRIN_BENCH_EMPTY gives the page file no texts, while the bare paint keeps them.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>
#include <vector>

#include "bench/offscreen_main.h"
#include "bench/painted.h"
#include "bench/paired.h"
#include "bench/text_page.h"
#include "pagedb/state_resets.h"
#include "platform/gui/app.h"
#include "platform/gui/clock.h"
#include "platform/gui/draw.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "platform/host/drives.h"
#include "platform/host/files.h"
#include "render/install.h"
#include "shell/facts.h"
#include "shell/page_loading.h"
#include "text_controls/install.h"

namespace {

using pagedb::Term;

constexpr int kTexts = 500;
// The share of differing pixels past which the page did not paint the bare paint's texts: the
// page draws the same texts in the same fonts, and edge pixels of some letters differ (0.062 of
// the texts' pixels), where a text in ten left out makes 0.076 or more.
constexpr double kMostDiffering = 0.07;
constexpr int kWidth = 800, kHeight = 600;
const char* const kPage = "C:\\testi.pag";

struct Setup {
    QTemporaryDir dir;
    std::vector<bench::BenchText> items = bench::bench_texts(kTexts);

    Setup() {
        platform::app_Ensure();
        platform::clock_UseVirtual(true);
        platform::set_drive_root('C', dir.path());
        platform::set_program_folder_host(dir.path());
        // PELAGRIN_BENCH_EMPTY: the page file holds no texts, the bare paint keeps them.
        platform::write_bytes(kPage, bench::text_page_text(bench::empty_input() ? std::vector<bench::BenchText>{} : items));
        pagedb::rimetti_tutto(Term::binary(""));
        render::install();
        text_controls::install();
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

// The page window of the text page in author mode (reader false: every text registered on each
// update) or reader mode (a repaint of a page shown).
class TextPageWindow {
public:
    explicit TextPageWindow(bool reader) {
        setup();
        auto& facts = pagedb::database_stato();
        shell::set_single(facts, shell::str_fact("voduru_zureduv", reader ? "zureduv" : "voduru"));
        shell::set_single(facts, shell::str_fact("evita_update", reader ? "si" : "no"));
        w_ = platform::win_Create(platform::w_TopLevel, {0, 0, kWidth, kHeight}, kPage, 0, {}, {11}, {});
    }
    ~TextPageWindow() {
        auto& facts = pagedb::database_stato();
        benchmark::DoNotOptimize(facts.count("struttura_unica"));
        platform::win_Destroy(w_);
        facts.remove_all("struttura_unica");
    }
    TextPageWindow(const TextPageWindow&) = delete;
    TextPageWindow& operator=(const TextPageWindow&) = delete;

    void update() {
        pagedb::cancella_il_cancellabile();
        shell::carica_la_pagina(w_, kPage);
    }
    // The window erased to its own background, as before its first paint.
    void erase() { platform::win_Erase(w_); }
    // The window's picture against the bare paint's; false, failing the run, when it differs.
    bool painted_as(benchmark::State& state, const bench::BareTextPaint& bare) const {
        return bench::check_painted(state, image(), bare.image(), bench::text_colour(bench::kTextPageBackground).rgb(),
                                    bench::Match::coverage, kMostDiffering);
    }
    // The window's picture as painted.
    QImage image() const {
        const platform::Picture picture = platform::pict_GetFromWin(w_, platform::win_GetClientRect(w_));
        QImage painted = platform::pict_Image(picture).convertToFormat(QImage::Format_RGB32);
        platform::pict_Destroy(picture);
        return painted;
    }

private:
    platform::Window w_;
};

// Argument 0: author mode, every text registered; 1: reader mode, a repaint of a page shown.
void BM_TextPageUpdate(benchmark::State& state) {
    TextPageWindow page(state.range(0) == 1);
    bench::BareTextPaint bare(setup().items);
    bare.paint();
    bench::timed_on_erased(state, [&] { page.erase(); }, [&] { page.update(); });
    page.painted_as(state, bare);
}

void BM_BareTextPaint(benchmark::State& state) {
    bench::BareTextPaint bare(setup().items);
    bench::timed_on_erased(state, [&] { bare.erase(); }, [&] { bare.paint(); });
}

// The page update against the bare paint, the two taken in turn within each iteration so that
// both see the same machine: the counters give the median ratio of the pairs and the 10th and
// 90th percentiles as its spread. Argument as BM_TextPageUpdate.
void BM_TextPageAgainstBare(benchmark::State& state) {
    TextPageWindow page(state.range(0) == 1);
    bench::BareTextPaint bare(setup().items);
    page.update();
    bare.paint();
    if (!page.painted_as(state, bare)) return;
    bench::erased_against_bare(state, page, bare);
    page.painted_as(state, bare);
}

BENCHMARK(BM_TextPageUpdate)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareTextPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextPageAgainstBare)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

PELAGRIN_OFFSCREEN_BENCHMARK_MAIN()
