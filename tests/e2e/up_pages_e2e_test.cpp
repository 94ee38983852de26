// The author makes a run of pages by right drags: the "Produzione" menu by the keyboard, "Crea
// pagine con UP", then Return in the dialog "Crea Pagine con UP" saves the page under the generic
// name it proposes, with the hidden page timer and the hot spot to the next page; a right drag of
// the tree then makes the run's next page with the tree at its new place.
#include <X11/keysym.h>
#include <gtest/gtest.h>


#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

TEST(UpPages, TheDialogAndARightDragMakeTheFirstPagesOfARun) {
    VoduruSession s("lezione_1.pag");
    ASSERT_TRUE(s.close_new_page_with_return());
    const auto origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin) << "the page did not show";
    const std::string original = read_file(s.folder() + "/lezione_1.pag");

    // "&Sfondi", then right along the menu bar to "Pr&oduzione", whose fourth item is the command.
    ASSERT_TRUE(walk_menu(s.display(), s.task_window(), XK_s,
                          {XK_Right, XK_Right, XK_Right, XK_Right, XK_Right, XK_Down, XK_Down, XK_Down}));
    const XWindow dialog = wait_for_window(s.display(), "Crea Pagine con UP");
    if (!dialog) s.keep_screenshot("no_up_pages_dialog.png");
    ASSERT_NE(dialog, 0u);
    focus(s.display(), dialog);
    key(s.display(), XK_Return);
    ASSERT_TRUE(wait_for_no_window(s.display(), "Crea Pagine con UP"));

    const std::string path = s.folder() + "/lezione_1_1.pag";
    ASSERT_TRUE(wait_until([&] { return !read_file(path).empty(); })) << "lezione_1_1.pag was not written";
    const std::string saved = read_file(path);
    EXPECT_NE(saved.find("timer_pagina(10,-100,-100,-80,-80,-5,-5,64,3)"), std::string::npos) << saved;
    EXPECT_NE(saved.find("coord(-10,-10,-1,-1,\"<pag.successiva>\",\"crea pagina con up\")"), std::string::npos)
        << saved;
    EXPECT_EQ(saved.substr(0, saved.find('\r')), original.substr(0, original.find('\r'))) << "the page's background";
    EXPECT_EQ(read_file(s.folder() + "/lezione_1.pag"), original) << "the page shown before keeps its content";

    // The tree lies at page coordinates 40,120 to 190,300; it is dragged by 60,50.
    drag(s.display(), {origin->x + 100, origin->y + 200}, {origin->x + 160, origin->y + 250}, 3);
    const std::string next = s.folder() + "/lezione_1_2.pag";
    ASSERT_TRUE(wait_until([&] { return !read_file(next).empty(); })) << "lezione_1_2.pag was not written";
    EXPECT_NE(read_file(next).find("immagine(\"albero.bmp\",\"stira\",\"1000 1 1\",100,170,250,350)"), std::string::npos)
        << read_file(next);
    EXPECT_EQ(read_file(path), saved) << "the run's first page keeps the tree where it was";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("up_pages.png");
}

}  // namespace
}  // namespace e2e
