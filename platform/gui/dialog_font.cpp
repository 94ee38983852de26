#include "platform/gui/dialog_font.h"

#include <QApplication>
#include <QFontMetrics>
#include <map>
#include <string>
#include <utility>

#include "platform/gui/app.h"
#include "platform/gui/faces.h"
#include "platform/gui/font.h"
#include "platform/host/codepage.h"

namespace platform {

namespace {

// The frame and margins of a closed drop-down list around its line of text, as the window
// system draws it (a 13-pixel line in a 21-pixel box).
constexpr int kComboFrame = 8;

// Dialog units in pixels, rounded to the nearest as the window system's conversion does.
int units_to_pixels(int units, int base, int per_base) {
    const long long scaled = static_cast<long long>(units) * base;
    return static_cast<int>(scaled >= 0 ? (scaled + per_base / 2) / per_base : -((-scaled + per_base / 2) / per_base));
}

}  // namespace

QFont dialog_qfont(const DialogFont& font) {
    app_Ensure();
    if (font.points <= 0) return QApplication::font();
    QFont f(shown_face(from_cp1252(font.face), 0));
    f.setPixelSize((font.points * kScreenDpi + 36) / 72);
    return f;
}

Pnt dlg_BaseUnits(const DialogFont& font) {
    // Measured once per font: a dialog converts every rectangle of its template with them.
    static std::map<std::pair<std::string, int>, Pnt> measured;
    const auto key = std::make_pair(font.face, font.points);
    if (auto it = measured.find(key); it != measured.end()) return it->second;
    const QFontMetrics metrics(dialog_qfont(font));
    const int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return measured[key] = Pnt{(letters / 26 + 1) / 2, metrics.height()};
}

Rct dlg_UnitsToPixels(const DialogFont& font, const Rct& units) {
    const Pnt base = dlg_BaseUnits(font);
    return Rct{units_to_pixels(units.left, base.x, 4), units_to_pixels(units.top, base.y, 8),
               units_to_pixels(units.right, base.x, 4), units_to_pixels(units.bottom, base.y, 8)};
}

int dlg_ClosedComboHeight(const DialogFont& font) { return QFontMetrics(dialog_qfont(font)).height() + kComboFrame; }

}  // namespace platform
