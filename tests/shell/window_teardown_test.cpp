// Tearing a page down by its records, and the close request of a page window in every mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "pagedb/state_resets.h"
#include "pagedb/term_text.h"
#include "platform/gui/menu.h"
#include "platform/gui/picture.h"
#include "platform/gui/toolbar.h"
#include "shell/error_sink.h"
#include "shell/handles.h"
#include "shell/mode_switch.h"
#include "tests/shell/page_saving_fixture.h"

namespace page_saving_test {
namespace {

using page_commands_test::kPageText;
using pagedb::Pattern;
using pagedb::Term;

// SetUp opens the page by this path after writing it as a.pag, and the close request test opens it
// again by the same path once a case has closed the window.
const std::string kTeardownFile = "C:\\Corsi\\a.pag";

Term rct(int l, int t, int r, int b) { return pagedb::to_term(pagedb::Rct{l, t, r, b}); }

class Teardown : public PageSaving {
protected:
    void SetUp() override {
        PageSaving::SetUp();
        write_page("a.pag", kPageText);
        open_page(kTeardownFile, kPageText);
    }

    // Makes a new child window of the page on each call, so that several records of one kind can
    // hold different windows.
    Window child() { return platform::win_Create(platform::w_Child, {0, 0, 20, 20}, "", 0, page, {1}, {}); }
};

// One window destroyer: the record it reads, made for a window.
struct DestroyerCase {
    const char* name;
    std::function<void()> run;
    // The database is given as a function because some of these records live in the page database
    // and others in the state database.
    pagedb::Database& (*db)();
    // Must build an equal term whenever it gets the same window: the test calls it again after the
    // run, to learn the record's functor and to compare what is left.
    std::function<Term(Window)> record;
};

// Runs six destroyers over the same three windows, two of them open and one already closed. A
// destroyer must close the open ones and drop their records, while the record of the closed one
// stays and costs one entry in the error sink.
TEST_F(Teardown, DestroyersCloseEveryRecordedWindowAndSinkTheOnesAlreadyGone) {
    const std::vector<DestroyerCase> cases = {
        {"distruggi_tutto_tutto", shell::distruggi_tutto_tutto, pagedb::database_pagina,
         [](Window w) { return Term::compound("finestra_figlia_per_avi", {Term::integer(1), shell::window_term(w), rct(0, 0, 5, 5)}); }},
        {"distruggi_albero", shell::distruggi_albero, pagedb::database_pagina,
         [](Window w) { return Term::compound("albero_da_ricordare", {shell::window_term(w), rct(1, 2, 3, 4)}); }},
        {"distruggi_rtf", shell::distruggi_rtf, pagedb::database_stato,
         [](Window w) { return Term::compound("finestra_bella_rtf", {shell::window_term(w)}); }},
        {"distruggi_controlli", shell::distruggi_controlli, pagedb::database_pagina,
         [](Window w) { return Term::compound("finestra_controllo", {shell::window_term(w)}); }},
        {"distruggi_scroll", shell::distruggi_scroll, pagedb::database_pagina,
         [](Window w) { return Term::compound("finestra_figlia_img", {shell::window_term(w), rct(0, 0, 9, 9)}); }},
        {"distruggi_scorr", shell::distruggi_scorr, pagedb::database_stato,
         [](Window w) { return Term::compound("finestra_scorrimento", {shell::window_term(w)}); }},
    };
    for (const DestroyerCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Window first = child(), gone = child(), newest = child();
        // Records go in at the front, so they stand as newest, gone, first. The closed window lies
        // between two open ones, so whichever end a destroyer starts from, it has to get past the
        // failure to reach the last window.
        for (Window w : {first, gone, newest}) c.db().add_front(c.record(w));
        platform::win_Destroy(gone);  // closed by the user meanwhile
        // Made anew in each round, so the count of one below belongs to this destroyer alone.
        shell::SinkRecorder sink;

        EXPECT_NO_THROW(c.run());
        EXPECT_FALSE(platform::win_Exists(first));
        EXPECT_FALSE(platform::win_Exists(newest));
        const std::string kind = c.record(gone).functor();
        const auto left = c.db().all(Pattern::any(kind));
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left[0], c.record(gone));
        EXPECT_EQ(sink.entries().size(), 1u);
        // Takes out the record of the closed window, which the destroyer has left in place.
        c.db().remove_all(kind);
    }
    // The list is not cleared between rounds, so this covers all six runs together: one sound in
    // total, and a second one from any destroyer would fail here.
    EXPECT_EQ(sounds, std::vector<std::string>{"close all"});
}

// Puts one window in each of three kinds of record and shows that destroy() closes the banner and
// the popup but keeps the form control with its record. The control goes later, in the separate
// call to cancellare_ole().
TEST_F(Teardown, DestroyResetsThePageButLeavesTheFormControls) {
    const Window control = child(), banner = child(), popup = child();
    auto& page_db = pagedb::database_pagina();
    auto& state = pagedb::database_stato();
    page_db.add_front(Term::compound("finestra_controllo", {shell::window_term(control)}));
    state.add_front(Term::compound("finestra_scorrimento", {shell::window_term(banner)}));
    page_db.add_front(Term::compound("finestra_per_tabella", {shell::window_term(popup)}));
    state.add_front(Term::compound("cerca_rct", {rct(1, 1, 2, 2)}));
    // Starts at the opposite value, so the "si" found after destroy() cannot be left over from
    // before.
    shell::set_single(state, shell::str_fact("purchè_first", "no"));
    const platform::Picture text_picture = platform::pict_Empty();
    // The state holds a picture by its term, so two things are checked later: the record is gone
    // and the picture itself has been freed.
    state.add_front(Term::compound("pittura_per_testo", {shell::picture_term(text_picture)}));

    shell::services().destroy();
    EXPECT_TRUE(platform::win_Exists(control));
    EXPECT_TRUE(page_db.contains(Pattern::any("finestra_controllo")));
    EXPECT_FALSE(platform::win_Exists(banner));
    EXPECT_FALSE(platform::win_Exists(popup));
    EXPECT_FALSE(state.contains(Pattern::any("cerca_rct")));
    EXPECT_FALSE(state.contains(Pattern::any("pittura_per_testo")));
    EXPECT_FALSE(platform::pict_Exists(text_picture));
    EXPECT_TRUE(shell::holds(state, "purchè_first", "si"));
    EXPECT_TRUE(shell::holds(state, "evita_update", "no"));
    EXPECT_TRUE(shell::holds(state, "evita_update_bmp", "no"));

    shell::cancellare_ole();
    EXPECT_FALSE(platform::win_Exists(control));
}

TEST_F(Teardown, NoNoClosesThePageAndGivesTheTaskWindowItsStartState) {
    // A top-level window with no parent, unlike those from child(), so it does not go with the
    // page as a child would; its records are what lead to it.
    const Window modeless = platform::win_Create(platform::w_TopLevel, {0, 0, 30, 30}, "m", 0, {}, {1}, {});
    auto& state = pagedb::database_stato();
    state.add_front(Term::compound("finestra_modeless", {shell::window_term(modeless)}));
    // A second record of the same window. The window is closed once, yet this record must be gone
    // afterwards too.
    state.add_front(Term::compound("fin_help", {shell::window_term(modeless), Term::binary("")}));
    set_mode("zureduv");

    EXPECT_TRUE(shell::no_no(page));
    EXPECT_FALSE(platform::win_Exists(page));
    EXPECT_FALSE(platform::win_Exists(modeless));
    EXPECT_TRUE(platform::menu_IsEnabled(task, 10696));  // the start menu's "&Nuovo"
    EXPECT_EQ(platform::toolbar_List(task).size(), 1u);
    EXPECT_TRUE(pagedb::al());
    EXPECT_FALSE(state.contains(Pattern::any("fin_help")));
    EXPECT_FALSE(pagedb::database_pagina().contains(Pattern::any("sfondo")));

    // A page window that is already gone: the task window is left as it was.
    platform::menu_Set(task, shell::kPageMenu);
    set_mode("zureduv");
    // The variable still holds the handle of the window closed above, so the call returns false
    // this time.
    EXPECT_FALSE(shell::no_no(page));
    EXPECT_TRUE(pagedb::il());
}

// Reading the list also writes: without a "coordinate" fact the call returns an empty list and
// leaves one such fact behind, and with a fact it returns the areas stored in it.
TEST_F(Teardown, ImageMapListIsAddedEmptyWhenThePageHasNone) {
    pagedb::database_pagina().remove_all("coordinate");
    EXPECT_TRUE(shell::prendi_coordinate1().empty());
    EXPECT_EQ(pagedb::database_pagina().count("coordinate"), 1u);
    const pagedb::Coord area{{1, 2, 3, 4}, "#b.pag", ""};
    // The empty fact added by the first call must go first, or the database would hold two lists.
    pagedb::database_pagina().remove_all("coordinate");
    pagedb::database_pagina().add_front(pagedb::list_fact("coordinate", std::vector<pagedb::Coord>{area}));
    EXPECT_EQ(shell::prendi_coordinate1(), std::vector<pagedb::Coord>{area});
}

// Sends the same close request in four modes. In "zureduv" the window stays and the mode turns to
// "voduru"; in "voduru" the window closes; in the two "marcatura" modes the window and mode stay
// and the task window gets command 10610.
TEST_F(Teardown, CloseRequestByMode) {
    shell::install_mode_switch_clauses();
    struct Case {
        const char* mode;
        bool window_stays;
        std::vector<int> to_task;
        bool sound_closed;
        const char* mode_after;
    };
    const std::vector<Case> cases = {
        {"zureduv", true, {}, true, "voduru"},
        {"voduru", false, {}, false, "voduru"},
        {"marcatura panorama", true, {10610}, false, "marcatura panorama"},
        {"marcatura sottofinestra", true, {10610}, false, "marcatura sottofinestra"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The "voduru" case closes the page, so the "marcatura panorama" case after it needs a new
        // window.
        if (!platform::win_Exists(page)) open_page(kTeardownFile, kPageText);
        task_commands.clear();
        sounds.clear();
        auto& state = pagedb::database_stato();
        // These three facts are set before the request so that a change shows: "voduru" resets the
        // first and removes "scia", while "zureduv" resets "solo_prima".
        shell::set_single(state, shell::str_fact("crea_pagine_con_up", "vero"));
        state.add_front(Term::compound("scia", {Term::integer(3), Term::integer(4)}));
        shell::set_single(state, shell::str_fact("solo_prima", "vero"));
        set_mode(c.mode);

        EXPECT_TRUE(platform::win_SendEvent(page, platform::Event{platform::e_closerequest}));
        EXPECT_EQ(platform::win_Exists(page), c.window_stays);
        EXPECT_EQ(task_commands, c.to_task);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "close sound") == 1, c.sound_closed);
        EXPECT_EQ(state_string("voduru_zureduv"), c.mode_after);
        const bool author = std::string(c.mode) == "voduru";
        EXPECT_EQ(state_string("crea_pagine_con_up"), author ? "falso" : "vero");
        EXPECT_EQ(state.contains(Pattern::any("scia")), !author);
        EXPECT_EQ(state_string("solo_prima"), std::string(c.mode) == "zureduv" ? "falso" : "vero");
        // Unlike the facts written with set_single, "scia" is added beside any earlier one, so the
        // cases that keep it would pile up copies.
        state.remove_all("scia");
    }
}

}  // namespace
}  // namespace page_saving_test
