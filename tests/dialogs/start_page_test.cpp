// The start with a page named on the command line: "Crea" in the first "Nuova pagina" opens a new
// page, and the named page then takes its place, so that one page window is left, the one the
// author edits; closing it leaves no page behind.
#include <gtest/gtest.h>

#include <vector>

#include "dialogs/install.h"
#include "dialogs/new_page_dialog.h"
#include "pagedb/databases.h"
#include "platform/gui/clock.h"
#include "platform/gui/dialog.h"
#include "platform/gui/menu.h"
#include "platform/host/files.h"
#include "shell/page_file_commands.h"
#include "tests/shell/task_fixture.h"

namespace {

using platform::Window;

class StartPage : public TaskFixture {
protected:
    void SetUp() override {
        TaskFixture::SetUp();
        dialogs::install();
        shell::install_page_file_clauses();
    }

    // The page windows still open, newest first.
    static std::vector<Window> open_pages() {
        std::vector<Window> open;
        for (const pagedb::Term& fact : pagedb::database_finestre_prime().all(pagedb::Pattern::any("finestra_prima")))
            if (platform::win_Exists(shell::window_of(fact.args()[0]))) open.push_back(shell::window_of(fact.args()[0]));
        return open;
    }
};

TEST_F(StartPage, CreaThenTheNamedPageLeavesOnePageWindowAndEsciLeavesNone) {
    const std::string named = write_file("Corsi/corso/indice.pag", "sfondo([colore(16777214,0,0,640,480)],[])\r\n");
    shell::set_command_line('"' + named + '"');
    modals->push([](const platform::ModalRequest& r) {
        EXPECT_EQ(r.title, "Nuova pagina");
        platform::ctl_Click(r.dialog, 1);  // "Crea"
        return platform::answer_button(0);
    });
    start_task();
    platform::clock_Advance(10);
    ASSERT_EQ(modals->pending(), 0u) << "no \"Nuova pagina\"";
    EXPECT_TRUE(platform::file_exists("C:\\Corsi\\temporanea.pag")) << "\"Crea\" wrote no page";

    const std::vector<Window> open = open_pages();
    ASSERT_EQ(open.size(), 1u) << "the new page was left beside the named one";
    EXPECT_EQ(platform::win_GetText(open[0]), named);
    EXPECT_EQ(page_window(), open[0]);

    platform::win_SendEvent(open[0], platform::ev_menu(shell::kCmdEsci));
    EXPECT_TRUE(open_pages().empty());
    EXPECT_FALSE(page_window());
    EXPECT_TRUE(platform::menu_IsEnabled(task, 10696)) << "the frame is not back at its start";
}

}  // namespace
