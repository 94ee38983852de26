#pragma once
// Loops over rows of 32-bit pixels, the inner work of filling rectangles and copying pictures
// into a backing image. They are built twice, for the plain instruction set and for the wider
// vector unit most processors have, and the program takes the one its processor runs when it
// loads (as Qt does for its own fills and copies), so a fill costs what a painter's fill does.
#include <QRgb>
#include <QtGlobal>

namespace platform {

// Columns `from` to `to` - 1 of a row of pixels.
struct PixelRun {
    int from, to;
};

// Sets `height` rows of `width` pixels to `colour`, the first from `out`, each `line` bytes after
// the one before.
void fill_rows(QRgb* out, qsizetype line, int width, int height, QRgb colour);
// As fill_rows, for a rectangle of `height` >= 2 rows of `width` >= 2 pixels outlined in `edge`
// and filled with `inside`: the first and last rows and the first and last pixel of every row in
// `edge`, the others in `inside`, each row written once.
void fill_framed_rows(QRgb* out, qsizetype line, int width, int height, QRgb inside, QRgb edge);
// Copies `height` rows of `width` pixels of `in` to `out` (rows `in_line` and `out_line` bytes
// apart), making each pixel opaque. `in` and `out` are apart, or the same pixels.
void copy_rows_opaque(QRgb* out, qsizetype out_line, const QRgb* in, qsizetype in_line, int width, int height);
// As copy_rows_opaque, except that where `in` has the colour `key` (alpha not compared) `out`
// takes the pixel of `kept` instead (rows `kept_line` bytes apart); `kept` may be `out` itself,
// with its own line, and `out` keeps its pixel there.
void copy_rows_keyed(QRgb* out, qsizetype out_line, const QRgb* in, qsizetype in_line, const QRgb* kept,
                     qsizetype kept_line, int width, int height, QRgb key);
// Copies the pixels of `height` rows of a picture that lie in runs to `out`, each made opaque, and
// leaves `out` as it is elsewhere. Row y's runs are runs[first[y]] to runs[first[y + 1]] - 1, in
// the picture's columns; `in` points at column `left` of the first row, `out` at its place, and
// only the columns from `left` to `left + width` - 1 are copied.
void copy_runs_opaque(QRgb* out, qsizetype out_line, const QRgb* in, qsizetype in_line, const int* first,
                      const PixelRun* runs, int left, int width, int height);

}  // namespace platform
