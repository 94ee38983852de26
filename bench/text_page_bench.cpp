// Updating a page of 500 simple texts (mixed faces, sizes, styles, alignments and angles) the way
// a page window does it (read the page file, build the page, draw every text as rotated 3-D text
// into the window's backing image), in author mode (every text registered again) and as a
// reader-mode repaint, against the bare cost of drawing the same texts, turned by their angles,
// into a QImage with QPainter from prepared fonts; BM_TextPageAgainstBare takes the two in turn
// and reports their ratio with its spread.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/offscreen_main.h"
#include "bench/text_page.h"
#include "pagedb/state_resets.h"
#include "platform/gui/app.h"
#include "platform/gui/clock.h"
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
constexpr int kWidth = 800, kHeight = 600;
const char* const kPage = "C:\\testi.pag";

struct Setup {
    QTemporaryDir dir;
    std::vector<bench::TextSpec> specs = bench::text_specs(kTexts);

    Setup() {
        platform::app_Ensure();
        platform::clock_UseVirtual(true);
        platform::set_drive_root('C', dir.path());
        platform::set_program_folder_host(dir.path());
        platform::write_text(kPage, bench::text_page_text(specs));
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

private:
    platform::Window w_;
};

// Argument 0: author mode, every text registered; 1: reader mode, a repaint of a page shown.
void BM_TextPageUpdate(benchmark::State& state) {
    TextPageWindow page(state.range(0) == 1);
    for (auto _ : state) page.update();
}

QColor qcolour(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The bare paint: the same texts, turned by their angles, into a QImage from prepared fonts.
class BarePaint {
public:
    explicit BarePaint(const std::vector<bench::TextSpec>& specs) : specs_(specs), target_(kWidth, kHeight, QImage::Format_RGB32) {
        for (const bench::TextSpec& t : specs) {
            QFont f(t.face);
            f.setPixelSize((t.points * 96 + 36) / 72);
            f.setBold(t.weight == 700);
            f.setItalic(t.italic);
            fonts_.push_back(f);
        }
    }

    void paint() {
        QPainter p(&target_);
        for (std::size_t i = 0; i < specs_.size(); ++i) {
            const pagedb::TestoSem& t = specs_[i].text;
            const QRectF r(t.rect.left, t.rect.top, t.rect.right - t.rect.left, t.rect.bottom - t.rect.top);
            p.save();
            p.translate(r.center());
            p.rotate(-specs_[i].angle);
            p.setFont(fonts_[i]);
            p.setPen(qcolour(t.color));
            const int align = specs_[i].align == 16 ? Qt::AlignHCenter : specs_[i].align == 32 ? Qt::AlignRight : Qt::AlignLeft;
            p.drawText(r.translated(-r.center()), align | Qt::AlignTop, QString::fromStdString(t.text));
            p.restore();
        }
        p.end();
        benchmark::DoNotOptimize(target_.constBits());
    }

private:
    const std::vector<bench::TextSpec>& specs_;
    std::vector<QFont> fonts_;
    QImage target_;
};

void BM_BareTextPaint(benchmark::State& state) {
    BarePaint bare(setup().specs);
    for (auto _ : state) bare.paint();
}

// The value below which the given share of the sorted values lies.
double quantile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

// The page update against the bare paint, the two taken in turn within each iteration so that
// both see the same machine: the counters give the median ratio of the pairs and the 10th and
// 90th percentiles as its spread. Argument as BM_TextPageUpdate.
void BM_TextPageAgainstBare(benchmark::State& state) {
    TextPageWindow page(state.range(0) == 1);
    BarePaint bare(setup().specs);
    using Clock = std::chrono::steady_clock;
    std::vector<double> ratios;
    for (auto _ : state) {
        const auto start = Clock::now();
        page.update();
        const auto middle = Clock::now();
        bare.paint();
        const auto end = Clock::now();
        ratios.push_back(std::chrono::duration<double>(middle - start).count() /
                         std::chrono::duration<double>(end - middle).count());
    }
    state.counters["x_bare_median"] = quantile(ratios, 0.5);
    state.counters["x_bare_p10"] = quantile(ratios, 0.1);
    state.counters["x_bare_p90"] = quantile(ratios, 0.9);
}

BENCHMARK(BM_TextPageUpdate)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareTextPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextPageAgainstBare)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

PELAGRIN_OFFSCREEN_BENCHMARK_MAIN()
