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
    case grad_EllipseOut: return std::min(1.0, std::hypot(cx, cy));
    case grad_EllipseIn: return 1 - std::min(1.0, std::hypot(cx, cy));
    case grad_ConeFromTop: return std::fmod(std::atan2(cx, -cy) / (2 * std::numbers::pi) + 1.0, 1.0);
    case grad_ConeFromLeft: return std::fmod(std::atan2(-cy, -cx) / (2 * std::numbers::pi) + 1.0, 1.0);
    default: return fx;
    }
}

int channel(Colour c, int shift) { return int((c >> shift) & 0xFF); }

// The colour of band `band` of `steps` bands from `start` to `end`.
QRgb band_colour(int band, int steps, Colour start, Colour end) {
    const auto mix = [&](int shift) {
        const int a = channel(start, shift);
        const int b = channel(end, shift);
        return a + int(std::lround(double(b - a) * band / (steps - 1)));
    };
    return qRgb(mix(0), mix(8), mix(16));
}

}  // namespace

void L_EfxGradientFillRect(Hdc dc, const Rct& rect, int style, Colour start, Colour end, int steps) {
    QImage& target = dc_image(dc);
    const QRect r(rect.left, rect.top, rect.width(), rect.height());
    const QRect area = r & target.rect();
    if (area.isEmpty()) return;
    const int bands = std::max(steps, 1);
    int last_band = 0;
    QRgb colour = to_qcolor(start).rgb();  // the colour of band 0, and of last_band
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const double s = position(style, x - r.left(), y - r.top(), r.width(), r.height());
            const int band = std::clamp(int(s * bands), 0, bands - 1);
            if (band != last_band) colour = band_colour(band, bands, start, end), last_band = band;
            out[x] = colour;
        }
    }
    dc_refresh(dc, area);
}

}  // namespace platform
