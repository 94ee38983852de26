// Updating a page of 500 simple texts (mixed faces, sizes, styles, alignments and angles) the way
// a page window does it (read the page file, build the page, draw every text as rotated 3-D text
// into the window's backing image), in author mode (every text registered again) and as a
// reader-mode repaint, against the bare cost of drawing the same texts in the same fonts,
// rectangles, angles and style layers into a QImage with QPainter from prepared fonts and lines;
// BM_TextPageAgainstBare takes the two in turn and reports their ratio with its spread.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/offscreen_main.h"
#include "bench/paired.h"
#include "bench/text_page.h"
#include "pagedb/state_resets.h"
#include "platform/gui/app.h"
#include "platform/gui/clock.h"
#include "platform/gui/font.h"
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
        platform::write_bytes(kPage, bench::text_page_text(items));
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
    for (auto _ : state) page.update();
}

QColor qcolour(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// One text of the bare paint, prepared once: its font (the page's font record, unsmoothed as
// the page draws it), its laid-out line and the outline of its letters.
struct BareText {
    QFont font;
    QStaticText line;
    QPointF at;  // where the line starts, from the rectangle's centre
    QRectF box;  // the rectangle about its centre
    QPointF centre;
    QPainterPath outline;
};

// The shadow and highlight colours and depths of every text's style string.
const QColor kShadow = qcolour(8421504), kHighlight = qcolour(16777215);
constexpr int kDepth = 2;

// The edge width of the inset and raised styles (1 to 4 and 8 to 11); 0 for the others.
int edge_width(int style) {
    switch (style) {
    case 1: case 3: case 8: case 10: return 1;
    case 2: case 4: return 2;
    case 9: case 11: return 3;
    default: return 0;
    }
}
bool inset(int style) { return style == 1 || style == 2 || style == 8 || style == 9; }

// The bare paint: the same texts in the same fonts, rectangles, alignments and angles, each drawn
// in the layers of its style (edges, shadow, block shadow, outline, mask), straight with QPainter
// from fonts, lines and outlines prepared beforehand, as the page keeps its laid-out texts.
class BarePaint {
public:
    explicit BarePaint(const std::vector<bench::BenchText>& items) : items_(items), target_(kWidth, kHeight, QImage::Format_RGB32) {
        for (const bench::BenchText& t : items) texts_.push_back(prepare(t));
        target_.fill(qcolour(bench::kTextPageBackground));
    }
    const QImage& image() const { return target_; }

    void paint() {
        QPainter p(&target_);
        for (std::size_t i = 0; i < items_.size(); ++i) paint_text(p, items_[i], texts_[i]);
        p.end();
        benchmark::DoNotOptimize(target_.constBits());
    }

private:
    static BareText prepare(const bench::BenchText& item) {
        const pagedb::TestoSem& t = item.text;
        BareText b;
        b.font = platform::qfont_from_bytes(platform::FontBytes(t.font.bytes.begin(), t.font.bytes.end()));
        b.font.setStyleStrategy(QFont::NoAntialias);
        const QRectF r(t.rect.left, t.rect.top, t.rect.right - t.rect.left, t.rect.bottom - t.rect.top);
        b.centre = r.center();
        b.box = QRectF(-r.width() / 2, -r.height() / 2, r.width(), r.height());
        b.line = QStaticText(QString::fromStdString(t.text));
        b.line.setTextFormat(Qt::PlainText);
        b.line.prepare(QTransform(), b.font);
        const qreal width = b.line.size().width();
        b.at = QPointF(item.align == 32 ? b.box.right() - width
                       : item.align == 16 ? b.box.left() + (b.box.width() - width) / 2
                                          : b.box.left(),
                       b.box.top());
        b.outline.addText(b.at + QPointF(0, QFontMetricsF(b.font).ascent()), b.font, QString::fromStdString(t.text));
        return b;
    }

    static void layer(QPainter& p, const BareText& b, QPointF offset) { p.drawStaticText(b.at + offset, b.line); }

    static void paint_text(QPainter& p, const bench::BenchText& item, const BareText& b) {
        p.save();
        p.setFont(b.font);
        p.translate(b.centre);
        if (item.angle) p.rotate(-item.angle);
        if (const int d = edge_width(item.style)) {
            p.setPen(inset(item.style) ? kShadow : kHighlight);
            layer(p, b, QPointF(-d, -d));
            p.setPen(inset(item.style) ? kHighlight : kShadow);
            layer(p, b, QPointF(d, d));
        }
        p.setPen(kShadow);
        if (item.style == 5) layer(p, b, QPointF(kDepth, kDepth));
        if (item.style == 6)
            for (int k = kDepth; k >= 1; --k) layer(p, b, QPointF(k, k));
        const QColor colour = qcolour(item.text.color);
        if (item.style == 15) p.fillRect(b.box, colour);
        p.setPen(item.style == 15 ? kHighlight : colour);
        if (item.style == 7) p.strokePath(b.outline, QPen(colour, 1));
        else layer(p, b, QPointF(0, 0));
        p.restore();
    }

    const std::vector<bench::BenchText>& items_;
    std::vector<BareText> texts_;
    QImage target_;
};

// What the page window and the bare paint painted: the pixels of text (not of the page's
// background colour) in the bare paint, and the pixels that are text in one and not in the other.
struct Painted {
    int text = 0, differing = 0;
    double differing_share() const { return text ? double(differing) / text : 1.0; }
};
// The share of differing pixels (of the text pixels) past which the two did not paint the same
// texts: the page draws the same texts in the same fonts, so only edge pixels of some letters differ.
constexpr double kMostDiffering = 0.25;

Painted compare(const QImage& page, const QImage& bare) {
    Painted p;
    const QRgb background = qcolour(bench::kTextPageBackground).rgb();
    if (page.size() != bare.size()) return p;
    for (int y = 0; y < bare.height(); ++y)
        for (int x = 0; x < bare.width(); ++x) {
            const bool in_bare = bare.pixel(x, y) != background, in_page = page.pixel(x, y) != background;
            p.text += in_bare;
            p.differing += in_bare != in_page;
        }
    return p;
}

void BM_BareTextPaint(benchmark::State& state) {
    BarePaint bare(setup().items);
    for (auto _ : state) bare.paint();
}

// The page update against the bare paint, the two taken in turn within each iteration so that
// both see the same machine: the counters give the median ratio of the pairs and the 10th and
// 90th percentiles as its spread. Argument as BM_TextPageUpdate.
void BM_TextPageAgainstBare(benchmark::State& state) {
    TextPageWindow page(state.range(0) == 1);
    BarePaint bare(setup().items);
    page.update();
    bare.paint();
    const Painted painted = compare(page.image(), bare.image());
    state.counters["text_pixels"] = painted.text;
    state.counters["differing_share"] = painted.differing_share();
    if (painted.text == 0 || painted.differing_share() > kMostDiffering)
        return state.SkipWithError("the page window did not paint the texts the bare paint paints");
    bench::arm_against_baseline(
        state, "bare", [&] { return bench::seconds_of([&] { page.update(); }); },
        [&] { return bench::seconds_of([&] { bare.paint(); }); });
}

BENCHMARK(BM_TextPageUpdate)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareTextPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextPageAgainstBare)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

PELAGRIN_OFFSCREEN_BENCHMARK_MAIN()
