// Updating a page of 500 background and picture objects (colour rectangles, gradients, tiled
// pictures and placed pictures) the way a page window does it (read the page file, build the
// page, paint every object into the window's backing image), against the bare cost of painting
// the same rectangles, gradients and pictures into a QImage with QPainter from decoded images.
// The same for a page of 500 drawings over every figure of the catalogue and every fill word,
// against painting their lines, polygons, rectangles, ellipses and arcs straight with QPainter.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "bench/offscreen_main.h"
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
            platform::write_text(page_file(kind), page_text(pages[kind]));
        }
        platform::write_text(kDrawingsFile, pagedb::term_to_string(pagedb::list_fact("disegni", drawings)) + "\r\n");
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
void BM_PageUpdate(benchmark::State& state) {
    setup();
    const std::string file = page_file(int(state.range(0)));
    const platform::Window w = platform::win_Create(platform::w_TopLevel, {0, 0, kWidth, kHeight}, file, 0, {}, {11}, {});
    for (auto _ : state) {
        pagedb::database_stato().remove_all("struttura_unica");
        shell::carica_la_pagina(w, file);
    }
    benchmark::DoNotOptimize(pagedb::database_stato().count("struttura_unica"));
    platform::win_Destroy(w);
}

void paint_tiles(QPainter& p, const QImage& tile, const QRect& r) {
    p.save();
    p.setClipRect(r);
    for (int x = r.left(); x <= r.right(); x += tile.width())
        for (int y = r.top(); y <= r.bottom(); y += tile.height()) p.drawImage(x, y, tile);
    p.restore();
}

// The same objects painted straight from decoded images.
void BM_BarePaint(benchmark::State& state) {
    Setup& s = setup();
    const Page& page = s.pages[state.range(0)];
    QImage sprite = s.placed.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < sprite.height(); ++y)
        for (int x = 0; x < sprite.width(); ++x)
            if (sprite.pixel(x, y) == qRgb(255, 255, 255)) sprite.setPixel(x, y, qRgba(0, 0, 0, 0));
    // Premultiplied, the form QPainter draws without converting each time (an ARGB32 sprite
    // took about three times as long to draw).
    sprite.convertTo(QImage::Format_ARGB32_Premultiplied);
    QImage target(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&target);
        for (const pagedb::Colore& c : page.colours) p.fillRect(qrect(c.rect), qcolour(c.color));
        for (const pagedb::Immagine& b : page.backgrounds) {
            if (b.file.find(".bmp") != std::string::npos) {
                paint_tiles(p, s.tile, qrect(b.rect));
                continue;
            }
            QLinearGradient g(b.rect.left, 0, b.rect.right, 0);
            g.setColorAt(0, Qt::red);
            g.setColorAt(1, Qt::blue);
            p.fillRect(qrect(b.rect), g);
        }
        for (const pagedb::Immagine& i : page.images) {
            if (i.mode == "riempi rettangolo") paint_tiles(p, s.placed, qrect(i.rect));
            else p.drawImage(qrect(i.rect), i.mode == "sprite" ? sprite : s.placed);
        }
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

// The drawings page updated as a page window does it (read, build, paint, register in author mode).
void BM_DrawingsUpdate(benchmark::State& state) {
    setup();
    const platform::Window w =
        platform::win_Create(platform::w_TopLevel, {0, 0, kWidth, kHeight}, kDrawingsFile, 0, {}, {11}, {});
    for (auto _ : state) {
        pagedb::database_stato().remove_all("struttura_unica");
        shell::carica_la_pagina(w, kDrawingsFile);
    }
    benchmark::DoNotOptimize(pagedb::database_stato().count("struttura_unica"));
    platform::win_Destroy(w);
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
void BM_DrawingsBarePaint(benchmark::State& state) {
    Setup& s = setup();
    struct Bare {
        QPen pen;
        QBrush brush;
        std::vector<render::ShapeCall> calls;
    };
    std::vector<Bare> bare;
    for (const pagedb::OggettoG& o : s.drawings) {
        const platform::Rct r{o.rect.left, o.rect.top, o.rect.right, o.rect.bottom};
        bare.push_back({QPen(qcolour(o.pen_color), o.pen_width <= 1 ? 0 : o.pen_width),
                        QBrush(qcolour(o.fill_color), bare_brush(*render::motivo_del_riempimento(o.fill))),
                        *render::chiamate_figura(o.shape, r)});
    }
    QImage target(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&target);
        for (const Bare& b : bare) {
            p.setPen(b.pen);
            p.setBrush(b.brush);
            for (const render::ShapeCall& c : b.calls) bare_call(p, c);
        }
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

BENCHMARK(BM_DrawingsUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawingsBarePaint)->Unit(benchmark::kMillisecond);

// Argument 4: the page of 500 objects; 0 to 3: its 125 objects of one kind alone.
BENCHMARK(BM_PageUpdate)->DenseRange(0, kAllKinds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePaint)->DenseRange(0, kAllKinds)->Unit(benchmark::kMillisecond);

}  // namespace

PELAGRIN_OFFSCREEN_BENCHMARK_MAIN()
