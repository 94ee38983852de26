// A pupil who knows no keys steps "Una serie di pagine" in zureduv with the mouse alone: the index's
// link opens the series at "serie_1.pag", whose line at the top says how to step; a click on the
// page shows the next page, a click on the last page changes nothing, a right click goes back.
#include <gtest/gtest.h>

#include <thread>

#include "tests/e2e/zureduv_session.h"

namespace e2e {
namespace {

TEST(SeriesByMouse, ClicksStepThePagesOfTheSeriesWhoseLineSaysHow) {
    // The background colours of the three pages of the series, as the screen shows them; the link
    // of the index, a spot of the series pages away from their line and button, and their line.
    constexpr std::uint32_t kSerie1 = 0xC8C8F0, kSerie2 = 0xF0F0C8, kSerie3 = 0xF0C8F0;
    constexpr ScreenPoint kSeriesLink{60, 324}, kSpot{320, 250};
    constexpr ScreenRect kLine{40, 40, 580, 35};
    ZureduvSession s(false);
    const std::optional<ScreenPoint> found = s.wait_for_index();
    ASSERT_TRUE(found) << "the index page did not show";
    const ScreenPoint origin = *found;
    Display* d = s.display();
    const auto shows = [&](std::uint32_t colour) {
        return wait_until([&] { return screenshot(d).at(origin.x + kSpot.x, origin.y + kSpot.y) == colour; });
    };
    click(d, at(origin, kSeriesLink));
    ASSERT_TRUE(shows(kSerie1)) << "the series did not start at serie_1";
    const Shot shot = screenshot(d);
    const int ground = count_colour(shot, kSerie1, origin.x + kLine.x, origin.y + kLine.y, origin.x + kLine.x + kLine.width,
                                    origin.y + kLine.y + kLine.height);
    EXPECT_GT(kLine.width * kLine.height - ground, 300) << "no line says how to step";

    // One click after the other, as a pupil clicks: each past the double-click interval.
    const auto click_spot = [&](unsigned int button) {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        drag(d, at(origin, kSpot), at(origin, kSpot), button);
    };
    click_spot(1);
    EXPECT_TRUE(shows(kSerie2)) << "a click did not show serie_2";
    click_spot(1);
    EXPECT_TRUE(shows(kSerie3)) << "a click did not show serie_3";
    click_spot(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(shows(kSerie3)) << "a click on the last page changed it";
    click_spot(3);
    EXPECT_TRUE(shows(kSerie2)) << "a right click did not go back to serie_2";
    EXPECT_TRUE(no_error_box(d));
    if (HasFailure()) s.keep_screenshot("series_by_mouse.png");
}

}  // namespace
}  // namespace e2e
