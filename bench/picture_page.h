#pragma once
// The generated page of background and picture objects: colour rectangles, gradients, tiled
// pictures and placed pictures in equal shares, over a page of 800 x 600, with the bare cost of
// painting the same objects into a QImage with QPainter from decoded images. A gradient is
// painted as the page paints it: its two colours in 32 bands of plain colour, each band filled
// as one rectangle (the bands' rectangles and colours worked out beforehand).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "pagedb/databases.h"
#include "pagedb/page_objects.h"
#include "pagedb/term_text.h"
#include "render/gradient_text.h"

namespace bench {

constexpr int kPictureWidth = 800, kPictureHeight = 600;
constexpr int kTile = 32;
inline const char* const kPictureModes[] = {"semplice", "stira", "sprite", "riempi rettangolo"};

// Object i's rectangle; `shift` moves every object along its own path, for a second page of the
// same objects and work whose picture differs from the first's.
inline pagedb::Rct picture_rect(int i, int shift = 0) {
    const int x = (i * 37 + shift * 13) % (kPictureWidth - 120), y = (i * 53 + shift * 29) % (kPictureHeight - 90);
    return {x, y, x + 120, y + 90};
}
inline QRect qrect(const pagedb::Rct& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }
inline QColor qcolour(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The pictures: a tile and a placed picture with a white border (so that sprites show through).
inline QImage tile_image() {
    QImage image(kTile, kTile, QImage::Format_RGB32);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) image.setPixel(x, y, qRgb(x * 8, y * 8, 128));
    return image;
}
inline QImage placed_image() {
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(10, 10, 100, 70, QColor(200, 60, 20));
    return image;
}

struct PicturePage {
    std::vector<pagedb::Colore> colours;
    std::vector<pagedb::Immagine> backgrounds;  // gradients and tiled pictures, in turn
    std::vector<pagedb::Immagine> images;
};

// `objects` objects of kind `only` (0 colours, 1 gradients, 2 tiled pictures, 3 placed pictures),
// or of every kind for kAllKinds; object i is of kind i mod 4, in picture_rect(i, shift).
constexpr int kAllKinds = 4;
inline PicturePage make_picture_page(int objects, const std::string& tile, const std::string& placed, int only,
                                     int shift = 0) {
    PicturePage page;
    for (int i = 0; i < objects; ++i) {
        if (only != kAllKinds && i % 4 != only) continue;
        const int colour = int((unsigned(i) * 2654435761u) & 0xFFFFFF);
        const pagedb::Rct rect = picture_rect(i, shift);
        switch (i % 4) {
        case 0: page.colours.push_back({colour == 16777215 ? 0 : colour, rect}); break;
        case 1:
            page.backgrounds.push_back(
                {std::to_string(colour) + " " + std::to_string(colour ^ 0xFFFF) + " 1 32", "", "", rect});
            break;
        case 2: page.backgrounds.push_back({tile, "", "", rect}); break;
        case 3: page.images.push_back({placed, kPictureModes[(i / 4) % 4], "1000 1 1", rect}); break;
        }
    }
    return page;
}

// The page file's text; with `transition`, the page's transition effect (1000: none) follows.
inline std::string picture_page_text(const PicturePage& page, std::optional<int> transition = std::nullopt) {
    using pagedb::Term;
    std::vector<Term> background;
    pagedb::codec::put(background, page.colours);
    pagedb::codec::put(background, page.backgrounds);
    std::string text = pagedb::term_to_string(Term::compound("sfondo", std::move(background))) + "\r\n" +
                       pagedb::term_to_string(pagedb::list_fact("immagini_assolute", page.images)) + "\r\n";
    if (transition) text += pagedb::term_to_string(pagedb::to_term(pagedb::AnimazioneSfondo{*transition, 6, 2})) + "\r\n";
    return text;
}

inline void paint_tiles(QPainter& p, const QImage& tile, const QRect& r) {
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
inline std::vector<Band> gradient_bands(const pagedb::Rct& rect, const render::GradientText& g) {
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

// The same objects painted straight from decoded images and worked-out gradient bands, into a
// white picture of `size` (the page's, unless given).
class BarePicturePaint {
public:
    BarePicturePaint(const PicturePage& page, const QImage& tile, const QImage& placed,
                     QSize size = QSize(kPictureWidth, kPictureHeight))
        : page_(page), tile_(tile), placed_(placed), target_(size, QImage::Format_RGB32) {
        target_.fill(Qt::white);
        sprite_ = placed.convertToFormat(QImage::Format_ARGB32);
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
        QPainter p(&target_);
        for (const pagedb::Colore& c : page_.colours) p.fillRect(qrect(c.rect), qcolour(c.color));
        std::size_t gradient = 0;
        for (const pagedb::Immagine& b : page_.backgrounds) {
            if (b.file.find(".bmp") != std::string::npos) {
                paint_tiles(p, tile_, qrect(b.rect));
                continue;
            }
            for (const Band& band : gradients_[gradient]) p.fillRect(band.rect, band.colour);
            ++gradient;
        }
        for (const pagedb::Immagine& i : page_.images) {
            if (i.mode == "riempi rettangolo") paint_tiles(p, placed_, qrect(i.rect));
            else p.drawImage(qrect(i.rect), i.mode == "sprite" ? sprite_ : placed_);
        }
        p.end();
        benchmark::DoNotOptimize(target_.constBits());
    }
    const QImage& image() const { return target_; }
    // The picture white again, as before the first paint.
    void erase() { target_.fill(Qt::white); }

private:
    const PicturePage& page_;
    QImage tile_, placed_, sprite_;
    std::vector<std::vector<Band>> gradients_;
    QImage target_;
};

}  // namespace bench
