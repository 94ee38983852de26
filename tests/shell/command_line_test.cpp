#include "shell/command_line.h"

#include <gtest/gtest.h>

#include "pagedb/databases.h"
#include "platform/gui/clock.h"
#include "platform/gui/menu.h"
#include "tests/shell/task_fixture.h"

namespace {

using namespace platform;

TEST(CentredRect, HalvesDropTheirRemainders) {
    struct Case {
        Rct client;
        int width, height;
        Rct expected;
    };
    for (const Case& c : {Case{{0, 0, 1000, 700}, 800, 600, {100, 50, 900, 650}},
                          Case{{0, 0, 1001, 700}, 641, 481, {180, 110, 821, 591}},
                          Case{{0, 0, 1000, 700}, 640, 480, {180, 110, 820, 590}},
                          Case{{0, 0, 600, 400}, 800, 600, {-100, -100, 700, 500}}})
        EXPECT_EQ(shell::centred_rect(c.client, c.width, c.height), c.expected) << c.width << "x" << c.height;
}

class CommandLine : public TaskFixture {};

struct LineCase {
    const char* name;
    const char* line;
    const char* page;  // nullptr: nothing opens
    const char* directory;
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class CommandLineForms : public TaskFixture, public ::testing::WithParamInterface<LineCase> {};

// Every form of the command line: which page file the first tick opens, and the folder it records.
TEST_P(CommandLineForms, FirstTickOpensTheNamedPageAfterTheNewPageDialog) {
    const LineCase& c = GetParam();
    shell::set_command_line(c.line);
    start_task();
    EXPECT_EQ(pagedb::database_pagina().count("timer_task"), c.page ? 1u : 0u);
    if (c.page) modals->push(answer_cancel());  // "Nuova pagina"
    clock_Advance(10);
    clock_Advance(100);  // a timer left running would open the dialog again
    if (c.page) {
        ASSERT_EQ(modals->log().size(), 1u);
        EXPECT_EQ(modals->log()[0].title, "Nuova pagina");
        EXPECT_EQ(value(pagedb::database_stato(), "stringa_da_conservare1"), "sfondo([colore(16777214,0,0,800,600)],[])\n");
        ASSERT_TRUE(page_window());
        EXPECT_EQ(win_GetText(page_window()), c.page);
        // 640 x 480 centred in the client area that the editing toolbars leave (1000 wide).
        const Rct client = win_GetClientRect(task);
        ASSERT_EQ(client.width(), 1000);
        EXPECT_EQ(placed(page_window()), (Rct{180, client.height() / 2 - 240, 820, client.height() / 2 + 240}));
        // Opened as Apri opens a page, so that it is edited the same way: the help line that
        // the editing's mouse readouts write into, the author menu and the tools.
        const auto help = pagedb::database_stato().first(pagedb::Pattern::any("fin_help"));
        ASSERT_TRUE(help) << "no help line";
        EXPECT_TRUE(win_Exists(shell::window_of(help->args()[0])));
        EXPECT_TRUE(menu_IsEnabled(page_window(), 10601));
        EXPECT_EQ(value(pagedb::database_stato(), "tool_disegni_presente"), "falso");
        EXPECT_EQ(pagedb::database_pagina().count("prima_volta_apri"), 0u);
    } else {
        EXPECT_TRUE(modals->log().empty());
        EXPECT_FALSE(page_window());
    }
    EXPECT_EQ(value(pagedb::database_pagina(), "directory"), c.directory);
    EXPECT_EQ(pagedb::database_pagina().count("timer_task"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CommandLineForms,
    ::testing::Values(
        LineCase{"QuotedPathWithBlank", R"("C:\Corsi\Le mie pagine\pag1.pag")", R"(C:\Corsi\Le mie pagine\pag1.pag)", R"(C:\Corsi\Le mie pagine\)"},
        LineCase{"QuotedPathThenWords", R"("C:\Corsi\a b\pag1.pag" altre parole)", R"(C:\Corsi\a b\pag1.pag)", R"(C:\Corsi\a b\)"},
        LineCase{"BarePath", R"(C:\Corsi\pag1.pag)", R"(C:\Corsi\pag1.pag)", R"(C:\Corsi\)"},
        LineCase{"LoneLeadingQuote", R"("C:\Corsi\pag1.pag)", R"("C:\Corsi\pag1.pag)", R"("C:\Corsi\)"},
        LineCase{"TrailingBlankKept", "pag1.pag ", "pag1.pag ", ""},
        LineCase{"EmptyLine", "", nullptr, "<none>"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST_F(CommandLine, TimerThatCannotBeKilledOpensNothing) {
    shell::set_command_line("pag1.pag");
    start_task();
    // The recorded timer is not the running one: its kill raises.
    auto& page = pagedb::database_pagina();
    page.remove_all("timer_task");
    page.add_end(pagedb::Term::compound("timer_task", {shell::window_term(task), pagedb::Term::integer(987654)}));
    EXPECT_FALSE(shell::task_win_eh(task, [] {
        Event e;
        e.kind = e_timer;
        return e;
    }()));
    EXPECT_TRUE(modals->log().empty());
    EXPECT_FALSE(page_window());
    EXPECT_EQ(page.count("timer_task"), 0u);
}

// The page named at start-up resolves its relative names beside itself, as when opened with Apri:
// its folder becomes the current folder; a name of no file leaves the current folder alone.
TEST_F(CommandLine, TheNamedPageFolderBecomesTheCurrentFolder) {
    struct Case {
        const char* line;
        bool page_exists;
        const char* folder;
    };
    for (const Case& c : {Case{R"("C:\Corsi\le mie\pag1.pag")", true, R"(C:\Corsi\le mie)"},
                          Case{R"(C:\Corsi\altre\pag1.pag)", false, R"(C:\Corsi)"}}) {
        if (c.page_exists) write_file("Corsi/le mie/pag1.pag", "sfondo([colore(16777214,0,0,640,480)],[])\n");
        platform::set_current_folder("C:\\Corsi");
        shell::set_command_line(c.line);
        start_task();
        modals->push(answer_cancel());  // "Nuova pagina"
        clock_Advance(10);
        EXPECT_EQ(platform::current_folder(), c.folder) << c.line;
        platform::win_Destroy(task);
        task = {};
    }
}

TEST_F(CommandLine, ArgumentsAreJoinedAsTheOldShellGaveThem) {
    write_file("Corsi/le mie/pag1.pag", "x");
    write_file("Corsi/pag2.pag", "x");
    struct Case {
        std::vector<std::string> args;
        const char* line;
    };
    const Case cases[] = {
        {{}, ""},
        {{"pag1.pag"}, "pag1.pag"},
        {{"pag1.pag", "altre", "parole"}, "pag1.pag altre parole"},
        {{tmp.filePath("c/Corsi/le mie/pag1.pag").toStdString()}, R"("C:\Corsi\le mie\pag1.pag")"},
        {{tmp.filePath("c/Corsi/pag2.pag").toStdString(), "x"}, R"(C:\Corsi\pag2.pag x)"},
        {{"C:\\a b.pag"}, R"("C:\a b.pag")"},
    };
    for (const Case& c : cases) EXPECT_EQ(shell::command_line_from_args(c.args), c.line);
}

}  // namespace
