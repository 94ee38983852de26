// The drag-and-drop exercise of the sample page "forme.pag", as the scenarios look at it: where
// the page shows on the screen, where its apple lies and where its target is.
#pragma once

#include <cstdint>

#include "tests/e2e/x_session.h"

namespace e2e {

// Page coordinates of "forme.pag": the filled red square (20,140)-(80,200) with its 2-pixel
// outline, by which the page is found on the screen; the apple's place (40,300)-(140,400) and the
// middle of its target (500,350), whose zone is the apple's size around that point.
inline constexpr std::uint32_t kSquareRed = 0xFF0000;
inline constexpr ScreenPoint kSquareFill{22, 142};
struct Area {
    int left, top, right, bottom;
};
inline constexpr Area kAppleStart{40, 300, 140, 400};
inline constexpr Area kAppleTarget{450, 300, 550, 400};
// Where the apple is gripped, and how far right its target lies from there.
inline constexpr ScreenPoint kAppleGrip{90, 350};
inline constexpr int kToTarget = 410;

// The apple's red (a shaded ball): strong red, weak green and blue. The target's pure red outline
// lies outside the areas looked at.
inline bool apple_red(std::uint32_t c) {
    const int r = int(c >> 16) & 0xFF, g = int(c >> 8) & 0xFF, b = int(c) & 0xFF;
    return r > 120 && r - g > 60 && r - b > 60 && !(r == 0xFF && g == 0 && b == 0);
}

inline int apple_pixels(const Shot& shot, ScreenPoint origin, Area a) {
    int n = 0;
    for (int y = origin.y + a.top; y < origin.y + a.bottom; ++y)
        for (int x = origin.x + a.left; x < origin.x + a.right; ++x) n += apple_red(shot.at(x, y));
    return n;
}

// The apple's ball covers some 4,000 pixels of its 100 x 100 picture.
inline constexpr int kApple = 2500;

// The origin of "forme.pag" on the screen, found by its red square's fill; nothing when the
// screen shows no such square.
inline std::optional<ScreenPoint> forme_origin(const Shot& shot) {
    const std::optional<ScreenPoint> square = find_colour_run(shot, kSquareRed, 50);
    if (!square) return std::nullopt;
    return ScreenPoint{square->x - kSquareFill.x, square->y - kSquareFill.y};
}

}  // namespace e2e
