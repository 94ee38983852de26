/*
 * Sends menu command numbers to a page window and checks how it moves between author mode and
 * reader mode. The fixture installs the clauses, starts the task window and opens a page whose
 * title is its file name; the tests then put facts into the state and page stores, send a command,
 * and read back the mode fact, icon, menu, toolbars, windows and files. Both stores and the
 * service tables are shared state, so a test that loops over cases resets what the previous case
 * left. Repaints wait until flush_events, so the update rectangle has to be checked before
 * flushing.
 */
#include "shell/mode_switch.h"

#include <gtest/gtest.h>

#include "pagedb/state_resets.h"
#include "platform/gui/clock.h"
#include "platform/gui/dialog.h"
#include "platform/gui/help.h"
#include "platform/gui/menu.h"
#include "platform/gui/toolbar.h"
#include "shell/facts.h"
#include "shell/page_window.h"
#include "shell/window_teardown.h"
#include "tests/shell/task_fixture.h"

namespace {

using namespace platform;
using pagedb::database_pagina;
using pagedb::database_stato;
using pagedb::Term;

// Serves as the window title too: the commands find the page file through the title, so it must
// match the file that SetUp writes.
const char* const kPage = "C:\\Corsi\\pagina1.pag";

class ModeSwitch : public TaskFixture {
protected:
    void SetUp() override {
        TaskFixture::SetUp();
        shell::install_mode_switch_clauses();
        shell::install_teardown(shell::services());
        // One separator is enough to make a countable toolbar. After the return to author mode the
        // first test expects two bars, and this is one of them.
        shell::services().tb_project_toolbar_Create = [](Window w) {
            toolbar_Create(tb_top, 0, w, {tb_separator_item()});
        };
        // The task window has to exist before open_page, which passes it as the parent, and the
        // page file has to be written before a window is opened on it.
        start_task();
        write_file("Corsi/pagina1.pag", "sfondo([colore(16777214,0,0,640,480)],[])\r\n");
        write_file("Corsi/pagina2.pag", "sfondo([colore(255,0,0,640,480)],[])\r\n");
        page = open_page(kPage);
    }

    Window open_page(const std::string& title) {
        const Window w = make(win_Create(w_TopLevel, {0, 0, 640, 480}, title, shell::kPageMenu, task, {3, 9, 4, 17},
                                         shell::win_finestra_principale_eh()));
        // Delivers what the creation left pending, so an update rectangle found later comes from
        // the command under test.
        flush_events();
        return w;
    }

    // Gives back what win_SendEvent returns. Tests assert it where the mode accepts the command
    // and ignore it where a refusal is possible.
    bool command(int number) { return win_SendEvent(page, ev_menu(number)); }

    // "voduru" is author mode and "zureduv" is reader mode; the two "marcatura" modes are held in
    // the same fact.
    static std::string mode() { return value(database_stato(), "voduru_zureduv"); }
    // Looks at the items directly inside the bar's popups, so an item nested one level deeper
    // would not be found.
    static bool has_item(Window w, int id) {
        for (const MenuItem& popup : menu_Get(w).items)
            for (const MenuItem& item : popup.items)
                if (item.id == id) return true;
        return false;
    }
    // Adds in front and replaces nothing, which lets a test hold several facts of one kind, the
    // newest first.
    static void add(pagedb::Database& db, const char* kind, std::vector<Term> args) {
        db.add_front(Term::compound(kind, std::move(args)));
    }
    // The empty Handler makes the window inert: the tests only ask whether it still exists.
    Window child() { return make(win_Create(w_Child, {0, 0, 20, 20}, "", 0, page, {1}, Handler())); }

    Window page;
};

// F7 enters reader mode, F7 again restarts the page keeping the reader run's facts, Esc returns.
TEST_F(ModeSwitch, F7EntersReaderModeRestartsAndEscReturnsToAuthorMode) {
    // The toolbars must be there first, or the empty list after F7 would prove nothing.
    shell::metti_toolbar(task);
    ASSERT_FALSE(toolbar_List(task).empty());
    // A selection mark planted here so that the last check can show Esc removing it.
    add(database_stato(), "selezionato_si", {pagedb::to_term(pagedb::Rct{}), Term::string(""), Term::string(""),
                                             pagedb::to_term(pagedb::Rct{})});

    ASSERT_TRUE(command(10630));
    EXPECT_EQ(mode(), "zureduv");
    EXPECT_EQ(win_GetIcon(page), shell::kReaderIcon);
    EXPECT_TRUE(has_item(page, 10597));
    // The reader menu no longer lists 10630, but the page still answers that number, as the second
    // F7 below shows.
    EXPECT_FALSE(has_item(page, 10630));
    EXPECT_TRUE(toolbar_List(task).empty());
    EXPECT_EQ(value(database_stato(), "disattiva_pulsante_esercizio"), "si");
    EXPECT_FALSE(win_GetUpdateRect(page).empty()) << "the page is rebuilt in reader mode";
    flush_events();

    // Two facts with opposite fates: the restart keeps colleziona at 7 but sets fermo_a from "3"
    // back to "0".
    shell::set_single(database_stato(), Term::compound("colleziona", {Term::integer(7)}));
    shell::set_single(database_stato(), shell::str_fact("fermo_a", "3"));
    ASSERT_TRUE(command(10630));
    EXPECT_EQ(mode(), "zureduv");
    EXPECT_EQ(database_stato().first(pagedb::Pattern::any("colleziona"))->args()[0].as_integer(), 7);
    EXPECT_EQ(value(database_stato(), "fermo_a"), "0");
    EXPECT_EQ(value(database_pagina(), "prima_volta_del_suono"), "vero");
    EXPECT_FALSE(win_GetUpdateRect(page).empty()) << "the page is restarted";
    flush_events();

    ASSERT_TRUE(command(10597));
    EXPECT_EQ(mode(), "voduru");
    EXPECT_EQ(win_GetIcon(page), shell::kAuthorIcon);
    EXPECT_TRUE(has_item(page, 10630));
    EXPECT_EQ(toolbar_List(task).size(), 2u) << "help line and project toolbar";
    EXPECT_TRUE(database_stato().contains(pagedb::Pattern::any("fin_help")));
    EXPECT_EQ(value(database_stato(), "purchè_first"), "si");
    // The log is not cleared during this test, so a single entry also shows that neither F7 sent a
    // media command.
    EXPECT_EQ(media, std::vector<std::string>{"mciSendStringA(close all)"});
    EXPECT_EQ(win_GetText(task), "Pelagrin");
    EXPECT_FALSE(database_stato().contains(pagedb::Pattern::any("selezionato_si")));
}

// A command in a mode it does not belong to changes nothing but Esc's removal of the marks.
TEST_F(ModeSwitch, CommandsInTheWrongModeChangeNothing) {
    // Esc (10597) is tried outside reader mode, F7 (10630) in a marking mode, and the two page
    // steps (10631, 10632) in reader mode.
    const struct {
        const char* mode;
        int command;
    } cases[] = {{"voduru", 10597}, {"marcatura panorama", 10597}, {"marcatura sottofinestra", 10630},
                 {"zureduv", 10631}, {"zureduv", 10632}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.command));
        // Only the fact is changed, no command runs, so the window keeps its author icon even in
        // the "zureduv" rows. A command that wrongly acted would show in the icon, the title or
        // the mode.
        shell::set_single(database_stato(), shell::str_fact("voduru_zureduv", c.mode));
        add(database_stato(), "selezionato_si", {pagedb::to_term(pagedb::Rct{}), Term::string(""), Term::string(""),
                                                 pagedb::to_term(pagedb::Rct{})});
        media.clear();
        command(c.command);
        EXPECT_EQ(mode(), c.mode);
        EXPECT_EQ(win_GetIcon(page), shell::kAuthorIcon);
        EXPECT_EQ(win_GetText(page), kPage);
        EXPECT_TRUE(media.empty());
        // For 10597 the mark must be gone, for the other numbers it must still be there:
        // {"voduru", 10597} expects false, {"zureduv", 10631} expects true.
        EXPECT_EQ(database_stato().contains(pagedb::Pattern::any("selezionato_si")), c.command != 10597);
        database_stato().remove_all("selezionato_si");
    }
}

// With its page file gone, F7 still switches and restarts, but leaves the reader run's facts.
TEST_F(ModeSwitch, F7OnAMissingPageFileRestartsWithoutTheFreshRun) {
    // No file manca.pag is written, so the window opens on a name without a page behind it.
    const Window missing = open_page("C:\\Corsi\\manca.pag");
    // A fresh run would turn this into "si", as the first test shows, so a value still "no" proves
    // that step was skipped.
    shell::set_single(database_stato(), shell::str_fact("disattiva_pulsante_esercizio", "no"));
    ASSERT_TRUE(win_SendEvent(missing, ev_menu(10630)));
    EXPECT_EQ(mode(), "zureduv");
    EXPECT_EQ(win_GetIcon(missing), shell::kReaderIcon);
    EXPECT_EQ(value(database_pagina(), "prima_volta_del_suono"), "vero");
    EXPECT_EQ(value(database_stato(), "disattiva_pulsante_esercizio"), "no");
}

// Esc destroys every recorded reader-side window, keeps the record of one already gone, pauses
// only for the button table, and leaves the page file as it was.
TEST_F(ModeSwitch, EscClosesTheReaderSideWindowsByTheirRecords) {
    ASSERT_TRUE(command(10630));
    // Lets the rebuild for reader mode finish before the window records are added.
    flush_events();
    const Window gone = child();
    // Destroyed before its record is added below, so that record names a window that no longer
    // exists.
    win_Destroy(gone);
    const Window bar = child(), table = child(), scroller = child(), banner = child();
    const std::vector<Window> popups{child(), child()}, videos{child(), child(), child()};
    add(database_pagina(), "finestra_toolbar", {shell::window_term(bar)});
    add(database_stato(), "finestra_tabella_pulsanti", {shell::window_term(table)});
    add(database_stato(), "finestra_scorrimento", {shell::window_term(scroller)});
    add(database_stato(), "finestra_scorrimento", {shell::window_term(banner)});  // two scrolling windows
    for (Window w : popups) add(database_pagina(), "finestra_per_tabella", {shell::window_term(w)});
    add(database_pagina(), "finestra_per_tabella", {shell::window_term(gone)});
    for (int i = 0; i < 3; ++i)
        add(database_pagina(), "finestra_figlia_per_avi",
            {Term::integer(i + 1), shell::window_term(videos[std::size_t(i)]), pagedb::to_term(pagedb::Rct{})});
    // The image sub-windows are enabled again once every reader-side window is closed.
    std::vector<bool> enabled_after_closing;
    // Samples the scroller and the bar at the moment of the call. The expected vector {true}
    // therefore checks two things: both windows were already closed, and the service ran exactly
    // once.
    shell::services().attiva_img_scroll = [&] { enabled_after_closing.push_back(!win_Exists(scroller) && !win_Exists(bar)); };
    const std::int64_t start = clock_Now();

    ASSERT_TRUE(command(10597));
    EXPECT_EQ(enabled_after_closing, std::vector<bool>{true});
    for (Window w : {bar, table, scroller, banner, popups[0], popups[1], videos[0], videos[1], videos[2]})
        EXPECT_FALSE(win_Exists(w));
    // Nine windows are closed but the clock moves by 60 in all, so a pause for a second window
    // would break the equality.
    EXPECT_EQ(clock_Now() - start, 60) << "one pause, for the button table";
    for (const char* kind : {"finestra_toolbar", "finestra_figlia_per_avi"})
        EXPECT_EQ(database_pagina().count(kind), 0u) << kind;
    for (const char* kind : {"finestra_tabella_pulsanti", "finestra_scorrimento"})
        EXPECT_EQ(database_stato().count(kind), 0u) << kind;
    // Comparing the whole list shows that the records of the two live popups went and that only
    // the stale one stayed.
    EXPECT_EQ(database_pagina().all(pagedb::Pattern::any("finestra_per_tabella")),
              std::vector<Term>{Term::compound("finestra_per_tabella", {shell::window_term(gone)})});
    QFile file(tmp.filePath("c/Corsi/pagina1.pag"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "sfondo([colore(16777214,0,0,640,480)],[])\r\n") << "the reader-mode page is not saved";
}

// Alt+Right and Alt+Left go to the page with the next and previous number, then back to the
// folder of the last chosen image, unless it was one of the program's own (here the program
// folder is C:\Corsi); with no such page the window stays where it is.
TEST_F(ModeSwitch, NextAndPreviousPageWhileAuthoring) {
    // Both image folders need to exist, because the command may make one of them current.
    write_file("Immagini/foto.bmp", "x");
    write_file("Corsi/clipart/sole.bmp", "x");
    // A title in lower case means the window moved; a title with its old spelling means it stayed.
    // In the third row pagina2 asks for page 3, which does not exist: the title stays as it was
    // and the folder becomes C:\corsi, not the image folder.
    const struct {
        const char* from;
        int command;
        const char* image_folder;
        const char* to;
        const char* folder;
    } cases[] = {
        {kPage, 10631, "C:\\Immagini\\", "c:\\corsi\\pagina2.pag", "C:\\Immagini"},
        {"C:\\Corsi\\pagina2.pag", 10632, "C:\\Immagini\\", "c:\\corsi\\pagina1.pag", "C:\\Immagini"},
        {"C:\\Corsi\\pagina2.pag", 10631, "C:\\Immagini\\", "C:\\Corsi\\pagina2.pag", "C:\\corsi"},
        {kPage, 10631, nullptr, "c:\\corsi\\pagina2.pag", "C:\\corsi"},
        {kPage, 10631, "C:\\Corsi\\clipart\\", "c:\\corsi\\pagina2.pag", "C:\\corsi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + std::to_string(c.command));
        // Spelled with a capital, so the lower-case "C:\corsi" expected in three rows can only
        // come from the command setting the folder itself.
        set_current_folder("C:\\Corsi");
        database_stato().remove_all("path_della_immagine");
        // A null folder leaves no fact at all, and the expected folder is then the same as for the
        // program's own clipart.
        if (c.image_folder) add(database_stato(), "path_della_immagine", {Term::string(c.image_folder)});
        // Retitling the one window is enough to put it on another page, since the title names the
        // file.
        win_SetText(page, c.from);
        command(c.command);
        EXPECT_EQ(win_GetText(page), c.to);
        EXPECT_EQ(current_folder(), c.folder);
        flush_events();
    }
}

// Help, about box and window attributes answer in reader mode as well.
TEST_F(ModeSwitch, HelpAboutAndAttributesInEveryMode) {
    int attributes = 0;
    const auto standin = shell::mode_switch_services().dlg_attributi_Create;
    // Counts only calls made for this page. The lambda refers to a local variable, so the earlier
    // service has to be put back before the test returns.
    shell::mode_switch_services().dlg_attributi_Create = [&](Window w) { attributes += w == page; };
    // Queued before any command, because the about box asks for its answer while command 10691 is
    // still running; the step closes it by clicking control 1.
    modals->push([](const ModalRequest& r) {
        ctl_Click(r.dialog, 1);
        return ModalAnswer{};
    });
    ASSERT_TRUE(command(10630));
    ASSERT_TRUE(command(10690));
    EXPECT_EQ(help_Requests().back().file, program_folder() + "quillora.hlp");
    ASSERT_TRUE(command(10691));
    EXPECT_EQ(modals->log().back().kind, ModalKind::dialog);
    EXPECT_TRUE(win_Exists(page));
    ASSERT_TRUE(command(10622));
    EXPECT_EQ(attributes, 1);
    EXPECT_EQ(mode(), "zureduv");
    shell::mode_switch_services().dlg_attributi_Create = standin;
}

}  // namespace
