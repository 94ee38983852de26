// The exit and return keywords and the history keywords run through the interpreter: the windows
// each leaves, the facts it changes and the multimedia commands it sends.
#include <gtest/gtest.h>

#include <functional>

#include "pagedb/state_resets.h"
#include "reader/more_actions.h"
#include "shell/facts.h"
#include "tests/reader/reader_fixture.h"

namespace reader_test {
namespace {

using render_test::kBlue;
using render_test::kRed;

// Every test drives keywords through reader::azione_ipertestuale on the windows that fresh()
// builds, then reads the outcome in three places: which windows still exist, which facts the
// databases hold, and which commands reached media.
class WindowActionsTest : public ReaderFixture {
protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        reader::install_more_actions();
        page("pag1.pag", kRed);
        page("pag2.pag", kBlue);
        fresh();
    }
    // The main page window with a child window and a table window, their pages built.
    void fresh() {
        // Handles outlive their windows here: a null one, or one whose window an action already
        // closed, is skipped, so fresh() can run both from SetUp and again between cases.
        for (Window w : {main, child, table})
            if (w && platform::win_Exists(w)) platform::win_Destroy(w);
        pagedb::clear_all_databases();
        pagedb::rimetti_tutto(Term::binary(""));
        set_mode("zureduv");
        main = page_window_of("C:\\Corsi\\pag1.pag");
        child = page_window_of("C:\\Corsi\\pag2.pag", main);
        table = page_window_of("C:\\Corsi\\pag2.pag", main);
        // The window is built just like child; this fact is what makes it a table window to the
        // keywords. A case that removes the fact sees the window left open.
        record(pagedb::database_pagina(), "finestra_per_tabella", table);
        // Emptied last, so commands sent while the old windows close and the new ones are built
        // cannot count as the action's own.
        media.clear();
    }
    // Adds in front without replacing, so a second call leaves two facts of the same kind.
    static void record(pagedb::Database& db, const char* kind, Window w) {
        db.add_front(Term::compound(kind, {shell::window_term(w)}));
    }
    static bool has(const pagedb::Database& db, const char* kind) { return db.contains(Pattern::any(kind)); }
    static std::string state_text(const char* kind) { return fact_text(pagedb::database_stato(), kind); }
    bool close_all_sent() const {
        return std::find(media.begin(), media.end(), "mciSendStringA(close all)") != media.end();
    }
    Window main, child, table;
};

TEST_F(WindowActionsTest, EachExitClosesItsWindowsAndLeavesItsFacts) {
    struct Case {
        std::string action;
        bool on_child;                     // run on the child window, else on the main window
        std::function<void()> prepare;     // before the action
        // Read straight after the action and before flush_events, so a window expected to close
        // must be gone when the call returns.
        bool main_alive, child_alive, table_alive;
        // Compared for equality: false demands that the close-all command was not sent.
        bool closes_media;
        std::function<void()> check;       // the facts afterwards
    };
    // Bound once but used by the rows after every fresh(), which relies on clear_all_databases
    // emptying this same database object.
    auto& pg = pagedb::database_pagina();
    const Case cases[] = {
        {"<elimina link 2>", false, {}, true, true, false, false,
         [&] {
             EXPECT_FALSE(has(pg, "finestra_per_tabella"));
             EXPECT_EQ(state_text("prima_volta_di_pulsante"), "prima_volta_di_pulsante(\"vero\")");
         }},
        {"<elimina link 2>", false, [&] { pg.remove_all("finestra_per_tabella"); }, true, true, true, false, {}},
        {"<elimina link>", false, {}, true, true, false, false, [&] { EXPECT_FALSE(has(pg, "sfondo")); }},
        {"<uscita dalla finestra figlia>", false,
         [&] { shell::set_single(pagedb::database_stato(), Term::compound("numero_per_tabella", {Term::integer(2)})); },
         true, true, false, false,
         [&] {
             // The row's prepare step stored numero_per_tabella(2), so its absence here can be
             // credited to the action.
             EXPECT_FALSE(has(pagedb::database_stato(), "numero_per_tabella"));
             EXPECT_FALSE(has(pg, "tabelle"));
         }},
        {"<uscita dalla finestra principale>", true, {}, false, false, false, true, {}},
        {"<ritorno alla domanda>", true, {}, true, false, true, false,
         [&] { EXPECT_EQ(state_text("accumulatore"), "accumulatore(\"nome\",2,15)") << "the score stays"; }},
        // The page's special windows close (`destroy`, with every multimedia device) after the
        // table window's record is gone, so that window stays.
        {"<ritorno alla finestra principale>", true, {}, true, false, true, true,
         [&] {
             // The loop stored ("nome",2,15) before the action; this return blanks it, while the
             // return to the question leaves it untouched.
             EXPECT_EQ(state_text("accumulatore"), "accumulatore(\"\",0,0)");
             EXPECT_EQ(state_text("prima_volta_per_rtf"), "prima_volta_per_rtf(\"vero\")");
         }},
        {"<INT-uscita da figlia>", true, {}, true, false, true, false,
         [&] { EXPECT_EQ(title(main), "TEMP.pag"); }},
        {"<uscita dalla finestra>", true, {}, true, false, true, false, [&] { EXPECT_FALSE(has(pg, "sfondo")); }},
        {"<uscita dalla finestra_mci>", true, {}, true, false, true, true,
         [&] {
             EXPECT_EQ(state_text("fermo_a"), "fermo_a(\"0\")");
             EXPECT_EQ(state_text("purchè_first"), "purchè_first(\"si\")");
         }},
        {"<uscita dal toolbar>", true, [&] { pg.add_front(Term::compound("finestra_secondaria", {shell::window_term(table), Term::string("s")})); },
         true, false, false, true,
         [&] { EXPECT_EQ(state_text("numero_per_argomento"), "numero_per_argomento(1)"); }},
        {"<uscita dal toolbar>", true, {}, true, true, true, false,
         [&] { EXPECT_TRUE(has(pg, "sfondo")) << "without a secondary window nothing is done"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Each row needs all three windows alive again, since the row before may have closed some
        // or all of them.
        fresh();
        // Stored after fresh(), which would otherwise clear it. The real 15.0 reads back as 15 in
        // the expected text.
        shell::set_single(pagedb::database_stato(),
                          Term::compound("accumulatore", {Term::string("nome"), Term::integer(2), Term::real(15.0)}));
        // Runs once the new windows exist; the lambdas capture by reference, so table means this
        // round's window. An empty std::function would throw if called, hence the test.
        if (c.prepare) c.prepare();
        EXPECT_TRUE(reader::azione_ipertestuale(c.on_child ? child : main, c.action));
        EXPECT_EQ(platform::win_Exists(main), c.main_alive);
        EXPECT_EQ(platform::win_Exists(child), c.child_alive);
        EXPECT_EQ(platform::win_Exists(table), c.table_alive);
        EXPECT_EQ(close_all_sent(), c.closes_media);
        if (c.check) c.check();
        EXPECT_TRUE(errors.empty());
        // Drains the queued events before the next fresh() destroys the windows they may concern.
        platform::flush_events();
    }
}

TEST_F(WindowActionsTest, AWindowThatIsGoneIsTrappedAndKeepsItsRecord) {
    // Destroyed behind the keywords' back, so the records added below name a window that no longer
    // exists.
    platform::win_Destroy(table);
    for (const char* action : {"<elimina link>", "<elimina link 2>", "<uscita dalla finestra figlia>"}) {
        SCOPED_TRACE(action);
        record(pagedb::database_pagina(), "finestra_per_tabella", table);
        EXPECT_TRUE(reader::azione_ipertestuale(main, action));
        EXPECT_TRUE(has(pagedb::database_pagina(), "finestra_per_tabella"));
        // Clears every copy, including the one SetUp recorded, so the next keyword is judged on
        // its own record alone.
        pagedb::database_pagina().remove_all("finestra_per_tabella");
    }
    // Without this fact the keyword finds no active page window; it still returns true and child
    // stays open.
    pagedb::database_finestre_prime().remove_all("finestra_prima_a");
    EXPECT_TRUE(reader::azione_ipertestuale(child, "<INT-uscita da figlia>"));
    EXPECT_TRUE(platform::win_Exists(child)) << "no active page window: nothing is closed";
    EXPECT_TRUE(errors.empty()) << "nothing reaches the error report";
}

TEST_F(WindowActionsTest, HistoryKeywordsReopenVisitedPages) {
    auto& st = pagedb::database_stato();
    EXPECT_TRUE(reader::azione_ipertestuale(main, "<storia>")) << "an empty history asks nothing";
    EXPECT_TRUE(reader::azione_ipertestuale(main, "<ultimo link visitato>"));
    EXPECT_EQ(title(main), "C:\\Corsi\\pag1.pag");
    EXPECT_TRUE(modals->log().empty());
    // Added at the end, so the list offered later has pag2.pag at index 0 and pag1.pag at index 1.
    st.add_end(shell::str_fact("ultimo_link_visitato", "C:\\Corsi\\pag2.pag"));
    st.add_end(shell::str_fact("ultimo_link_visitato", "C:\\Corsi\\pag1.pag"));
    // The answer is queued first because the dialog is answered while the action runs.
    modals->push(platform::answer_cancel());
    EXPECT_TRUE(reader::azione_ipertestuale(main, "<storia>"));
    EXPECT_EQ(title(main), "C:\\Corsi\\pag1.pag") << "a cancelled choice opens nothing";
    // Exactly one dialog: the two calls on an empty history logged none, and the cancelled one
    // still counts.
    ASSERT_EQ(modals->log().size(), 1u);
    EXPECT_EQ(modals->log()[0].title, "Storia");
    EXPECT_EQ(modals->log()[0].items, (std::vector<std::string>{"C:\\Corsi\\pag2.pag", "C:\\Corsi\\pag1.pag"}));
    platform::ModalAnswer first;
    first.ok = true;
    // Zero-based, so this picks pag2.pag. The main window shows pag1.pag at this point, which
    // makes the title change proof that the choice was followed.
    first.index = 0;
    modals->push(first);
    EXPECT_TRUE(reader::azione_ipertestuale(main, "<storia>"));
    EXPECT_EQ(title(main), "C:\\Corsi\\pag2.pag");
    // Names pag1.pag while the window shows pag2.pag, so the last check cannot pass unless the
    // keyword really opens a page.
    shell::set_single(st, shell::str_fact("ultimo_link_visitato_da_esci", "C:\\Corsi\\pag1.pag"));
    EXPECT_TRUE(reader::azione_ipertestuale(main, "<ultimo link visitato>"));
    EXPECT_EQ(title(main), "C:\\Corsi\\pag1.pag");
}

}  // namespace
}  // namespace reader_test
