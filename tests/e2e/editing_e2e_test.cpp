// Author editing as a teacher does it: the tree picture of "lezione_1.pag" dragged to another
// place with the mouse lands there, on the screen and in the page file; with the keys, the arrows
// nudge it a pixel at a time and Ctrl+Canc deletes it. A text box drawn after Oggetti > Testo,
// picked with the mouse, takes what is typed at once, with no click into it first.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "tests/e2e/dialog_steps.h"
#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

TEST(Editing, APictureDraggedWithTheMouseLandsWhereItIsDropped) {
    VoduruSession s("lezione_1.pag");
    ASSERT_TRUE(s.close_new_page_with_return());
    const std::optional<ScreenPoint> origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin);
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));
    const std::string page = s.folder() + "/lezione_1.pag";
    ASSERT_NE(read_file(page).find("\"albero.bmp\",\"stira\",\"1000 1 1\",40,120,190,300"), std::string::npos);
    // The tree lies at page coordinates 40,120 to 190,300; it is dragged by 60,50.
    const std::vector<std::uint32_t> before = s.settled_page(*origin);

    drag(s.display(), {origin->x + 100, origin->y + 200}, {origin->x + 160, origin->y + 250});
    EXPECT_TRUE(wait_until([&] {
        return read_file(page).find("\"albero.bmp\",\"stira\",\"1000 1 1\",100,170,250,350") != std::string::npos;
    })) << "the page file does not hold the tree at its new place";
    const std::vector<std::uint32_t> after = s.settled_page(*origin);
    EXPECT_FALSE(after == before) << "the screen did not change";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("drag.png");
}

TEST(Editing, ArrowKeysNudgeThePictureAndCtrlDeleteRemovesIt) {
    VoduruSession s("lezione_1.pag");
    ASSERT_TRUE(s.close_new_page_with_return());
    const std::optional<ScreenPoint> origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin);
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));
    const std::string page = s.folder() + "/lezione_1.pag";
    const std::vector<std::uint32_t> before = s.settled_page(*origin);

    click(s.display(), at(*origin, {100, 200}));
    key(s.display(), XK_Right);
    key(s.display(), XK_Right);
    key(s.display(), XK_Down);
    EXPECT_TRUE(wait_until([&] {
        return read_file(page).find("\"albero.bmp\",\"stira\",\"1000 1 1\",42,121,192,301") != std::string::npos;
    })) << "the arrows did not move the tree by 2,1 in the page file";

    chord(s.display(), XK_Control_L, XK_Delete);
    EXPECT_TRUE(wait_until([&] { return read_file(page).find("albero.bmp") == std::string::npos; }))
        << "Ctrl+Canc did not delete the tree from the page file";
    EXPECT_FALSE(s.settled_page(*origin) == before) << "the screen did not change";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("keys.png");
}

TEST(Editing, ANewTextBoxTakesTheKeysTypedAtOnce) {
    VoduruSession s("pagina2.pag", "altrove", {{"pagina2.pag", kEmptyPage}});
    const std::optional<ScreenPoint> origin = named_page_without_new_page(s);
    ASSERT_TRUE(origin) << "the page did not show";
    ASSERT_TRUE(draw_text_box(s, *origin, "Buongiorno")) << "Oggetti > Testo gave no text box";
    const std::string page = s.folder() + "/pagina2.pag";
    EXPECT_TRUE(wait_until([&] { return read_file(page).find("\"Buongiorno\",") != std::string::npos; }))
        << "the typed text was not stored: " << read_file(page);
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("text_box.png");
}

}  // namespace
}  // namespace e2e
