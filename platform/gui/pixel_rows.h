#pragma once
// Loops over one row of 32-bit pixels, the inner work of filling rectangles and copying pictures
// into a backing image. They are built twice, for the plain instruction set and for the wider
// vector unit most processors have, and the program takes the one its processor runs when it
// loads (as Qt does for its own fills and copies), so a fill costs what a painter's fill does.
#include <QRgb>

namespace platform {

// Sets `width` pixels from `out` to `colour`.
void fill_row(QRgb* out, int width, QRgb colour);
// Copies `width` pixels of `in` to `out`, making each opaque. `in` and `out` are apart, or the
// same pixels.
void copy_row_opaque(QRgb* out, const QRgb* in, int width);
// As copy_row_opaque, except that where `in` has the colour `key` (alpha not compared) `out`
// takes the pixel of `kept` instead; `kept` may be `out` itself (`out` keeps its pixel there).
void copy_row_keyed(QRgb* out, const QRgb* in, const QRgb* kept, int width, QRgb key);

}  // namespace platform
