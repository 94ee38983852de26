// Reader mode as a user reaches it: F7 on a page, the forward button of "lezione_1.pag" (its link
// is "<pag.successiva>"), Esc back to author mode; and many fast page turns.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <thread>

#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// Starts on lezione_1, closes "Nuova pagina" and enters reader mode; gives the page's origin.
std::optional<ScreenPoint> reader_on_lezione_1(VoduruSession& s) {
    if (!s.close_new_page_with_return() || !s.wait_for_page_origin()) return std::nullopt;
    if (!s.enter_reader_mode()) return std::nullopt;
    return s.wait_for_page_origin();
}

TEST(Reader, ForwardButtonShowsTheNextPageAndEscReturnsToAuthorMode) {
    VoduruSession s("lezione_1.pag");
    const std::optional<ScreenPoint> origin = reader_on_lezione_1(s);
    ASSERT_TRUE(origin) << "reader mode on lezione_1 did not show";
    click(s.display(), at(*origin, kForwardButton));
    EXPECT_TRUE(wait_until([&] { return s.lezione_2_shows(*origin); })) << "lezione_2 did not show";
    s.task_key(XK_Escape);
    EXPECT_TRUE(wait_until([&] { return s.author_menus_show(); })) << "Esc did not return to author mode";
    EXPECT_TRUE(s.no_error_box());
}

// Clicks on the forward and back buttons as fast as a restless pupil (both pages open with a
// transition): every turn must leave the page as a single turn shows it. A click that comes while
// the other page is shown misses its button, so the turns may end on either page. PELAGRIN_E2E_TURNS
// sets the number of clicks (default 20); the program's memory after 20 and at the end is printed.
TEST(Reader, FastPageTurnsLeaveThePageAsASingleTurnShowsIt) {
    const char* asked = std::getenv("PELAGRIN_E2E_TURNS");
    const int turns = std::max(2, asked ? std::atoi(asked) : 20);
    VoduruSession s("lezione_1.pag");
    const std::optional<ScreenPoint> origin = reader_on_lezione_1(s);
    ASSERT_TRUE(origin) << "reader mode on lezione_1 did not show";
    click(s.display(), at(*origin, kForwardButton));
    ASSERT_TRUE(wait_until([&] { return s.lezione_2_shows(*origin); }));
    const std::vector<std::uint32_t> lezione_2 = s.settled_page(*origin);
    click(s.display(), at(*origin, kBackButton));
    ASSERT_TRUE(wait_until([&] { return !s.lezione_2_shows(*origin) && s.wait_for_page_origin(); }));
    const std::vector<std::uint32_t> lezione_1 = s.settled_page(*origin);

    long after_20 = 0;
    for (int turn = 1; turn <= turns; ++turn) {
        click(s.display(), at(*origin, turn % 2 ? kForwardButton : kBackButton));
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        if (turn == 20) after_20 = s.resident_kb();
    }
    const std::vector<std::uint32_t> after = s.settled_page(*origin);
    const bool on_2 = s.lezione_2_shows(*origin);
    EXPECT_TRUE(after == (on_2 ? lezione_2 : lezione_1))
        << "after " << turns << " fast turns " << (on_2 ? "lezione_2" : "lezione_1") << " differs from a single turn";
    EXPECT_TRUE(s.no_error_box());
    std::cout << "memory after 20 turns: " << after_20 << " kB, after " << turns << " turns: " << s.resident_kb()
              << " kB\n";
    if (after != (on_2 ? lezione_2 : lezione_1)) s.keep_screenshot("after_turns.png");
}

}  // namespace
}  // namespace e2e
