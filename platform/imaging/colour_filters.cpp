// The filters that change each pixel by its own colour.
#include <QColor>
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/imaging/bitmap_image.h"
#include "platform/imaging/filters.h"

namespace platform {

namespace {

// Works in place, since each new pixel depends only on its own old value. The non-const scanLine
// first detaches pixels shared through bitmap_Share. A null image has height 0 and is left alone.
void for_each_pixel(BitmapHandle& bitmap, const std::function<QRgb(QRgb)>& change) {
    QImage& image = bitmap_image(bitmap);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) line[x] = change(line[x]) | 0xFF000000u;
    }
}

// Applies `f` to each of the three channels.
QRgb per_channel(QRgb c, const std::function<int(int)>& f) {
    // `f` may go out of range: qRgb keeps only the low eight bits, so an unclamped 260 would wrap
    // to 4.
    const auto clamp = [](int v) { return std::clamp(v, 0, 255); };
    return qRgb(clamp(f(qRed(c))), clamp(f(qGreen(c))), clamp(f(qBlue(c))));
}

}  // namespace

void L_InvertBitmap(BitmapHandle& bitmap) {
    for_each_pixel(bitmap, [](QRgb c) { return per_channel(c, [](int v) { return 255 - v; }); });
}

void L_ChangeBitmapIntensity(BitmapHandle& bitmap, int change) {
    // The change is in thousandths of full scale: 200 adds 51 to each channel, and -1000 makes
    // everything black.
    const int add = int(std::lround(255.0 * std::clamp(change, -1000, 1000) / 1000));
    for_each_pixel(bitmap, [add](QRgb c) { return per_channel(c, [add](int v) { return v + add; }); });
}

void L_ChangeBitmapContrast(BitmapHandle& bitmap, int change) {
    // The factor runs from 0 to 2 around the middle value 128. A change of 500 gives 1.5, taking
    // 100 to 86, while -1000 turns every channel into 128.
    const double factor = 1.0 + std::clamp(change, -1000, 1000) / 1000.0;
    for_each_pixel(bitmap, [factor](QRgb c) {
        return per_channel(c, [factor](int v) { return 128 + int(std::lround((v - 128) * factor)); });
    });
}

void L_ChangeBitmapSaturation(BitmapHandle& bitmap, int factor) {
    // A plain multiplier, not thousandths: 0 gives grey, 1 keeps the saturation, 2 doubles it up
    // to 255. Negative factors count as 0.
    const double f = std::max(factor, 0);
    for_each_pixel(bitmap, [f](QRgb c) {
        QColor hsl = QColor(c).toHsl();
        hsl.setHsl(hsl.hslHue(), std::min(255, int(std::lround(hsl.hslSaturation() * f))), hsl.lightness());
        return hsl.rgb();
    });
}

void L_ChangeBitmapHue(BitmapHandle& bitmap, int degrees) {
    // Brings any angle into 0 to 359, so -90 becomes 270 and the sum below cannot be negative.
    const int turn = ((degrees % 360) + 360) % 360;
    for_each_pixel(bitmap, [turn](QRgb c) {
        QColor hsl = QColor(c).toHsl();
        if (hsl.hslHue() < 0) return c;  // grey has no hue
        hsl.setHsl((hsl.hslHue() + turn) % 360, hsl.hslSaturation(), hsl.lightness());
        return hsl.rgb();
    });
}

}  // namespace platform
