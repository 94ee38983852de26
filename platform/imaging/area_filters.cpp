// The filters that change each pixel by its neighbours or by chance.
#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/imaging/bitmap_image.h"
#include "platform/imaging/filters.h"

namespace platform {

namespace {

// Coordinates past an edge take the nearest edge pixel, so x = -1 reads column 0 and the filters
// need no border case. The image must have at least one pixel, as the clamp's upper bound would
// otherwise be -1.
QRgb pixel_at(const QImage& image, int x, int y) {
    x = std::clamp(x, 0, image.width() - 1);
    y = std::clamp(y, 0, image.height() - 1);
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

// Unlike pixel_at, this does not clamp: x and y must lie inside the image. Setting the alpha bits
// keeps every pixel opaque, as BitmapData requires.
void set_pixel(QImage& image, int x, int y, QRgb c) { reinterpret_cast<QRgb*>(image.scanLine(y))[x] = c | 0xFF000000u; }

int clamp_channel(int v) { return std::clamp(v, 0, 255); }

// Sums of colours, for averages.
struct ColourSum {
    int red = 0, green = 0, blue = 0, count = 0;
    void add(QRgb c) { red += qRed(c), green += qGreen(c), blue += qBlue(c), ++count; }
    QRgb average() const { return count ? qRgb(red / count, green / count, blue / count) : qRgb(0, 0, 0); }
};

// A small generator with a fixed start, so that noise is the same at every call.
class NoiseSource {
public:
    // A whole number in -limit .. limit.
    int next(int limit) {
        // These shifts never turn a non-zero state into zero, which would repeat for ever, so the
        // start value must not be 0.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // With limit 26 the remainder is 0 to 52, and the result -26 to 26.
        return int(state_ % std::uint32_t(2 * limit + 1)) - limit;
    }

private:
    std::uint32_t state_ = 2463534242u;
};

// Clockwise from straight up; y grows downwards, so {0, -1} is the pixel above.
constexpr std::array<QPoint, 8> kDirections{{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

constexpr int kOilLevels = 20;

}  // namespace

void L_EmbossBitmap(BitmapHandle& bitmap, int direction, int depth) {
    QImage& image = bitmap_image(bitmap);
    // Neighbours are read from an untouched copy, since pixels already embossed would otherwise
    // feed into later ones.
    const QImage source = image.copy();
    // The double remainder brings any direction into 0 to 7: -1 becomes 7, up and left.
    const QPoint d = kDirections[std::size_t(((direction % 8) + 8) % 8)];
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int diff = qGray(pixel_at(source, x, y)) - qGray(pixel_at(source, x + d.x(), y + d.y()));
            // Flat areas come out at mid grey 128. A difference of 50 at depth 200 gives 128 + 100
            // = 228.
            const int v = clamp_channel(128 + int(std::lround(diff * depth / 100.0)));
            set_pixel(image, x, y, qRgb(v, v, v));
        }
}

void L_AddBitmapNoise(BitmapHandle& bitmap, int range, int channel) {
    QImage& image = bitmap_image(bitmap);
    // Range is in thousandths of full scale: 100 gives 25.5, rounded to 26.
    const int limit = int(std::lround(255.0 * std::clamp(range, 0, 1000) / 1000));
    NoiseSource noise;
    // Channel 0 changes all three colours, and 1, 2 or 3 only red, green or blue. The generator
    // advances only for a channel that is changed.
    const auto change = [&](int value, int which) {
        return channel == 0 || channel == which ? clamp_channel(value + noise.next(limit)) : value;
    };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = pixel_at(image, x, y);
            set_pixel(image, x, y, qRgb(change(qRed(c), 1), change(qGreen(c), 2), change(qBlue(c), 3)));
        }
}

void L_MosaicBitmap(BitmapHandle& bitmap, int size) {
    QImage& image = bitmap_image(bitmap);
    if (size < 2) return;
    for (int top = 0; top < image.height(); top += size)
        for (int left = 0; left < image.width(); left += size) {
            // Blocks at the right and bottom are cut to the image: at width 100 and size 30, the
            // last is 10 wide.
            const QRect block = QRect(left, top, size, size) & image.rect();
            ColourSum sum;
            for (int y = block.top(); y <= block.bottom(); ++y)
                for (int x = block.left(); x <= block.right(); ++x) sum.add(pixel_at(image, x, y));
            // Writing starts only once the whole block is summed. Blocks do not overlap, so no
            // copy of the image is needed.
            for (int y = block.top(); y <= block.bottom(); ++y)
                for (int x = block.left(); x <= block.right(); ++x) set_pixel(image, x, y, sum.average());
        }
}

void L_OilifyBitmap(BitmapHandle& bitmap, int size) {
    QImage& image = bitmap_image(bitmap);
    if (size < 1) return;
    const QImage source = image.copy();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            std::array<ColourSum, kOilLevels> levels{};
            for (int dy = -size; dy <= size; ++dy)
                for (int dx = -size; dx <= size; ++dx) {
                    const QRgb c = pixel_at(source, x + dx, y + dy);
                    // Grey 128 falls in level 10 and grey 255 in level 19, so the index stays
                    // below kOilLevels.
                    levels[std::size_t(qGray(c) * kOilLevels / 256)].add(c);
                }
            // On a tie the first level wins, which is the darker one. The window holds at least
            // nine samples, so the winner is never empty.
            const auto most = std::max_element(levels.begin(), levels.end(),
                                               [](const ColourSum& a, const ColourSum& b) { return a.count < b.count; });
            set_pixel(image, x, y, most->average());
        }
}

}  // namespace platform
