#pragma once
// Fonts as the 60-byte font records that page files store, little-endian:
//   height, width, escapement, orientation, weight (int32 each),
//   italic, underline, strike-out, charset, out precision, clip precision, quality,
//   pitch-and-family (one byte each), face name (32 bytes, cp1252, NUL-padded).
// Shorter records (placeholders such as the empty value) read as zero where bytes are missing.
#include <QFont>
#include <cstdint>
#include <string>

#include "platform/gui/gui_types.h"

namespace platform {

inline constexpr int kFontRecordSize = 60;

struct FontRecord {
    std::int32_t height = 0;      // negative: character height in pixels; positive: cell height
    std::int32_t width = 0;
    std::int32_t escapement = 0;  // tenths of a degree, counter-clockwise
    std::int32_t orientation = 0;
    std::int32_t weight = 0;      // 400 normal, 700 bold
    std::uint8_t italic = 0, underline = 0, strikeout = 0, charset = 0;
    std::uint8_t out_precision = 0, clip_precision = 0, quality = 0, pitch_and_family = 0;
    std::string face;             // cp1252 bytes, at most 31
    bool operator==(const FontRecord&) const = default;
};

FontRecord font_record_from_bytes(const FontBytes& bytes);
FontBytes font_record_to_bytes(const FontRecord& rec);

// Font styles of font_Create and font_SetAttrs, summed.
enum FontStyle : int { fs_Bold = 1, fs_Italic = 2, fs_Underline = 4 };
// Families of font_Create: 2 "Courier New", 3 "Times New Roman", 4 "Swiss", others "System".
enum FontFamily : int { ff_Fixed = 2, ff_Times = 3, ff_Helvetica = 4 };

// Pixels per inch used for point sizes: the classic screen resolution that pages were laid out for.
inline constexpr int kScreenDpi = 96;

// A font of `family`, `style` and `points`: height = -round(points * 96 / 72).
FontBytes font_Create(int family, int style, int points);
// The same font with `style`; `points` 0 keeps the height.
FontBytes font_SetAttrs(const FontBytes& font, int style, int points);

// The Qt font for a record: the face when it is installed, otherwise a DejaVu face of the same
// kind (serif for Times-like and roman faces, monospace for fixed ones, sans otherwise).
QFont qfont_from_bytes(const FontBytes& bytes);
// The record for a Qt font (as the font dialog gives it).
FontBytes font_bytes_from_qfont(const QFont& font);

}  // namespace platform
