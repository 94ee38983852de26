// Copy and paste as an author does it: a click selects the tree picture of "lezione_1.pag"
// (40, 120, 190, 300), Ctrl+C copies it, Ctrl+V pastes it, and the copy shows at the page's
// top-left corner.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// A strip of the picture, in page coordinates, that neither the title text nor the copy covers.
std::vector<std::uint32_t> strip(const Shot& shot, ScreenPoint origin, int left, int top) {
    std::vector<std::uint32_t> out;
    for (int y = top; y < top + 30; ++y)
        for (int x = left; x < left + 150; ++x) out.push_back(shot.at(origin.x + x, origin.y + y));
    return out;
}

TEST(Clipboard, CtrlCThenCtrlVShowsTheCopyAtTheTopLeftCorner) {
    VoduruSession s("lezione_1.pag");
    ASSERT_TRUE(s.close_new_page_with_return());
    const std::optional<ScreenPoint> origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin) << "lezione_1 did not show";
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));
    const std::vector<std::uint32_t> picture = strip(screenshot(s.display()), *origin, 40, 205);
    ASSERT_NE(strip(screenshot(s.display()), *origin, 0, 85), picture) << "the corner already shows the picture";

    click(s.display(), {origin->x + 100, origin->y + 200});
    chord(s.display(), XK_Control_L, XK_c);
    chord(s.display(), XK_Control_L, XK_v);
    // The copy stands at (0, 0, 150, 180): its rows 85 to 114 are the picture's rows 205 to 234.
    const bool pasted = wait_until([&] { return strip(screenshot(s.display()), *origin, 0, 85) == picture; });
    if (!pasted) s.keep_screenshot("paste.png");
    EXPECT_TRUE(pasted) << "the copy did not show at the top-left corner";
    EXPECT_TRUE(s.no_error_box());
}

}  // namespace
}  // namespace e2e
