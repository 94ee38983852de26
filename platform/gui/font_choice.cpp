#include "platform/gui/font_choice.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/gui/font.h"
#include "platform/host/codepage.h"

namespace platform {

namespace {

// The byte ranges of a font record's parts (font.h).
struct RecordPart {
    std::size_t from, to;
};
constexpr RecordPart kHeightPart{0, 4}, kWeightPart{16, 20}, kItalicPart{20, 21}, kUnderlinePart{21, 22},
    kStrikeOutPart{22, 23}, kFacePart{28, 60};

// The style name that `family` lists with the slant `italic` and the weight nearest `weight`;
// empty when it lists none.
QString listed_style_of(const QString& family, int weight, bool italic) {
    QString best;
    int best_gap = INT_MAX;
    for (const QString& style : QFontDatabase::styles(family)) {
        if (QFontDatabase::italic(family, style) != italic) continue;
        const int gap = std::abs(QFontDatabase::weight(family, style) - weight);
        if (gap < best_gap) {
            best = style;
            best_gap = gap;
        }
    }
    return best;
}

// The size the dialog shows for `font`, in points.
double dialog_points_of(const QFont& font) {
    return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
}

// `out` with the part `part` of the record `fresh`.
void copy_record_part(FontBytes& out, const FontBytes& fresh, RecordPart part) {
    std::copy(fresh.begin() + std::ptrdiff_t(part.from), fresh.begin() + std::ptrdiff_t(part.to),
              out.begin() + std::ptrdiff_t(part.from));
}

}  // namespace

QFont font_dialog_start(const FontBytes& stored) {
    QFont font = qfont_from_bytes(stored);
    const QString style = listed_style_of(font.family(), font.weight(), font.italic());
    if (!style.isEmpty()) font.setStyleName(style);
    return font;
}

FontBytes font_dialog_answer(const FontBytes& stored, const QFont& opened, const QFont& chosen) {
    FontRecord changed = font_record_from_bytes(stored);
    std::vector<RecordPart> parts;
    if (chosen.family() != opened.family()) {
        changed.face = to_cp1252(chosen.family());
        parts.push_back(kFacePart);
    }
    if (chosen.weight() != opened.weight()) {
        changed.weight = chosen.weight();
        parts.push_back(kWeightPart);
    }
    if (chosen.italic() != opened.italic()) {
        changed.italic = chosen.italic() ? 1 : 0;
        parts.push_back(kItalicPart);
    }
    if (chosen.underline() != opened.underline()) {
        changed.underline = chosen.underline() ? 1 : 0;
        parts.push_back(kUnderlinePart);
    }
    if (chosen.strikeOut() != opened.strikeOut()) {
        changed.strikeout = chosen.strikeOut() ? 1 : 0;
        parts.push_back(kStrikeOutPart);
    }
    const double points = dialog_points_of(chosen);
    if (std::abs(points - dialog_points_of(opened)) > 0.01) {
        // Sizes are kept in pixels of the classic screen, as font_Create makes them.
        changed.height = -std::int32_t(std::lround(points * kScreenDpi / 72.0));
        parts.push_back(kHeightPart);
    }
    if (parts.empty()) return stored;
    FontBytes out = stored;
    if (out.size() < std::size_t(kFontRecordSize)) out.resize(kFontRecordSize, 0);
    const FontBytes fresh = font_record_to_bytes(changed);
    for (const RecordPart part : parts) copy_record_part(out, fresh, part);
    return out;
}

}  // namespace platform
