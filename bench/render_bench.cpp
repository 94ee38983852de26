// Updating a page of 500 background and picture objects (colour rectangles, gradients, tiled
// pictures and placed pictures) the way a page window does it (read the page file, build the
// page, paint every object into the window's backing image), against the bare cost of painting
// the same rectangles, gradient bands and pictures into a QImage with QPainter from decoded images.
// A gradient is painted as the page paints it: its two colours in 32 bands of plain colour, each
// band filled as one rectangle (the bands' rectangles and colours worked out beforehand).
// The same for a page of 500 drawings over every figure of the catalogue and every fill word,
// against painting their lines, polygons, rectangles, ellipses and arcs straight with QPainter.
// The `...AgainstBare` benchmarks take the page update and the bare paint in turn within each
// iteration, so that both see the same machine, and give the median ratio of the pairs with its
// 10th and 90th percentiles.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "bench/offscreen_main.h"
#include "bench/quantile.h"
#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "pagedb/state_resets.h"
#include "pagedb/term_text.h"
#include "platform/gui/app.h"
#include "platform/gui/window.h"
#include "platform/host/drives.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "render/fill_styles.h"
#include "render/gradient_text.h"
#include "render/install.h"
#include "render/shape_catalogue.h"
#include "shell/facts.h"
#include "shell/page_loading.h"

namespace {

using pagedb::Term;

constexpr int kObjects = 500;  // a quarter of each kind
constexpr int kWidth = 800, kHeight = 600;
constexpr int kTile = 32;
const char* const kModes[] = {"semplice", "stira", "sprite", "riempi rettangolo"};

pagedb::Rct rect_of(int i) {
    const int x = (i * 37) % (kWidth - 120), y = (i * 53) % (kHeight - 90);
    return {x, y, x + 120, y + 90};
}
QRect qrect(const pagedb::Rct& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }
QColor qcolour(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The pictures: a tile and a placed picture with a white border (so that sprites show through).
QImage tile_image() {
    QImage image(kTile, kTile, QImage::Format_RGB32);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) image.setPixel(x, y, qRgb(x * 8, y * 8, 128));
    return image;
}
QImage placed_image() {
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(10, 10, 100, 70, QColor(200, 60, 20));
    return image;
}

struct Page {
    std::vector<pagedb::Colore> colours;
    std::vector<pagedb::Immagine> backgrounds;  // gradients and tiled pictures, in turn
    std::vector<pagedb::Immagine> images;
};

// The objects of kind `only` (0 colours, 1 gradients, 2 tiled pictures, 3 placed pictures), or of
// every kind for kAllKinds.
constexpr int kAllKinds = 4;
Page make_page(const std::string& tile, const std::string& placed, int only) {
    Page page;
    for (int i = 0; i < kObjects; ++i) {
        if (only != kAllKinds && i % 4 != only) continue;
        const int colour = (i * 2654435761u) & 0xFFFFFF;
        switch (i % 4) {
        case 0: page.colours.push_back({colour == 16777215 ? 0 : colour, rect_of(i)}); break;
        case 1:
            page.backgrounds.push_back(
                {std::to_string(colour) + " " + std::to_string(colour ^ 0xFFFF) + " 1 32", "", "", rect_of(i)});
            break;
        case 2: page.backgrounds.push_back({tile, "", "", rect_of(i)}); break;
        case 3: page.images.push_back({placed, kModes[(i / 4) % 4], "1000 1 1", rect_of(i)}); break;
        }
    }
    return page;
}

std::string page_text(const Page& page) {
    std::vector<Term> background;
    pagedb::codec::put(background, page.colours);
    pagedb::codec::put(background, page.backgrounds);
    return pagedb::term_to_string(Term::compound("sfondo", std::move(background))) + "\r\n" +
           pagedb::term_to_string(pagedb::list_fact("immagini_assolute", page.images)) + "\r\n";
}

std::string page_file(int kind) { return "C:\\corso\\pagina" + std::to_string(kind) + ".pag"; }

// The drawings page: object i is figure i mod 39 with fill word i mod 8, in a rectangle of its own.
constexpr const char* kFills[] = {"solido",           "trasparente",     "quadretti",          "quadretti trasversali",
                                  "righe orizzontali", "righe verticali", "diagonali a destra", "diagonali a sinistra"};
const std::string kDrawingsFile = "C:\\corso\\disegni.pag";

std::vector<pagedb::OggettoG> make_drawings() {
    const auto& names = render::nomi_del_catalogo();
    std::vector<pagedb::OggettoG> drawings;
    for (int i = 0; i < kObjects; ++i) {
        const int colour = (i * 2654435761u) & 0xFFFFFF;
        drawings.push_back({std::string(names[i % names.size()]), kFills[i % 8], 1 + i % 3, colour ^ 0xFFFFFF, colour,
                            rect_of(i)});
    }
    return drawings;
}

struct Setup {
    QTemporaryDir dir;
    Page pages[kAllKinds + 1];
    std::vector<pagedb::OggettoG> drawings = make_drawings();
    QImage tile = tile_image(), placed = placed_image();

    Setup() {
        platform::app_Ensure();
        platform::set_drive_root('C', dir.path());
        platform::set_program_folder_host(dir.path());
        QDir(dir.path()).mkpath("corso");
        tile.save(dir.filePath("corso/tile.bmp"));
        placed.save(dir.filePath("corso/foto.bmp"));
        for (int kind = 0; kind <= kAllKinds; ++kind) {
            pages[kind] = make_page("C:\\corso\\tile.bmp", "C:\\corso\\foto.bmp", kind);
            platform::write_bytes(page_file(kind), page_text(pages[kind]));
        }
        platform::write_bytes(kDrawingsFile, pagedb::term_to_string(pagedb::list_fact("disegni", drawings)) + "\r\n");
        pagedb::rimetti_tutto(Term::binary(""));
        shell::set_single(pagedb::database_stato(), shell::str_fact("pagine_proibite", "non proibite"));
        // Every page is updated in author mode, whichever benchmark runs first.
        shell::set_single(pagedb::database_stato(), shell::str_fact("voduru_zureduv", "voduru"));
        render::install();
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

// The page window's update: read the file, build and paint every object, registering the images.
class PageUpdate {
public:
    explicit PageUpdate(std::string file)
        : file_(std::move(file)),
          w_(platform::win_Create(platform::w_TopLevel, {0, 0, kWidth, kHeight}, file_, 0, {}, {11}, {})) {}
    ~PageUpdate() {
        benchmark::DoNotOptimize(pagedb::database_stato().count("struttura_unica"));
        platform::win_Destroy(w_);
    }
    PageUpdate(const PageUpdate&) = delete;
    PageUpdate& operator=(const PageUpdate&) = delete;
    void update() {
        pagedb::database_stato().remove_all("struttura_unica");
        shell::carica_la_pagina(w_, file_);
    }
    // The first update, untimed; false when the page file does not read as facts, so that a
    // benchmark never times a page that stops at its first bad line.
    bool first_update() {
        update();
        return pagedb::reads_as_facts(pagedb::database_pagina(), platform::read_bytes(file_));
    }

private:
    std::string file_;
    platform::Window w_;
};

void BM_PageUpdate(benchmark::State& state) {
    setup();
    PageUpdate page(page_file(int(state.range(0))));
    if (!page.first_update()) return state.SkipWithError("the page file did not load");
    for (auto _ : state) page.update();
}

void paint_tiles(QPainter& p, const QImage& tile, const QRect& r) {
    p.save();
    p.setClipRect(r);
    for (int x = r.left(); x <= r.right(); x += tile.width())
        for (int y = r.top(); y <= r.bottom(); y += tile.height()) p.drawImage(x, y, tile);
    p.restore();
}

// A gradient as the page paints it, left to right in bands of plain colour: pixel column x of a
// rectangle w wide lies in band min(x / (w - 1) * steps, steps - 1), whose colour lies band /
// (steps - 1) of the way from the start colour to the end colour, channel by channel, rounded.
struct Band {
    QRect rect;
    QColor colour;
};
std::vector<Band> gradient_bands(const pagedb::Rct& rect, const render::GradientText& g) {
    const QRect r = qrect(rect);
    const int steps = std::max(g.steps, 1);
    const auto band_of = [&](int x) {
        const double s = r.width() > 1 ? double(x) / (r.width() - 1) : 0.0;
        return std::clamp(int(s * steps), 0, steps - 1);
    };
    const auto colour_of = [&](int band) {
        const auto channel = [&](int shift) {
            const int a = int((g.start >> shift) & 0xFF), b = int((g.end >> shift) & 0xFF);
            return steps > 1 ? a + int(std::lround(double(b - a) * band / (steps - 1))) : a;
        };
        return QColor(channel(0), channel(8), channel(16));
    };
    std::vector<Band> bands;
    for (int x = 0; x < r.width();) {
        const int band = band_of(x);
        int end = x + 1;
        while (end < r.width() && band_of(end) == band) ++end;
        bands.push_back({QRect(r.left() + x, r.top(), end - x, r.height()), colour_of(band)});
        x = end;
    }
    return bands;
}

// The same objects painted straight from decoded images and worked-out gradient bands.
class BarePaint {
public:
    explicit BarePaint(int kind) : page_(setup().pages[kind]), target_(kWidth, kHeight, QImage::Format_RGB32) {
        const Setup& s = setup();
        sprite_ = s.placed.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < sprite_.height(); ++y)
            for (int x = 0; x < sprite_.width(); ++x)
                if (sprite_.pixel(x, y) == qRgb(255, 255, 255)) sprite_.setPixel(x, y, qRgba(0, 0, 0, 0));
        // Premultiplied, the form QPainter draws without converting each time (an ARGB32 sprite
        // took about three times as long to draw).
        sprite_.convertTo(QImage::Format_ARGB32_Premultiplied);
        for (const pagedb::Immagine& b : page_.backgrounds)
            if (const auto g = render::leggi_gradiente(b.file)) gradients_.push_back(gradient_bands(b.rect, *g));
    }
    void paint() {
        const Setup& s = setup();
        QPainter p(&target_);
        for (const pagedb::Colore& c : page_.colours) p.fillRect(qrect(c.rect), qcolour(c.color));
        std::size_t gradient = 0;
        for (const pagedb::Immagine& b : page_.backgrounds) {
            if (b.file.find(".bmp") != std::string::npos) {
                paint_tiles(p, s.tile, qrect(b.rect));
                continue;
            }
            for (const Band& band : gradients_[gradient]) p.fillRect(band.rect, band.colour);
            ++gradient;
        }
        for (const pagedb::Immagine& i : page_.images) {
            if (i.mode == "riempi rettangolo") paint_tiles(p, s.placed, qrect(i.rect));
            else p.drawImage(qrect(i.rect), i.mode == "sprite" ? sprite_ : s.placed);
        }
        p.end();
        benchmark::DoNotOptimize(target_.constBits());
    }

private:
    const Page& page_;
    QImage sprite_;
    std::vector<std::vector<Band>> gradients_;
    QImage target_;
};

void BM_BarePaint(benchmark::State& state) {
    BarePaint bare(int(state.range(0)));
    for (auto _ : state) bare.paint();
}

// `page` and `bare` in turn within each iteration, the one to go first alternating: the counters
// give the median ratio of the pairs and its 10th and 90th percentiles.
template <class Page, class Bare>
void page_against_bare(benchmark::State& state, Page& page, Bare& bare) {
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](auto&& work) {
        const auto start = Clock::now();
        work();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    std::vector<double> ratios;
    bool page_first = false;
    for (auto _ : state) {
        page_first = !page_first;
        double page_s = 0, bare_s = 0;
        if (page_first) page_s = seconds([&] { page.update(); });
        bare_s = seconds([&] { bare.paint(); });
        if (!page_first) page_s = seconds([&] { page.update(); });
        ratios.push_back(page_s / bare_s);
    }
    state.counters["x_bare_median"] = bench::quantile(ratios, 0.5);
    state.counters["x_bare_p10"] = bench::quantile(ratios, 0.1);
    state.counters["x_bare_p90"] = bench::quantile(ratios, 0.9);
}

void BM_PageAgainstBare(benchmark::State& state) {
    setup();
    PageUpdate page(page_file(int(state.range(0))));
    BarePaint bare(int(state.range(0)));
    // The first update registers the pictures and makes the window's image.
    if (!page.first_update()) return state.SkipWithError("the page file did not load");
    page_against_bare(state, page, bare);
}

// The drawings page updated as a page window does it (read, build, paint, register in author mode).
void BM_DrawingsUpdate(benchmark::State& state) {
    setup();
    PageUpdate page(kDrawingsFile);
    if (!page.first_update()) return state.SkipWithError("the page file did not load");
    for (auto _ : state) page.update();
}

Qt::BrushStyle bare_brush(int pattern) {
    static const Qt::BrushStyle styles[] = {Qt::NoBrush,     Qt::NoBrush,      Qt::SolidPattern, Qt::HorPattern, Qt::VerPattern,
                                            Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    return styles[pattern];
}

void bare_call(QPainter& p, const render::ShapeCall& c) {
    using K = render::ShapeCall;
    QPolygon poly;
    for (const platform::Pnt& q : c.points) poly << QPoint(q.x, q.y);
    const QRect r(c.rect.left, c.rect.top, c.rect.right - c.rect.left - 1, c.rect.bottom - c.rect.top - 1);
    switch (c.kind) {
    case K::Line: p.drawLine(poly[0], poly[1]); break;
    case K::Polyline: p.drawPolyline(poly); break;
    case K::Polygon: p.drawPolygon(poly, Qt::OddEvenFill); break;
    case K::Rect: p.drawRect(r); break;
    case K::Ellipse: p.drawEllipse(r); break;
    case K::RoundRect: p.drawRoundedRect(r, 5, 5); break;
    case K::Arc: p.drawArc(r, 0, 180 * 16); break;
    case K::Pen: p.setPen(QPen(qcolour(int(c.pen.colour)), 0)); break;
    }
}

// The same primitives painted straight with QPainter, their points worked out beforehand.
class BareDrawings {
public:
    BareDrawings() : target_(kWidth, kHeight, QImage::Format_RGB32) {
        for (const pagedb::OggettoG& o : setup().drawings) {
            const platform::Rct r{o.rect.left, o.rect.top, o.rect.right, o.rect.bottom};
            bare_.push_back({QPen(qcolour(o.pen_color), o.pen_width <= 1 ? 0 : o.pen_width),
                             QBrush(qcolour(o.fill_color), bare_brush(*render::motivo_del_riempimento(o.fill))),
                             *render::chiamate_figura(o.shape, r)});
        }
    }
    void paint() {
        QPainter p(&target_);
        for (const Bare& b : bare_) {
            p.setPen(b.pen);
            p.setBrush(b.brush);
            for (const render::ShapeCall& c : b.calls) bare_call(p, c);
        }
        p.end();
        benchmark::DoNotOptimize(target_.constBits());
    }

private:
    struct Bare {
        QPen pen;
        QBrush brush;
        std::vector<render::ShapeCall> calls;
    };
    std::vector<Bare> bare_;
    QImage target_;
};

void BM_DrawingsBarePaint(benchmark::State& state) {
    BareDrawings bare;
    for (auto _ : state) bare.paint();
}

void BM_DrawingsAgainstBare(benchmark::State& state) {
    setup();
    PageUpdate page(kDrawingsFile);
    BareDrawings bare;
    if (!page.first_update()) return state.SkipWithError("the page file did not load");
    page_against_bare(state, page, bare);
}

BENCHMARK(BM_DrawingsUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawingsBarePaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawingsAgainstBare)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Argument 4: the page of 500 objects; 0 to 3: its 125 objects of one kind alone.
BENCHMARK(BM_PageUpdate)->DenseRange(0, kAllKinds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePaint)->DenseRange(0, kAllKinds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageAgainstBare)->DenseRange(0, kAllKinds)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

PELAGRIN_OFFSCREEN_BENCHMARK_MAIN()
