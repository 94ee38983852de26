#pragma once
// What a page window painted against what its baseline (a bare paint of the same objects) painted
// into a picture of the same size, over a background of one colour.
#include <benchmark/benchmark.h>

#include <QImage>
#include <string>

#include "bench/checks.h"

namespace bench {

struct Painted {
    double painted = 0;    // the baseline's pixels not of the background colour
    double differing = 0;  // the pixels that differ between the two (see compare_painted)
    // The differing pixels over the baseline's painted ones; 1 when the baseline painted nothing.
    double differing_share() const { return painted > 0 ? differing / painted : 1.0; }
};

// colours: a pixel differs when its colours differ; coverage: when it is of the background in one
// and not in the other (texts, whose letters' edge pixels may be of other shades); cells: the
// same over cells of 8 x 8 pixels, a cell painted when any of its pixels is (a long line of text,
// whose letters the page places a pixel or two from where the bare paint does).
enum class Match { colours, coverage, cells };

// The picture with each cell of 8 x 8 pixels one pixel, of the background colour unless a pixel
// of the cell is not.
inline QImage painted_cells(const QImage& picture, QRgb background) {
    constexpr int kCell = 8;
    QImage cells((picture.width() + kCell - 1) / kCell, (picture.height() + kCell - 1) / kCell, QImage::Format_RGB32);
    cells.fill(background);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != background) cells.setPixel(x / kCell, y / kCell, ~background | 0xFF000000);
    return cells;
}

inline Painted compare_painted(const QImage& page_picture, const QImage& baseline_picture, QRgb background, Match match) {
    Painted p;
    background |= 0xFF000000;
    QImage page = page_picture.convertToFormat(QImage::Format_RGB32);
    QImage baseline = baseline_picture.convertToFormat(QImage::Format_RGB32);
    if (page.size() != baseline.size()) return p;
    if (match == Match::cells) {
        page = painted_cells(page, background);
        baseline = painted_cells(baseline, background);
    }
    for (int y = 0; y < baseline.height(); ++y)
        for (int x = 0; x < baseline.width(); ++x) {
            const QRgb want = baseline.pixel(x, y), got = page.pixel(x, y);
            p.painted += want != background;
            p.differing += match == Match::colours ? want != got : (want != background) != (got != background);
        }
    return p;
}

// The page painted what the baseline painted, up to `most_differing` of the baseline's painted
// pixels; otherwise the run fails. The counters give the painted pixels and the differing share.
inline bool check_painted(benchmark::State& state, const QImage& page, const QImage& baseline, QRgb background,
                          Match match, double most_differing) {
    const Painted painted = compare_painted(page, baseline, background, match);
    state.counters["painted_pixels"] = painted.painted;
    state.counters["differing_share"] = painted.differing_share();
    if (painted.painted > 0 && painted.differing_share() <= most_differing) return true;
    fail(state, "the page window did not paint what the bare paint paints (" +
                    std::to_string(int(painted.differing)) + " of " + std::to_string(int(painted.painted)) +
                    " painted pixels differ)");
    return false;
}

}  // namespace bench
