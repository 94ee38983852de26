// A teacher makes a new page and leaves it through File > Esci, by mouse or by keys: the page
// left untouched closes with no question; one that took a text asks "Vuoi registrare le
// modifiche ?".
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "tests/e2e/dialog_steps.h"
#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// "Nuovo", the first item of the start menu's "File"; "E&sci", the last enabled item of the
// page's "&File".
constexpr int kFileMenu = 0, kStartNuovo = 0, kPageEsci = 6;

struct ExitRoad {
    const char* name;
    bool by_mouse;
    const char* text;  // typed into a text box of the page first, when set
};

class NewPageExit : public ::testing::TestWithParam<ExitRoad> {};

TEST_P(NewPageExit, EsciAsksOnlyAboutAnEditedPage) {
    const ExitRoad c = GetParam();
    VoduruSession s("");
    const XWindow task = task_with_menus(s);
    ASSERT_TRUE(task);
    if (c.by_mouse) {
        ASSERT_TRUE(pick_menu_item(s.display(), task, kFileMenu, kStartNuovo)) << "File > Nuovo";
    } else {
        focus(s.display(), task);
        chord(s.display(), XK_Control_L, XK_n);
    }
    ASSERT_TRUE(s.close_new_page_with_return()) << "\"Crea\" in \"Nuova pagina\"";
    const std::optional<ScreenPoint> origin = page_origin(s, kPageWhite);
    ASSERT_TRUE(origin) << "the new page did not show";
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); })) << "no page menus";
    if (c.text) {
        ASSERT_TRUE(draw_text_box(s, *origin, c.text)) << "Oggetti > Testo gave no text box";
        const std::string page = s.folder() + "/temporanea.pag";
        ASSERT_TRUE(wait_until([&] { return read_file(page).find(c.text) != std::string::npos; }))
            << "the text was not stored";
    }
    if (c.by_mouse) ASSERT_TRUE(pick_menu_item(s.display(), task, kFileMenu, kPageEsci)) << "File > Esci";
    else ASSERT_TRUE(walk_menu(s.display(), task, XK_f, {XK_Up})) << "File > Esci";
    if (c.text) {
        EXPECT_TRUE(wait_for_window(s.display(), "Modifiche")) << "no question about the edited page";
    } else {
        const auto question = [&] { return !find_windows(s.display(), "Modifiche").empty(); };
        ASSERT_TRUE(wait_until([&] { return menu_bar_titles(s.display(), task).size() == 2 || question(); }))
            << "the page did not close";
        EXPECT_FALSE(question()) << "a question about an untouched page";
    }
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("new_page_exit.png");
}

INSTANTIATE_TEST_SUITE_P(Roads, NewPageExit,
                         ::testing::Values(ExitRoad{"UntouchedByMouse", true, nullptr},
                                           ExitRoad{"UntouchedByKeys", false, nullptr},
                                           ExitRoad{"EditedByMouse", true, "Buongiorno"}),
                         [](const ::testing::TestParamInfo<ExitRoad>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
