// Updating a page of 500 simple texts (mixed faces, sizes, styles, alignments and angles) the way
// a page window does it (read the page file, build the page, draw every text as rotated 3-D text
// into the window's backing image), in author mode (every text registered again) and as a
// reader-mode repaint, against the bare cost of drawing the same texts, turned by their angles,
// into a QImage with QPainter from prepared fonts.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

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

// Argument 0: author mode, every text registered; 1: reader mode, a repaint of a page shown.
void BM_TextPageUpdate(benchmark::State& state) {
    setup();
    const bool reader = state.range(0) == 1;
    auto& facts = pagedb::database_stato();
    shell::set_single(facts, shell::str_fact("voduru_zureduv", reader ? "zureduv" : "voduru"));
    shell::set_single(facts, shell::str_fact("evita_update", reader ? "si" : "no"));
    const platform::Window w = platform::win_Create(platform::w_TopLevel, {0, 0, kWidth, kHeight}, kPage, 0, {}, {11}, {});
    for (auto _ : state) {
        pagedb::cancella_il_cancellabile();
        shell::carica_la_pagina(w, kPage);
    }
    benchmark::DoNotOptimize(facts.count("struttura_unica"));
    platform::win_Destroy(w);
    facts.remove_all("struttura_unica");
}

QColor qcolour(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

void BM_BareTextPaint(benchmark::State& state) {
    const Setup& s = setup();
    std::vector<QFont> fonts;
    for (const bench::TextSpec& t : s.specs) {
        QFont f(t.face);
        f.setPixelSize((t.points * 96 + 36) / 72);
        f.setBold(t.weight == 700);
        f.setItalic(t.italic);
        fonts.push_back(f);
    }
    QImage target(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&target);
        for (std::size_t i = 0; i < s.specs.size(); ++i) {
            const pagedb::TestoSem& t = s.specs[i].text;
            const QRectF r(t.rect.left, t.rect.top, t.rect.right - t.rect.left, t.rect.bottom - t.rect.top);
            p.save();
            p.translate(r.center());
            p.rotate(-s.specs[i].angle);
            p.setFont(fonts[i]);
            p.setPen(qcolour(t.color));
            const int align = s.specs[i].align == 16 ? Qt::AlignHCenter : s.specs[i].align == 32 ? Qt::AlignRight : Qt::AlignLeft;
            p.drawText(r.translated(-r.center()), align | Qt::AlignTop, QString::fromStdString(t.text));
            p.restore();
        }
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

BENCHMARK(BM_TextPageUpdate)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareTextPaint)->Unit(benchmark::kMillisecond);

}  // namespace

PELAGRIN_OFFSCREEN_BENCHMARK_MAIN()
