// The automatic navigation bar as a reader uses it: on "barra_1.pag" (the forward button only)
// a click on the arrow shows "barra_2.pag", whose back button, in the bar's second place, leads
// back; a click beside the buttons changes nothing.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <thread>

#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// The background colours of the two sample pages, as the screen shows them.
constexpr std::uint32_t kBarra1 = 0xC8F0C8, kBarra2 = 0xC8DCFA;
// Inside the forward slot and the back slot of the bar (10, 460, 100, 480), and beside them.
constexpr ScreenPoint kForwardSlot{20, 470}, kBackSlot{42, 470}, kBeside{80, 470};

TEST(NavigationBar, TheArrowsLeadForwardAndBackInReaderMode) {
    VoduruSession s("barra_1.pag");
    ASSERT_TRUE(s.close_new_page_with_return());
    ASSERT_TRUE(page_origin(s, kBarra1)) << "barra_1 did not show";
    ASSERT_TRUE(s.enter_reader_mode()) << "no reader mode";
    const std::optional<ScreenPoint> origin = page_origin(s, kBarra1);
    ASSERT_TRUE(origin);

    click(s.display(), at(*origin, kBeside));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(shows(s, *origin, kBarra1)) << "a click beside the buttons turned the page";
    click(s.display(), at(*origin, kForwardSlot));
    EXPECT_TRUE(shows(s, *origin, kBarra2)) << "the forward arrow did not show barra_2";
    click(s.display(), at(*origin, kBackSlot));
    EXPECT_TRUE(shows(s, *origin, kBarra1)) << "the back arrow did not show barra_1";
    EXPECT_TRUE(s.no_error_box());
}

}  // namespace
}  // namespace e2e
