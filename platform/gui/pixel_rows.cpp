#include "platform/gui/pixel_rows.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

// GCC and Clang build a function once per named target and pick one when the program loads.
// Every call inside is built into it (flatten), so that the whole loop is built for the target.
// Clang (14 at least) takes no flatten beside target_clones: there the calls inside are left to its
// inlining.
#if defined(__x86_64__) && defined(__clang__)
#define PIXEL_ROW_TARGETS __attribute__((target_clones("avx2", "default")))
#elif defined(__x86_64__) && defined(__GNUC__)
#define PIXEL_ROW_TARGETS __attribute__((target_clones("avx2", "default"), flatten))
#else
#define PIXEL_ROW_TARGETS
#endif

namespace platform {

namespace {

// Eight pixels at once; with the wider vector unit one store.
using Eight = QRgb __attribute__((vector_size(32)));
constexpr int kEight = 8;
constexpr QRgb kOpaque = 0xFF000000u;

// By reference: a vector passed by value would change the calling convention between builds.
void load(Eight& v, const QRgb* p) { std::memcpy(&v, p, sizeof v); }
void store(QRgb* p, const Eight& v) { std::memcpy(p, &v, sizeof v); }

// Calls `eight(x)` for pixels x to x + 7 over a row of `width` >= 8 pixels: four at a time, then
// one at a time, and the last eight pixels last. That one overlaps pixels already done, which
// `eight` must give the same values again: it saves a loop over single pixels at the end.
template <class Op>
void by_eights(int width, Op eight) {
    int x = 0;
    for (; x + 4 * kEight <= width; x += 4 * kEight) {
        eight(x);
        eight(x + kEight);
        eight(x + 2 * kEight);
        eight(x + 3 * kEight);
    }
    for (; x + kEight <= width; x += kEight) eight(x);
    if (x < width) eight(width - kEight);
}

// The row of `line` bytes after `row`.
template <class Pixel>
Pixel* next_row(Pixel* row, qsizetype line) {
    using Byte = std::conditional_t<std::is_const_v<Pixel>, const char, char>;
    return reinterpret_cast<Pixel*>(reinterpret_cast<Byte*>(row) + line);
}

}  // namespace

PIXEL_ROW_TARGETS void fill_rows(QRgb* out, qsizetype line, int width, int height, QRgb colour) {
    const Eight colours = Eight{} + colour;
    for (int y = 0; y < height; ++y, out = next_row(out, line)) {
        if (width < kEight) std::fill_n(out, std::max(width, 0), colour);
        else by_eights(width, [&](int x) { store(out + x, colours); });
    }
}

PIXEL_ROW_TARGETS void copy_rows_opaque(QRgb* out, qsizetype out_line, const QRgb* in, qsizetype in_line, int width,
                                        int height) {
    for (int y = 0; y < height; ++y, out = next_row(out, out_line), in = next_row(in, in_line)) {
        if (width < kEight) {
            std::transform(in, in + std::max(width, 0), out, [](QRgb v) { return v | kOpaque; });
            continue;
        }
        by_eights(width, [&](int x) {
            Eight v;
            load(v, in + x);
            v |= kOpaque;
            store(out + x, v);
        });
    }
}

// Where the pixel is not the key, the mask has every bit set. The rows are walked here, not by
// the caller: a picture of a hundred rows would otherwise pay a call for each.
PIXEL_ROW_TARGETS void copy_rows_keyed(QRgb* out, qsizetype out_line, const QRgb* in, qsizetype in_line,
                                       const QRgb* kept, qsizetype kept_line, int width, int height, QRgb key) {
    for (int y = 0; y < height;
         ++y, out = next_row(out, out_line), in = next_row(in, in_line), kept = next_row(kept, kept_line)) {
        if (width < kEight) {
            for (int x = 0; x < width; ++x) out[x] = (in[x] & 0xFFFFFFu) != key ? in[x] | kOpaque : kept[x];
            continue;
        }
        by_eights(width, [&](int x) {
            Eight v, old;
            load(v, in + x);
            load(old, kept + x);
            const Eight shown = reinterpret_cast<Eight>((v & 0xFFFFFFu) != key);
            v = ((v | kOpaque) & shown) | (old & ~shown);
            store(out + x, v);
        });
    }
}

}  // namespace platform
