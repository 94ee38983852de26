// The panorama of "panorama.pag" as a reader steers it: pressing on the picture and moving the
// pointer sideways pans the view while the button is held; releasing the button stops it.
#include <gtest/gtest.h>

#include <thread>

#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// The panorama fills the page's rows 0 to 459; the page background (kPageWhite) shows below it.
constexpr int kPanoramaBottom = 460;

std::optional<ScreenPoint> band(VoduruSession& s) { return find_colour_run(screenshot(s.display()), kPageWhite, 600); }

std::vector<std::uint32_t> view(VoduruSession& s, ScreenPoint origin) {
    return screenshot(s.display(), {origin.x, origin.y, kPageWidth, kPanoramaBottom}).pixels;
}

// The view once two looks 500 ms apart agree.
std::vector<std::uint32_t> still_view(VoduruSession& s, ScreenPoint origin) {
    std::vector<std::uint32_t> last = view(s, origin);
    wait_until([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::vector<std::uint32_t> now = view(s, origin);
        const bool same = now == last;
        last = std::move(now);
        return same;
    });
    return last;
}

TEST(Panorama, ADragSidewaysPansTheViewUntilTheButtonIsReleased) {
    VoduruSession s("panorama.pag");
    ASSERT_TRUE(s.close_new_page_with_return());
    ASSERT_TRUE(s.enter_reader_mode()) << "reader mode did not start";
    // Without the author's toolbar the page lies higher: the band below the panorama is looked
    // for until it stays in one place.
    std::optional<ScreenPoint> origin;
    ASSERT_TRUE(wait_until([&] {
        const std::optional<ScreenPoint> first = band(s);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const std::optional<ScreenPoint> second = band(s);
        if (!first || !second || first->y != second->y || first->x != second->x) return false;
        origin = ScreenPoint{second->x, second->y - kPanoramaBottom};
        return true;
    })) << "the panorama page did not show";
    const std::vector<std::uint32_t> before = still_view(s, *origin);

    const ScreenPoint press{origin->x + 320, origin->y + 230};
    drag_and_hold(s.display(), press, {press.x + 120, press.y});
    EXPECT_TRUE(wait_until([&] { return view(s, *origin) != before; })) << "the view did not pan";
    release(s.display());
    const std::vector<std::uint32_t> stopped = still_view(s, *origin);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_TRUE(view(s, *origin) == stopped) << "the view went on panning after the release";
    EXPECT_FALSE(stopped == before);
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("panorama.png");
}

}  // namespace
}  // namespace e2e
