#pragma once
// The author's tool windows: the menu items that open them, and their pictures as the screen
// shows them (a tool is found on the screen by its released picture, resources/bitmaps/<id>.bmp,
// pixel for pixel).
#include <QImage>

#include <algorithm>
#include <optional>
#include <string>

#include "tests/e2e/x_session.h"

namespace e2e {

// The page menu bar's "Visualizza" and its items "Disegni" and "Diagrammi" (pick_menu_item).
inline constexpr int kVisualizza = 6, kDisegni = 0, kDiagrammi = 1;

// The resource picture `id`, as 32-bit pixels.
inline QImage picture(int id) {
    return QImage(QString::fromStdString(std::string(PELAGRIN_SOURCE_DIR) + "/resources/bitmaps/" +
                                         std::to_string(id) + ".bmp"))
        .convertToFormat(QImage::Format_RGB32);
}

// Where `p` shows whole, pixel for pixel, inside `area` of the shot (its top left corner).
inline std::optional<ScreenPoint> found_in(const Shot& shot, const QImage& p, const ScreenRect& area) {
    const auto same_at = [&](int left, int top) {
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                if (shot.at(left + x, top + y) != (p.pixel(x, y) & 0xFFFFFF)) return false;
        return true;
    };
    const int right = std::min(area.x + area.width, shot.width) - p.width();
    const int bottom = std::min(area.y + area.height, shot.height) - p.height();
    for (int top = std::max(0, area.y); top <= bottom; ++top)
        for (int left = std::max(0, area.x); left <= right; ++left)
            if (same_at(left, top)) return ScreenPoint{left, top};
    return std::nullopt;
}

}  // namespace e2e
