// Copy and paste as an author does it: a click selects the tree picture of "lezione_1.pag"
// (40, 120, 190, 300), Ctrl+C copies it, Ctrl+V pastes it, and the copy shows at the page's
// top-left corner. With the mouse alone: Edit > Taglia of a text of "lezione_3.pag", then Edit >
// Incolla 0,0 puts it back at the corner.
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

// The Edit menu's items, counting only those that can be picked (greyed items show no dark
// letters): with a text selected "Taglia" comes first; after the cut "Ripristina" (the page has
// an undo snapshot now), then "&Incolla 0,0".
constexpr int kEdit = 1, kTagliaWithASelection = 0, kIncollaAfterACut = 1;

TEST(Clipboard, EditTagliaThenEditIncollaPickedWithTheMouse) {
    VoduruSession s("lezione_3.pag", "altrove");
    ASSERT_TRUE(s.close_new_page_with_return());
    const std::optional<ScreenPoint> origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin) << "lezione_3 did not show";
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));
    const std::string page = s.folder() + "/lezione_3.pag";
    // "ombreggiato" stands at 314, 132, 462, 190.
    const std::string stored = "\"ombreggiato\",314,132,462,190";
    ASSERT_NE(read_file(page).find(stored), std::string::npos);

    const std::size_t titles = menu_bar_titles(s.display(), s.task_window()).size();
    click(s.display(), at(*origin, {388, 160}));
    ASSERT_TRUE(pick_menu_item(s.display(), s.task_window(), kEdit, kTagliaWithASelection)) << "Edit > Taglia";
    ASSERT_TRUE(wait_until([&] { return read_file(page).find(stored) == std::string::npos; }))
        << "the cut left the text on the page";
    // The bar's titles all show plain again (none kept lit by the last pick) before the next one.
    move_pointer(s.display(), at(*origin, {300, 470}));
    ASSERT_TRUE(wait_until([&] { return menu_bar_titles(s.display(), s.task_window()).size() == titles; }));
    ASSERT_TRUE(pick_menu_item(s.display(), s.task_window(), kEdit, kIncollaAfterACut)) << "Edit > Incolla 0,0";
    EXPECT_TRUE(wait_until([&] { return read_file(page).find("\"ombreggiato\",0,0,148,58") != std::string::npos; }))
        << "the text was not pasted at the corner: " << read_file(page);
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("cut_paste.png");
}

}  // namespace
}  // namespace e2e
