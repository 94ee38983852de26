/*
 * Fills a rectangle of a window's backing image with a gradient, writing its pixels directly. Each
 * pixel's place in the rectangle is turned into a position from 0 to 1 by the style's formula,
 * then into a band number, then into a colour mixed between start and end. Styles that vary along
 * one axis only are worked out for a single row or column and repeated; the others are computed
 * pixel by pixel.
 */
#include "platform/imaging/gradient.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/gui/surface.h"
#include "platform/imaging/dc_target.h"

namespace platform {

namespace {

// Where (x, y) of a w x h rectangle lies between the start (0) and the end (1) of the style.
double position(int style, double x, double y, double w, double h) {
    // Dividing by w - 1 puts the last column exactly at 1; a rectangle one pixel wide stays at 0
    // instead of dividing by zero.
    const double fx = w > 1 ? x / (w - 1) : 0.0;
    const double fy = h > 1 ? y / (h - 1) : 0.0;
    const double cx = 2 * fx - 1;  // -1 .. 1 from the centre
    const double cy = 2 * fy - 1;
    switch (style) {
    case grad_Vertical: return fy;
    case grad_DiagonalDown: return (fx + fy) / 2;
    case grad_DiagonalUp: return (fx + 1 - fy) / 2;
    case grad_CornerTopLeft: return std::hypot(fx, fy) / std::numbers::sqrt2;
    case grad_CornerTopRight: return std::hypot(1 - fx, fy) / std::numbers::sqrt2;
    case grad_CornerBottomLeft: return std::hypot(fx, 1 - fy) / std::numbers::sqrt2;
    case grad_CornerBottomRight: return std::hypot(1 - fx, 1 - fy) / std::numbers::sqrt2;
    case grad_RectangleOut: return std::max(std::abs(cx), std::abs(cy));
    case grad_RectangleIn: return 1 - std::max(std::abs(cx), std::abs(cy));
    // The corners lie outside the ellipse, at a distance up to 1.41, and are held at 1.
    case grad_EllipseOut: return std::min(1.0, std::hypot(cx, cy));
    case grad_EllipseIn: return 1 - std::min(1.0, std::hypot(cx, cy));
    // atan2 gives a negative angle for the left half; adding a turn and taking the remainder
    // brings it into 0 .. 1, so nine o'clock goes from -0.25 to 0.75.
    case grad_ConeFromTop: return std::fmod(std::atan2(cx, -cy) / (2 * std::numbers::pi) + 1.0, 1.0);
    case grad_ConeFromLeft: return std::fmod(std::atan2(-cy, -cx) / (2 * std::numbers::pi) + 1.0, 1.0);
    default: return fx;
    }
}

int channel(Colour c, int shift) { return int((c >> shift) & 0xFF); }

// The colours of `steps` bands from `start` to `end`, worked out as the fill meets each band.
class Bands {
public:
    Bands(int steps, Colour start, Colour end)
        : steps_(std::max(steps, 1)), start_(start), end_(end), colour_(to_qcolor(start).rgb()) {}

    // The colour at position `s` (0 .. 1) of the style.
    QRgb at(double s) {
        // With 4 steps, 0.5 falls in band 2, and 1.0 would give band 4, which the clamp brings
        // back to 3.
        const int band = std::clamp(int(s * steps_), 0, steps_ - 1);
        // A single step never leaves band 0, whose colour is set at construction, so mix never
        // divides by zero.
        if (band != band_) colour_ = mix(band), band_ = band;
        return colour_;
    }

private:
    QRgb mix(int band) const {
        const auto channel_at = [&](int shift) {
            const int a = channel(start_, shift);
            const int b = channel(end_, shift);
            return a + int(std::lround(double(b - a) * band / (steps_ - 1)));
        };
        return qRgb(channel_at(0), channel_at(8), channel_at(16));
    }

    int steps_;
    Colour start_, end_;
    int band_ = 0;
    QRgb colour_;  // the colour of band_
};

// Which coordinates a style's position depends on.
enum class Axis { x, y, both };

// A style whose position uses y must be listed here, or its first row is copied down the whole
// area.
Axis axis_of(int style) {
    switch (style) {
    case grad_Vertical: return Axis::y;
    case grad_DiagonalDown: case grad_DiagonalUp:
    case grad_CornerTopLeft: case grad_CornerTopRight: case grad_CornerBottomLeft: case grad_CornerBottomRight:
    case grad_RectangleOut: case grad_RectangleIn: case grad_EllipseOut: case grad_EllipseIn:
    case grad_ConeFromTop: case grad_ConeFromLeft: return Axis::both;
    default: return Axis::x;
    }
}

QRgb* row_of(QImage& image, int y, int x) { return reinterpret_cast<QRgb*>(image.scanLine(y)) + x; }

// Sets `width` pixels from `out` to colour_at(0), colour_at(1) ...; gives `out` back.
template <class ColourAt>
QRgb* fill_row(QRgb* out, int width, ColourAt&& colour_at) {
    for (int i = 0; i < width; ++i) out[i] = colour_at(i);
    return out;
}

}  // namespace

void L_EfxGradientFillRect(Hdc dc, const Rct& rect, int style, Colour start, Colour end, int steps) {
    QImage& target = dc_image(dc);
    const QRect r(rect.left, rect.top, rect.width(), rect.height());
    // Only the part inside the image is painted, but positions are still measured from the full
    // rectangle, so clipping does not shift or squeeze the gradient.
    const QRect area = r & target.rect();
    if (area.isEmpty()) return;
    Bands bands(steps, start, end);
    const auto colour = [&](int x, int y) {
        return bands.at(position(style, x - r.left(), y - r.top(), r.width(), r.height()));
    };
    const int left = area.left(), width = area.width();
    switch (axis_of(style)) {
    case Axis::x: {  // the first row, copied down
        const QRgb* first = fill_row(row_of(target, area.top(), left), width, [&](int i) { return colour(left + i, area.top()); });
        for (int y = area.top() + 1; y <= area.bottom(); ++y) std::copy_n(first, width, row_of(target, y, left));
        break;
    }
    case Axis::y:  // one colour a row
        for (int y = area.top(); y <= area.bottom(); ++y) std::fill_n(row_of(target, y, left), width, colour(left, y));
        break;
    case Axis::both:
        for (int y = area.top(); y <= area.bottom(); ++y)
            fill_row(row_of(target, y, left), width, [&](int i) { return colour(left + i, y); });
        break;
    }
    dc_refresh(dc, area);
}

}  // namespace platform
