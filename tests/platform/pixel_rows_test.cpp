// The row loops of the backing images against a plain loop over single pixels, at every width up
// to past two runs of thirty-two pixels, where their runs of eight and the last overlapping run
// meet, with the row starting at every pixel of a 32-byte boundary's span (the stores are aligned
// to it), and pictures whose runs of eight are keyed wholly, partly or not at all.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gui/pixel_rows.h"

using namespace platform;

namespace {

constexpr QRgb kKey = 0xFFFFFF, kGuard = 0x5A5A5A5A;
constexpr int kGuards = 8;

// Which pixels of a picture row have the key colour.
struct KeyPattern {
    const char* name;
    std::function<bool(int)> keyed;
};
const KeyPattern kPatterns[] = {
    {"every third pixel", [](int x) { return x % 3 == 1; }},
    {"runs of eleven", [](int x) { return x / 11 % 2 == 0; }},
    {"keyed border", [](int x) { return x < 10 || x >= 50; }},
    {"all keyed", [](int) { return true; }},
    {"none keyed", [](int) { return false; }},
};

// The pixels of a picture row: alpha bytes of every kind, the keyed pixels the key colour.
std::vector<QRgb> picture_row(int width, const KeyPattern& pattern) {
    std::vector<QRgb> row;
    for (int x = 0; x < width; ++x) row.push_back(pattern.keyed(x) ? (QRgb(x) << 24) | kKey : QRgb(x * 0x01030507u));
    return row;
}

// A row of `width` pixels of `value` with guard pixels on both sides.
std::vector<QRgb> guarded(int width, QRgb value) {
    std::vector<QRgb> row(std::size_t(width + 2 * kGuards), kGuard);
    std::fill_n(row.begin() + kGuards, width, value);
    return row;
}

// Three rows of `width` >= 2 pixels outlined in `edge` and filled with `inside`, each with guard
// pixels on both sides.
std::vector<QRgb> framed(int width, QRgb inside, QRgb edge) {
    std::vector<QRgb> rows = guarded(width, edge), middle = guarded(width, inside), last = guarded(width, edge);
    middle[kGuards] = middle[std::size_t(kGuards + width - 1)] = edge;
    rows.insert(rows.end(), middle.begin(), middle.end());
    rows.insert(rows.end(), last.begin(), last.end());
    return rows;
}

// `row` (guards included) copied to a place where its first pixel after the guards lies `phase`
// pixels past a 32-byte boundary; `at` is that first pixel.
struct Placed {
    std::vector<QRgb> room;
    QRgb* at;
    Placed(const std::vector<QRgb>& row, int phase) : room(row.size() + 16) {
        const auto boundary = (reinterpret_cast<std::uintptr_t>(room.data() + kGuards) + 31) / 32 * 32;
        at = reinterpret_cast<QRgb*>(boundary) + phase;
        std::copy(row.begin(), row.end(), at - kGuards);
    }
    std::vector<QRgb> row() const { return std::vector<QRgb>(at - kGuards, at + (room.size() - 16 - kGuards)); }
};

}  // namespace

TEST(PixelRows, EveryWidthAndStartGivesThePixelsOfASinglePixelLoop) {
    for (const KeyPattern& pattern : kPatterns)
        for (int phase = 0; phase < 8; ++phase)
            for (int width = 0; width <= 72; ++width) {
                SCOPED_TRACE(testing::Message() << pattern.name << ", start " << phase << ", width " << width);
                const std::vector<QRgb> in = picture_row(width, pattern);
                std::vector<QRgb> want_opaque = guarded(width, 0), want_kept = guarded(width, 0x123456);
                for (int x = 0; x < width; ++x) {
                    want_opaque[kGuards + x] = in[x] | 0xFF000000u;
                    if (!pattern.keyed(x)) want_kept[kGuards + x] = in[x] | 0xFF000000u;
                }
                Placed filled(guarded(width, 0), phase), opaque(guarded(width, 0), phase);
                Placed apart(guarded(width, 0), phase), over_kept(guarded(width, 0x123456), phase);
                const std::vector<QRgb> old(std::size_t(width), 0x123456);
                fill_rows(filled.at, 0, width, 1, 0xFF102030u);
                copy_rows_opaque(opaque.at, 0, in.data(), 0, width, 1);
                copy_rows_keyed(apart.at, 0, in.data(), 0, old.data(), 0, width, 1, kKey);
                copy_rows_keyed(over_kept.at, 0, in.data(), 0, over_kept.at, 0, width, 1, kKey);
                EXPECT_EQ(filled.row(), guarded(width, 0xFF102030u));
                EXPECT_EQ(opaque.row(), want_opaque);
                EXPECT_EQ(apart.row(), want_kept) << "kept pixels taken from their own row";
                EXPECT_EQ(over_kept.row(), want_kept) << "kept pixels left where they are";
                if (width < 2) continue;
                Placed outlined(framed(width, 0, 0), phase);
                fill_framed_rows(outlined.at, qsizetype(width + 2 * kGuards) * 4, width, 3, 0xFF102030u, 0xFF405060u);
                EXPECT_EQ(outlined.row(), framed(width, 0xFF102030u, 0xFF405060u));
            }
}

// Blocks: each row starts `line` bytes after the one before, and the pixels between the end of
// one row and the start of the next keep what they had. The keyed copy keeps the pixels of its
// own rows, or takes them from rows of another line.
TEST(PixelRows, BlocksTouchTheirOwnColumnsOfEveryRow) {
    constexpr int kWidth = 13, kHeight = 4, kStride = 20, kKeptStride = 15;
    constexpr qsizetype kLine = kStride * sizeof(QRgb), kKeptLine = kKeptStride * sizeof(QRgb);
    std::vector<QRgb> filled(kStride * kHeight, kGuard), copied(kStride * kHeight, kGuard), source(kStride * kHeight);
    std::vector<QRgb> keyed_over = copied, keyed_apart = copied, kept(kKeptStride * kHeight);
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = i % 3 == 0 ? kKey : QRgb(i);
    for (std::size_t i = 0; i < kept.size(); ++i) kept[i] = 0xFF000000u | QRgb(i * 7);
    fill_rows(filled.data() + 2, kLine, kWidth, kHeight, 0xFF00FF00u);
    copy_rows_opaque(copied.data() + 2, kLine, source.data() + 3, kLine, kWidth, kHeight);
    copy_rows_keyed(keyed_over.data() + 2, kLine, source.data() + 3, kLine, keyed_over.data() + 2, kLine, kWidth,
                    kHeight, kKey);
    copy_rows_keyed(keyed_apart.data() + 2, kLine, source.data() + 3, kLine, kept.data() + 1, kKeptLine, kWidth,
                    kHeight, kKey);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kStride; ++x) {
            const bool inside = x >= 2 && x < 2 + kWidth;
            const std::size_t at = std::size_t(y * kStride + x);
            EXPECT_EQ(filled[at], inside ? 0xFF00FF00u : kGuard) << x << "," << y;
            if (!inside) {
                for (const auto* block : {&copied, &keyed_over, &keyed_apart})
                    EXPECT_EQ((*block)[at], kGuard) << x << "," << y;
                continue;
            }
            const bool key = source[at + 1] == kKey;
            const QRgb shown = source[at + 1] | 0xFF000000u, kept_here = kept[std::size_t(y * kKeptStride + x - 1)];
            EXPECT_EQ(copied[at], shown) << x << "," << y;
            EXPECT_EQ(keyed_over[at], key ? kGuard : shown) << x << "," << y;
            EXPECT_EQ(keyed_apart[at], key ? kept_here : shown) << x << "," << y;
        }
}
