// A pupil uses the tab table of "lezione_4.pag" in reader mode: a click on the tab "Frutta" shows
// its page (a green card) inside the table, a click on "Cielo" replaces it with the sky's card.
#include <gtest/gtest.h>

#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// The green of "scheda_frutta.pag" and the table's area (40, 130, 380, 420), in page coordinates.
constexpr std::uint32_t kFruttaGreen = 0xCCFFCC;
constexpr ScreenPoint kTableTopLeft{40, 130}, kTableBottomRight{380, 420};
// Points inside the two tabs, which stand in a row above the table's top-left corner.
constexpr ScreenPoint kFruttaTab{60, 122}, kCieloTab{100, 122};

int green_in_table(VoduruSession& s, ScreenPoint origin) {
    const ScreenPoint a = at(origin, kTableTopLeft), b = at(origin, kTableBottomRight);
    return count_colour(screenshot(s.display()), kFruttaGreen, a.x, a.y, b.x, b.y);
}

TEST(TabTable, EachTabShowsItsOwnCardInTheTable) {
    VoduruSession s("lezione_4.pag");
    ASSERT_TRUE(s.close_new_page_with_return());
    ASSERT_TRUE(s.wait_for_page_origin()) << "lezione_4 did not show";
    ASSERT_TRUE(s.enter_reader_mode()) << "no reader mode";
    const std::optional<ScreenPoint> origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin);

    click(s.display(), at(*origin, kFruttaTab));
    EXPECT_TRUE(wait_until([&] { return green_in_table(s, *origin) > 5000; })) << "Frutta did not show its card";
    click(s.display(), at(*origin, kCieloTab));
    EXPECT_TRUE(wait_until([&] { return green_in_table(s, *origin) == 0; })) << "Cielo did not replace the card";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("tabs.png");
}

}  // namespace
}  // namespace e2e
