// Starting voduru on a page as a user would: "Nuova pagina" comes first and Return closes it,
// then the page shows; also with the program starved (stopped while the key is pressed) and with
// every core busy.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <unistd.h>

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

}  // namespace
}  // namespace e2e
