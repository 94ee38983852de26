#pragma once
// The image behind a bitmap handle. Internal to the imaging calls (and their tests).
#include <QImage>

#include "platform/imaging/bitmap.h"

namespace platform {

struct BitmapData {
    QImage image;  // Format_RGB32, every pixel opaque; null when nothing is loaded
};

BitmapData& bitmap_data(BitmapHandle& b);
const BitmapData& bitmap_data(const BitmapHandle& b);

// The image of a bitmap, null for an empty handle.
inline QImage& bitmap_image(BitmapHandle& b) { return bitmap_data(b).image; }
inline const QImage& bitmap_image(const BitmapHandle& b) { return bitmap_data(b).image; }

// `image` as the 24-bit content a bitmap holds: opaque RGB32, transparent parts made white.
QImage to_bitmap_format(const QImage& image);

}  // namespace platform
