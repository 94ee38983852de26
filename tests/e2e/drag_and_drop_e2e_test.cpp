// The drag-and-drop exercise of "forme.pag" as a pupil does it in reader mode: the apple picked
// up and dragged shows a moving copy with the page put back behind it; dropped away from its
// target it goes back to its place, dropped on the target it stays there.
#include <gtest/gtest.h>

#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// Page coordinates of "forme.pag": the filled red square (20,140)-(80,200) with its 2-pixel
// outline, by which the page is found on the screen; the apple's place (40,300)-(140,400) and the
// middle of its target (500,350), whose zone is the apple's size around that point.
constexpr std::uint32_t kSquareRed = 0xFF0000;
constexpr ScreenPoint kSquareFill{22, 142};
struct Area {
    int left, top, right, bottom;
};
constexpr Area kStart{40, 300, 140, 400};
constexpr Area kTarget{450, 300, 550, 400};
constexpr Area kAway{240, 300, 340, 400};
// Where the copies passed on the way from the start to kAway.
constexpr Area kPath{150, 300, 235, 400};
constexpr ScreenPoint kGrip{90, 350};

// The apple's red (a shaded ball): strong red, weak green and blue. The target's pure red outline
// lies outside the areas looked at.
bool apple_red(std::uint32_t c) {
    const int r = int(c >> 16) & 0xFF, g = int(c >> 8) & 0xFF, b = int(c) & 0xFF;
    return r > 120 && r - g > 60 && r - b > 60 && !(r == 0xFF && g == 0 && b == 0);
}

int apple_pixels(const Shot& shot, ScreenPoint origin, Area a) {
    int n = 0;
    for (int y = origin.y + a.top; y < origin.y + a.bottom; ++y)
        for (int x = origin.x + a.left; x < origin.x + a.right; ++x) n += apple_red(shot.at(x, y));
    return n;
}

// The apple's ball covers some 4,000 pixels of its 100 x 100 picture.
constexpr int kApple = 2500;

bool apple_at(VoduruSession& s, ScreenPoint origin, Area where) {
    return apple_pixels(screenshot(s.display()), origin, where) > kApple;
}

std::optional<ScreenPoint> reader_on_forme(VoduruSession& s) {
    if (!s.close_new_page_with_return() || !s.enter_reader_mode()) return std::nullopt;
    const std::optional<ScreenPoint> square = s.wait_for_colour_run(kSquareRed, 50);
    if (!square) return std::nullopt;
    return ScreenPoint{square->x - kSquareFill.x, square->y - kSquareFill.y};
}

TEST(DragAndDrop, TheAppleGoesBackWhenDroppedAwayAndStaysOnItsTarget) {
    VoduruSession s("forme.pag");
    const std::optional<ScreenPoint> origin = reader_on_forme(s);
    ASSERT_TRUE(origin) << "reader mode on forme.pag did not show";
    ASSERT_TRUE(wait_until([&] { return apple_at(s, *origin, kStart); })) << "the apple is not at its place";

    drag_and_hold(s.display(), at(*origin, kGrip), at(*origin, {kGrip.x + 200, kGrip.y}));
    EXPECT_TRUE(wait_until([&] {
        const Shot shot = screenshot(s.display());
        return apple_pixels(shot, *origin, kAway) > kApple && apple_pixels(shot, *origin, kPath) == 0;
    })) << "no moving copy under the pointer, or the page was not put back behind it";
    release(s.display());
    EXPECT_TRUE(wait_until([&] {
        const Shot shot = screenshot(s.display());
        return apple_pixels(shot, *origin, kStart) > kApple && apple_pixels(shot, *origin, kAway) == 0;
    })) << "dropped away from its target, the apple did not go back";

    drag(s.display(), at(*origin, kGrip), at(*origin, {kGrip.x + 410, kGrip.y}));
    EXPECT_TRUE(wait_until([&] {
        const Shot shot = screenshot(s.display());
        return apple_pixels(shot, *origin, kTarget) > kApple && apple_pixels(shot, *origin, kStart) == 0;
    })) << "dropped on its target, the apple does not stay there";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("drag_and_drop.png");
}

}  // namespace
}  // namespace e2e
