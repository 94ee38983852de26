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
// 10th and 90th percentiles. Every benchmark of a page update first checks the window's picture
// against the bare paint's ("differing_share") and fails the run when the page painted otherwise.
// Before each timed update the window is erased to its background, and the bare paint's picture
// to white, untimed; the picture the last timed update left is checked again, so that an update
// that paints nothing fails the run as one that paints wrong does.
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
#include "bench/painted.h"
#include "bench/picture_page.h"
#include "bench/paired.h"
#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "pagedb/state_resets.h"
#include "pagedb/term_text.h"
#include "platform/gui/app.h"
#include "platform/gui/draw.h"
#include "platform/gui/picture.h"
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
constexpr int kWidth = bench::kPictureWidth, kHeight = bench::kPictureHeight;
using bench::kAllKinds;
using bench::qcolour;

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
                            bench::picture_rect(i)});
    }
    return drawings;
}

struct Setup {
    QTemporaryDir dir;
    bench::PicturePage pages[kAllKinds + 1];
    std::vector<pagedb::OggettoG> drawings = make_drawings();
    QImage tile = bench::tile_image(), placed = bench::placed_image();
    // The page files hold no objects (PELAGRIN_BENCH_EMPTY), the bare paints keep theirs.
    bool empty = bench::empty_input();

    Setup() {
        platform::app_Ensure();
        platform::set_drive_root('C', dir.path());
        platform::set_program_folder_host(dir.path());
        QDir(dir.path()).mkpath("corso");
        tile.save(dir.filePath("corso/tile.bmp"));
        placed.save(dir.filePath("corso/foto.bmp"));
        for (int kind = 0; kind <= kAllKinds; ++kind) {
            pages[kind] = bench::make_picture_page(kObjects, "C:\\corso\\tile.bmp", "C:\\corso\\foto.bmp", kind);
            platform::write_bytes(page_file(kind), bench::picture_page_text(empty ? bench::PicturePage{} : pages[kind]));
        }
        const std::vector<pagedb::OggettoG> drawn = empty ? std::vector<pagedb::OggettoG>{} : drawings;
        platform::write_bytes(kDrawingsFile, pagedb::term_to_string(pagedb::list_fact("disegni", drawn)) + "\r\n");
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
    // The window erased to its own background, as before its first paint.
    void erase() { platform::win_Erase(w_); }
    // The first update, untimed, then its picture against the bare paint's; false, failing the
    // run, when the page file does not read as facts (a benchmark never times a page that stops at
    // its first bad line) or the page painted otherwise than the bare paint.
    template <class Bare>
    bool first_update(benchmark::State& state, Bare& bare) {
        update();
        if (!pagedb::reads_as_facts(pagedb::database_pagina(), platform::read_bytes(file_))) {
            bench::fail(state, "the page file did not load");
            return false;
        }
        bare.paint();
        return painted_as(state, bare);
    }
    // The window's picture against the bare paint's last picture; false, failing the run, when
    // the page painted otherwise.
    template <class Bare>
    bool painted_as(benchmark::State& state, const Bare& bare) const {
        return bench::check_painted(state, image(), bare.image(), qRgb(255, 255, 255), Bare::kMatch,
                                    Bare::kMostDiffering);
    }
    // The window's picture as painted.
    QImage image() const {
        const platform::Picture picture = platform::pict_GetFromWin(w_, platform::win_GetClientRect(w_));
        QImage painted = platform::pict_Image(picture);
        platform::pict_Destroy(picture);
        return painted;
    }

private:
    std::string file_;
    platform::Window w_;
};

// The same objects painted straight from decoded images and worked-out gradient bands: the
// page paints the same colours pixel for pixel.
class BarePaint : public bench::BarePicturePaint {
public:
    static constexpr bench::Match kMatch = bench::Match::colours;
    static constexpr double kMostDiffering = 0;
    explicit BarePaint(int kind) : BarePicturePaint(setup().pages[kind], setup().tile, setup().placed) {}
};

// Timed updates of the page, each over the window erased untimed; then the check of what the
// last one painted against the bare paint's picture.
template <class Bare>
void updates_on_erased(benchmark::State& state, PageUpdate& page, const Bare& bare) {
    bench::timed_on_erased(state, [&] { page.erase(); }, [&] { page.update(); });
    page.painted_as(state, bare);
}

void BM_PageUpdate(benchmark::State& state) {
    setup();
    PageUpdate page(page_file(int(state.range(0))));
    BarePaint bare(int(state.range(0)));
    if (!page.first_update(state, bare)) return;
    updates_on_erased(state, page, bare);
}

void BM_BarePaint(benchmark::State& state) {
    BarePaint bare(int(state.range(0)));
    bench::timed_on_erased(state, [&] { bare.erase(); }, [&] { bare.paint(); });
}

// `page` and `bare` in turn within each iteration (bench/paired.h), each over its erased picture;
// then the check of what the last ones painted.
template <class Page, class Bare>
void page_against_bare(benchmark::State& state, Page& page, Bare& bare) {
    bench::erased_against_bare(state, page, bare);
    page.painted_as(state, bare);
}

void BM_PageAgainstBare(benchmark::State& state) {
    setup();
    PageUpdate page(page_file(int(state.range(0))));
    BarePaint bare(int(state.range(0)));
    // The first update registers the pictures and makes the window's image.
    if (!page.first_update(state, bare)) return;
    page_against_bare(state, page, bare);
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
    // The page draws the same figures, its lines and curves rasterised otherwise in places: 0.0046
    // of the drawn pixels differ, where a drawing in ten left out makes 0.02 or more.
    static constexpr bench::Match kMatch = bench::Match::coverage;
    static constexpr double kMostDiffering = 0.01;
    BareDrawings() : target_(kWidth, kHeight, QImage::Format_RGB32) {
        for (const pagedb::OggettoG& o : setup().drawings) {
            const platform::Rct r{o.rect.left, o.rect.top, o.rect.right, o.rect.bottom};
            bare_.push_back({QPen(qcolour(o.pen_color), o.pen_width <= 1 ? 0 : o.pen_width),
                             QBrush(qcolour(o.fill_color), bare_brush(*render::motivo_del_riempimento(o.fill))),
                             *render::chiamate_figura(o.shape, r)});
        }
        target_.fill(Qt::white);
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
    const QImage& image() const { return target_; }
    void erase() { target_.fill(Qt::white); }

private:
    struct Bare {
        QPen pen;
        QBrush brush;
        std::vector<render::ShapeCall> calls;
    };
    std::vector<Bare> bare_;
    QImage target_;
};

// The drawings page updated as a page window does it (read, build, paint, register in author mode).
void BM_DrawingsUpdate(benchmark::State& state) {
    setup();
    PageUpdate page(kDrawingsFile);
    BareDrawings bare;
    if (!page.first_update(state, bare)) return;
    updates_on_erased(state, page, bare);
}

void BM_DrawingsBarePaint(benchmark::State& state) {
    BareDrawings bare;
    bench::timed_on_erased(state, [&] { bare.erase(); }, [&] { bare.paint(); });
}

void BM_DrawingsAgainstBare(benchmark::State& state) {
    setup();
    PageUpdate page(kDrawingsFile);
    BareDrawings bare;
    if (!page.first_update(state, bare)) return;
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
