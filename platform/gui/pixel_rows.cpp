#include "platform/gui/pixel_rows.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

// Calls `eight(x)` for pixels x to x + 7 over a row of `width` >= 8 pixels, from pixel `x`: four
// at a time, then one at a time, and the last eight pixels last. That one overlaps pixels already
// done, which `eight` must give the same values again: it saves a loop over single pixels at the end.
template <class Op>
void eights_from(int x, int width, Op eight) {
    for (; x + 4 * kEight <= width; x += 4 * kEight) {
        eight(x);
        eight(x + kEight);
        eight(x + 2 * kEight);
        eight(x + 3 * kEight);
    }
    for (; x + kEight <= width; x += kEight) eight(x);
    if (x < width) eight(width - kEight);
}

// As eights_from(0, ...) over the row from `out`, with every store but the first and the last on a
// 32-byte boundary (a store across two cache lines costs two, and rows start anywhere): the first
// eight when `out` is not on one, then the others from the first pixel that is, overlapping it.
// The opaque copy of pictures gains by it; the fills and the keyed copy, timed the same way on a
// page update, lost by the extra eight.
template <class Op>
void by_aligned_eights(const QRgb* out, int width, Op eight) {
    constexpr quintptr kBoundary = sizeof(QRgb) * kEight;
    const int x = int((kBoundary - reinterpret_cast<quintptr>(out) % kBoundary) % kBoundary / sizeof(QRgb));
    if (x > 0) eight(0);
    eights_from(x, width, eight);
}

// One bit for each lane of `v` whose top bit is set, lane 0 in the lowest bit.
int top_bits(const Eight& v) {
#if defined(__x86_64__)
    // Two masks of four lanes, which every x86-64 processor makes in one instruction each.
    __m128i low, high;
    std::memcpy(&low, &v, sizeof low);
    std::memcpy(&high, reinterpret_cast<const char*>(&v) + sizeof low, sizeof high);
    return _mm_movemask_ps(_mm_castsi128_ps(low)) | _mm_movemask_ps(_mm_castsi128_ps(high)) << 4;
#else
    int bits = 0;
    for (int i = 0; i < kEight; ++i) bits |= int(v[i] >> 31) << i;
    return bits;
#endif
}

// The row of `line` bytes after `row`.
template <class Pixel>
Pixel* next_row(Pixel* row, qsizetype line) {
    using Byte = std::conditional_t<std::is_const_v<Pixel>, const char, char>;
    return reinterpret_cast<Pixel*>(reinterpret_cast<Byte*>(row) + line);
}

// copy_rows_keyed's rows. A run of eight pixels none of which is the key is copied without
// reading `kept`; with `kInPlace` (`kept` is `out` with its own line) a run of eight keyed pixels
// is not written at all, so a picture's keyed border leaves the rows under it as they are.
template <bool kInPlace>
[[gnu::always_inline]] inline void keyed_rows(QRgb* out, qsizetype out_line, const QRgb* in, qsizetype in_line,
                                              const QRgb* kept, qsizetype kept_line, int width, int height, QRgb key) {
    for (int y = 0; y < height;
         ++y, out = next_row(out, out_line), in = next_row(in, in_line), kept = next_row(kept, kept_line)) {
        if (width < kEight) {
            for (int x = 0; x < width; ++x) out[x] = (in[x] & 0xFFFFFFu) != key ? in[x] | kOpaque : kept[x];
            continue;
        }
        eights_from(0, width, [&](int x) {
            Eight v, old;
            load(v, in + x);
            // Where the pixel is the key, the mask has every bit set.
            const Eight keyed = reinterpret_cast<Eight>((v & 0xFFFFFFu) == key);
            v |= kOpaque;
            const int keyed_bits = top_bits(keyed);
            if (keyed_bits == 0) return store(out + x, v);
            if (kInPlace && keyed_bits == 0xFF) return;
            load(old, kept + x);
            store(out + x, (old & keyed) | (v & ~keyed));
        });
    }
}

}  // namespace

PIXEL_ROW_TARGETS void fill_rows(QRgb* out, qsizetype line, int width, int height, QRgb colour) {
    const Eight colours = Eight{} + colour;
    for (int y = 0; y < height; ++y, out = next_row(out, line)) {
        if (width < kEight) std::fill_n(out, std::max(width, 0), colour);
        else eights_from(0, width, [&](int x) { store(out + x, colours); });
    }
}

// Each row in one pass, its two ends written again while they are at hand, rather than the
// inside first and the sides afterwards, when the start of the rows has left the nearest cache.
PIXEL_ROW_TARGETS void fill_framed_rows(QRgb* out, qsizetype line, int width, int height, QRgb inside, QRgb edge) {
    const Eight insides = Eight{} + inside, edges = Eight{} + edge;
    for (int y = 0; y < height; ++y, out = next_row(out, line)) {
        const bool outline = y == 0 || y == height - 1;
        if (width < kEight) {
            std::fill_n(out, width, outline ? edge : inside);
        } else {
            const Eight& colours = outline ? edges : insides;
            eights_from(0, width, [&](int x) { store(out + x, colours); });
        }
        out[0] = edge;
        out[width - 1] = edge;
    }
}

PIXEL_ROW_TARGETS void copy_rows_opaque(QRgb* out, qsizetype out_line, const QRgb* in, qsizetype in_line, int width,
                                        int height) {
    for (int y = 0; y < height; ++y, out = next_row(out, out_line), in = next_row(in, in_line)) {
        if (width < kEight) {
            std::transform(in, in + std::max(width, 0), out, [](QRgb v) { return v | kOpaque; });
            continue;
        }
        by_aligned_eights(out, width, [&](int x) {
            Eight v;
            load(v, in + x);
            v |= kOpaque;
            store(out + x, v);
        });
    }
}

// The rows are walked here, not by the caller: a picture of a hundred rows would otherwise pay a
// call for each.
PIXEL_ROW_TARGETS void copy_rows_keyed(QRgb* out, qsizetype out_line, const QRgb* in, qsizetype in_line,
                                       const QRgb* kept, qsizetype kept_line, int width, int height, QRgb key) {
    if (kept == out && kept_line == out_line)
        keyed_rows<true>(out, out_line, in, in_line, kept, kept_line, width, height, key);
    else
        keyed_rows<false>(out, out_line, in, in_line, kept, kept_line, width, height, key);
}

// Each run is copied as a row of its own: runs of a picture's rows are mostly long (a figure
// over a keyed background), and a short one costs a loop over single pixels only.
PIXEL_ROW_TARGETS void copy_runs_opaque(QRgb* out, qsizetype out_line, const QRgb* in, qsizetype in_line,
                                        const int* first, const PixelRun* runs, int left, int width, int height) {
    const int right = left + width;
    for (int y = 0; y < height; ++y, out = next_row(out, out_line), in = next_row(in, in_line)) {
        for (const PixelRun* run = runs + first[y]; run != runs + first[y + 1]; ++run) {
            const int from = std::max(run->from, left), to = std::min(run->to, right);
            if (from >= to) continue;
            QRgb* const o = out + (from - left);
            const QRgb* const i = in + (from - left);
            if (to - from < kEight) {
                std::transform(i, i + (to - from), o, [](QRgb v) { return v | kOpaque; });
                continue;
            }
            eights_from(0, to - from, [&](int x) {
                Eight v;
                load(v, i + x);
                v |= kOpaque;
                store(o + x, v);
            });
        }
    }
}

}  // namespace platform
