// Starting voduru on a page as a user would: "Nuova pagina" comes first and Return closes it,
// then the page shows; also with the program starved (stopped while the key is pressed) and with
// every core busy. "Crea" clicked in that dialog: the named page takes the new page's place, so
// File > Esci on it leaves no page behind, and a page made next takes a text drawn on it.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/e2e/dialog_steps.h"
#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

void start_and_close_new_page(VoduruSession& s) {
    ASSERT_TRUE(s.close_new_page_with_return());
    EXPECT_TRUE(s.wait_for_page_origin()) << "the page did not show";
    EXPECT_TRUE(s.no_error_box());
}

TEST(StartUp, ReturnClosesNuovaPaginaAndThePageShows) {
    VoduruSession s("lezione_1.pag");
    start_and_close_new_page(s);
}

// The key press and its release reach the program in one batch, after the press has closed the
// dialog: the release must not reach the dead dialog.
TEST(StartUp, ReturnWhileTheProgramIsStoppedClosesNuovaPagina) {
    VoduruSession s("lezione_1.pag");
    const XWindow dialog = wait_for_window(s.display(), "Nuova pagina");
    ASSERT_NE(dialog, 0u);
    focus(s.display(), dialog);
    s.program().pause();
    key(s.display(), XK_Return);
    s.program().resume();
    ASSERT_TRUE(wait_for_no_window(s.display(), "Nuova pagina"));
    EXPECT_TRUE(s.wait_for_page_origin()) << "the page did not show";
    EXPECT_TRUE(s.no_error_box());
}

TEST(StartUp, UnderCpuLoadThePageShows) {
    const int cores = int(::sysconf(_SC_NPROCESSORS_ONLN));
    CpuLoad load(cores, std::chrono::seconds(120));
    VoduruSession s("lezione_1.pag");
    start_and_close_new_page(s);
}

// The page File menu's items, counted among its enabled items, and the start menu's "Nuovo".
constexpr int kStartPageFile = 0, kStartPageEsci = 6, kStartMenuNuovo = 0;

// Clicks "Crea" of "Nuova pagina" until the dialog closes.
bool click_crea(VoduruSession& s) {
    const XWindow dialog = wait_for_window(s.display(), "Nuova pagina");
    return dialog &&
           press_until_closed(s, control(dialog_area(s.display(), dialog, "Nuova pagina"), 73, 67, 34, 12), "Nuova pagina");
}

TEST(StartUp, CreaThenEsciOnTheNamedPageLeavesNoPageAndTheNextNewPageTakesAText) {
    VoduruSession s("indice.pag", "altrove");
    ASSERT_TRUE(click_crea(s)) << "\"Crea\"";
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); })) << "the named page did not open";
    ASSERT_TRUE(pick_menu_item(s.display(), s.task_window(), kStartPageFile, kStartPageEsci)) << "File > Esci";
    // No page is left: the frame shows its start menu, and no new page (white, 640 wide) shows.
    EXPECT_TRUE(wait_until([&] { return menu_bar_titles(s.display(), s.task_window()).size() == 2; }))
        << "a page window is left";
    EXPECT_FALSE(find_colour_run(screenshot(s.display()), kPageWhite, 600)) << "the new page is left on the screen";

    ASSERT_TRUE(pick_menu_item(s.display(), s.task_window(), kStartPageFile, kStartMenuNuovo)) << "File > Nuovo";
    ASSERT_TRUE(click_crea(s)) << "\"Crea\" again";
    const std::optional<ScreenPoint> origin = page_origin(s, kPageWhite);
    ASSERT_TRUE(origin) << "the new page did not show";
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));
    ASSERT_TRUE(draw_text_box(s, *origin, "Buongiorno")) << "Oggetti > Testo gave no text box";
    const std::string page = s.folder() + "/temporanea.pag";
    EXPECT_TRUE(wait_until([&] { return read_file(page).find("\"Buongiorno\",") != std::string::npos; }))
        << "the typed text was not stored: " << read_file(page);
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("crea_then_esci.png");
}

}  // namespace
}  // namespace e2e
