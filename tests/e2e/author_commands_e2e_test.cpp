// The Buttons menu as an author reaches it with the keyboard: Alt+U opens "P&ulsanti" and Return
// takes its first item, "Avanti", which puts the forward button at the page's top-left corner
// and saves the page.
#include <X11/keysym.h>
#include <gtest/gtest.h>


#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

TEST(AuthorCommands, ButtonsMenuAddsTheForwardButtonAtTheTopLeft) {
    VoduruSession s("lezione_1.pag");
    ASSERT_TRUE(s.close_new_page_with_return());
    const std::optional<ScreenPoint> origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin) << "the page did not show";
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));
    const std::string page = s.folder() + "/lezione_1.pag";
    const std::string button = "\",10,10,39,39,0,0,0,0,\"niente\",\"nessuna\",\"mano\",\"\",\"\",\"niente\","
                               "\"<pag.successiva>\",\"mano\"";
    ASSERT_EQ(read_file(page).find(button), std::string::npos);
    const Shot before = screenshot(s.display());
    // How many pixels of the button's square (page 10,10 to 39,39) differ from `before`.
    auto changed = [&] {
        const Shot now = screenshot(s.display());
        int count = 0;
        for (int y = origin->y + 10; y < origin->y + 39; ++y)
            for (int x = origin->x + 10; x < origin->x + 39; ++x) count += now.at(x, y) != before.at(x, y);
        return count;
    };

    ASSERT_TRUE(walk_menu(s.display(), s.task_window(), XK_u, {}));

    EXPECT_TRUE(wait_until([&] { return read_file(page).find(button) != std::string::npos; }))
        << "the page file did not get the button";
    EXPECT_TRUE(wait_until([&] { return changed() > 29 * 29 / 2; })) << "the button did not show";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("buttons_menu.png");
}

}  // namespace
}  // namespace e2e
