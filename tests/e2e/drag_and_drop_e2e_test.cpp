// The drag-and-drop exercise of "forme.pag" as a pupil does it in reader mode: the apple picked
// up and dragged shows a moving copy with the page put back behind it; dropped away from its
// target it goes back to its place, dropped on the target it stays there.
#include <gtest/gtest.h>

#include "tests/e2e/forme_steps.h"
#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

constexpr Area kStart = kAppleStart;
constexpr Area kTarget = kAppleTarget;
constexpr Area kAway{240, 300, 340, 400};
// Where the copies passed on the way from the start to kAway.
constexpr Area kPath{150, 300, 235, 400};
constexpr ScreenPoint kGrip = kAppleGrip;

bool apple_at(VoduruSession& s, ScreenPoint origin, Area where) {
    return apple_pixels(screenshot(s.display()), origin, where) > kApple;
}

std::optional<ScreenPoint> reader_on_forme(VoduruSession& s) {
    if (!s.close_new_page_with_return() || !s.enter_reader_mode()) return std::nullopt;
    if (!s.wait_for_colour_run(kSquareRed, 50)) return std::nullopt;
    return forme_origin(screenshot(s.display()));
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

    drag(s.display(), at(*origin, kGrip), at(*origin, {kGrip.x + kToTarget, kGrip.y}));
    EXPECT_TRUE(wait_until([&] {
        const Shot shot = screenshot(s.display());
        return apple_pixels(shot, *origin, kTarget) > kApple && apple_pixels(shot, *origin, kStart) == 0;
    })) << "dropped on its target, the apple does not stay there";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("drag_and_drop.png");
}

}  // namespace
}  // namespace e2e
