/*
 * Checks how page windows are created, how they redraw and how commands travel between them. The
 * fixture writes one small page, p.pag, and makes a parent window; the tests then call
 * win_finestra_principale_Create and read the outcome from the fact stores, where a new window
 * leaves a record holding its handle. Drawing is observed through the fixture's call recorder and
 * a replaced paint service rather than through pixels. The fact stores, the recorder and the
 * clause groups are shared state, so the loops clear or refill them before each measurement.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "pagedb/databases.h"
#include "platform/gui/app.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/window.h"
#include "shell/handles.h"
#include "shell/page_window.h"
#include "shell/resource_registration.h"
#include "tests/shell/page_fixture.h"

namespace {

using pagedb::Pattern;
using pagedb::Term;
using page_test::PageFixture;
using platform::Window;

// Gives p.pag one background of colours and two animazione_sfondo facts. The first has effect
// 1000, which the update code passes over, and the second has effect 5, so a test can tell which
// of the two was chosen.
class PageWindow : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        shell::register_resources(PELAGRIN_SOURCE_DIR "/resources/bitmaps");
        write_page("p.pag", {R"(sfondo([colore(7,0,0,8,6)],[]))", R"(animazione_sfondo(1000,6,2))",
                             R"(animazione_sfondo(5,7,3))"});
        parent = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 300, 200}, "parent", 0, {}, {1}, {}));
    }

    // The page window made by the last successful create, found through the parent's children.
    Window newest_child() {
        // The walk keeps the first fact it meets and ignores the later ones, so with several
        // records the answer is the newest window only while a new record stands before the older
        // ones. With no record the handle stays empty.
        Window found;
        pagedb::database_pagina().for_each(Pattern::any("finestra_per_tabella"), [&](const Term& f) {
            if (!found) found = shell::window_of(f.args()[0]);
        });
        return found;
    }

    // Counts page builds by their background call. The count runs from the last time
    // recorder.calls was cleared, so a test that wants the builds of one step clears the recorder
    // just before it.
    int built() const {
        const auto names = recorder.names();
        return static_cast<int>(std::count(names.begin(), names.end(), "crea_sfondo_colori"));
    }

    Window parent;
};

// Gives an empty text when there is no fact of the kind, so a missing fact shows up as a failed
// comparison in the caller.
std::string fact_text(pagedb::Database& db, const char* kind) {
    auto fact = db.first(Pattern::any(kind));
    return fact ? pagedb::term_to_string(*fact) : "";
}

// Each kind: whether it makes a window and what it records; the records name the window, shown
// here as "W".
TEST_F(PageWindow, KindsMakeTheirWindowsAndRecords) {
    struct Case {
        std::string kind;
        int type;
        const char* purche;  // purchè_first before the call, or nullptr for none
        bool numero_per_altro;
        bool ok;
        const char* db;  // "pagina", "stato" or "prime": where the record goes
        const char* record;
    };
    const std::vector<Case> cases = {
        {"prima", 1, nullptr, false, true, "prime", "finestra_prima(W,\"p.pag\")"},
        {"prima", 2, nullptr, false, false, nullptr, nullptr},
        {"tabella", 1, nullptr, false, true, "pagina", "finestra_per_tabella(W)"},
        {"niente", 1, nullptr, false, true, "pagina", "finestra_per_tabella(W)"},
        {"move", 2, nullptr, false, true, "pagina", "finestra_move(W)"},
        {"altro", 2, nullptr, false, false, nullptr, nullptr},
        {"altro", 2, nullptr, true, true, "pagina", "finestre_top(W,\"p.pag\")"},
        {"toolbar-contorno", 2, "si", false, true, "pagina", "finestra_toolbar(W)"},
        {"toolbar-contorno", 2, "no", false, true, nullptr, nullptr},
        {"stream-suoni", 2, nullptr, false, false, nullptr, nullptr},
        {"stream-suoni", 2, "si", false, true, "pagina", "finestra_toolbar(W)"},
        {"pulsanti-tabella", 2, "si", false, true, "stato", "finestra_tabella_pulsanti(W)"},
        {"finestra", 2, nullptr, false, false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + " type " + std::to_string(c.type));
        // Each row starts from emptied and reset stores. Otherwise the record of an earlier row
        // could be found by first() and pass for the one of this row.
        pagedb::clear_all_databases();
        pagedb::rimetti_tutto(Term::binary(""));
        auto& state = pagedb::database_stato();
        // The two conditions are removed before they are set, so that nullptr or false in a row
        // really means that no such fact exists, whatever the reset has put there.
        state.remove_all("purchè_first");
        if (c.purche) state.add_front(shell::str_fact("purchè_first", c.purche));
        state.remove_all("numero_per_altro");
        if (c.numero_per_altro) state.add_front(Term::compound("numero_per_altro", {Term::integer(1)}));

        EXPECT_EQ(shell::win_finestra_principale_Create(parent, {0, 0, 100, 80}, "p.pag", c.type, c.kind), c.ok);
        // Rows without a record end here. That covers the refused kinds and also toolbar-contorno
        // with "no", which succeeds although the table names no record for it.
        if (!c.record) continue;
        pagedb::Database& db = std::string(c.db) == "pagina" ? pagedb::database_pagina()
                               : std::string(c.db) == "stato" ? pagedb::database_stato()
                                                              : pagedb::database_finestre_prime();
        // With a char pointer the second argument is a length, so this takes the text before the
        // bracket: "finestra_move(W)" gives the kind "finestra_move".
        const std::string kind(c.record, std::string(c.record).find('('));
        const Term fact = *db.first(Pattern::any(kind));
        const Window w = keep(shell::window_of(fact.args()[0]));
        std::string shown = pagedb::term_to_string(fact);
        // A handle is printed from '~' up to the next comma or closing bracket and differs from
        // run to run. Replacing just that stretch leaves the other arguments to be compared, as in
        // finestra_prima(W,"p.pag").
        shown.replace(shown.find('~'), shown.find_first_of(",)", shown.find('~')) - shown.find('~'), "W");
        EXPECT_EQ(shown, c.record);
        EXPECT_EQ(platform::win_GetText(w), "p.pag");
        EXPECT_EQ(platform::win_GetIcon(w), shell::kAuthorIcon);
        EXPECT_EQ(fact_text(pagedb::database_pagina(), "prima_volta_di_update"), "prima_volta_di_update(\"prima\")")
            << "the create clause set the window's facts";
    }
}

TEST_F(PageWindow, TableWindowsDrawAtOnceAndReplaceTheEarlierOne) {
    ASSERT_TRUE(shell::win_finestra_principale_Create(parent, {0, 0, 100, 80}, "p.pag", 1, "tabella"));
    // The handle has to be taken before the second create, because that call destroys this window
    // and leaves only the record of its successor.
    const Window first = keep(newest_child());
    EXPECT_EQ(built(), 1) << "the page is drawn before the constructor returns";
    ASSERT_TRUE(shell::win_finestra_principale_Create(parent, {0, 0, 100, 80}, "p.pag", 1, "tabella"));
    keep(newest_child());
    EXPECT_FALSE(platform::win_Exists(first));
    EXPECT_EQ(pagedb::database_pagina().count("finestra_per_tabella"), 1u);
}

// The update clauses by mode: author mode builds once; reader mode with a transition builds
// the page off screen, paints it with the first effect that is not 1000 and builds it again on
// the window, leaving the clipboard alone; reader mode without a transition builds once; the
// marking modes and a missing prima_volta_di_update build nothing.
TEST_F(PageWindow, UpdateRebuildsThePageByMode) {
    struct Paint {
        int effect, step, delay;
    };
    std::vector<Paint> paints;
    shell::services().efx_paint_picture = [&](Window, platform::Picture, const platform::Rct&, int e, int s, int d) {
        paints.push_back({e, s, d});
    };
    struct Case {
        const char* mode;
        bool transition;
        bool first_update;
        int builds;
        int paints;
    };
    // The columns after the mode say whether the page has a usable transition, whether
    // prima_volta_di_update is still there, and how many builds and paints one update must then
    // cause.
    const std::vector<Case> cases = {
        {"voduru", true, true, 1, 0},
        {"zureduv", true, true, 2, 1},
        {"zureduv", false, true, 1, 0},
        {"marcatura panorama", true, true, 0, 0},
        {"voduru", true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.transition ? " with" : " without") + " transition");
        // This version of the page keeps only the effect 1000, which counts as no transition. It
        // stays on disk for the rows that follow, so a row whose result depends on the transition
        // has to stand before this one.
        if (!c.transition) write_page("p.pag", {R"(sfondo([colore(7,0,0,8,6)],[]))", R"(animazione_sfondo(1000,6,2))"});
        // Every window is created in author mode and the mode of the row is set only afterwards,
        // so the rows differ in their update and not in their creation.
        set_mode("voduru");
        ASSERT_TRUE(shell::win_finestra_principale_Create(parent, {0, 0, 100, 80}, "p.pag", 1, "niente"));
        const Window w = keep(newest_child());
        if (!c.first_update) pagedb::database_pagina().remove_all("prima_volta_di_update");
        // A planted fact that an update in author mode must remove, even when
        // prima_volta_di_update is missing and nothing is built.
        pagedb::database_stato().add_front(Term::compound("pittura_per_individuazione", {Term::handle(9)}));
        set_mode(c.mode);
        platform::cb_PutString("testo dell'utente");
        // Drops what creating the window recorded, so that the counts below belong to the single
        // update event.
        recorder.calls.clear();
        paints.clear();

        platform::win_SendEvent(w, platform::ev_update(platform::win_GetClientRect(w)));

        EXPECT_EQ(built(), c.builds);
        // Stops the test on a wrong count, since paints[0] is read next.
        ASSERT_EQ(static_cast<int>(paints.size()), c.paints);
        if (c.paints) {
            // The page says animazione_sfondo(5,7,3) and the service receives effect 5, step 3,
            // delay 7: the second argument of the fact is the delay and the third the step.
            EXPECT_EQ((std::vector<int>{paints[0].effect, paints[0].step, paints[0].delay}), (std::vector<int>{5, 3, 7}));
            // The order of the calls shows the two builds: the first call went to the off-screen
            // window and the last one to the visible window.
            const Window off_screen = recorder.calls.front().window;
            EXPECT_NE(off_screen, w);
            EXPECT_FALSE(platform::win_Exists(off_screen)) << "the off-screen window was closed into a picture";
            EXPECT_EQ(recorder.calls.back().window, w);
        }
        EXPECT_EQ(platform::cb_GetString(), "testo dell'utente");
        if (std::string(c.mode) == "voduru") {
            EXPECT_FALSE(pagedb::database_stato().contains(Pattern::any("pittura_per_individuazione")));
        }
    }
}

// A command that no clause handles climbs from a child page window through its page window to
// the task window; a clause of an earlier group stops it where it is handled.
TEST_F(PageWindow, UnhandledCommandClimbsToTheTaskWindow) {
    std::vector<std::pair<std::string, int>> got;
    // Claims every menu command that reaches it, so an entry "task" means that no page window
    // handled the command on the way up.
    platform::Handler task_eh([&](Window, const platform::Event& e) {
        if (e.kind == platform::e_menu) got.push_back({"task", e.command});
        return e.kind == platform::e_menu;
    });
    const Window task = keep(platform::task_Create({9, 4}, task_eh, 0, "Pelagrin"));
    // The clause takes only 10597, and only at a window of type w_TopLevel. Returning false lets
    // other events go on to the next clause and, in the end, to the parent.
    shell::page_clauses(20).push_back([&](Window w, const platform::Event& e) {
        if (e.kind != platform::e_menu || e.command != 10597 || platform::win_GetType(w) != platform::w_TopLevel)
            return false;
        got.push_back({"page", e.command});
        return true;
    });
    ASSERT_TRUE(shell::win_finestra_principale_Create(task, {0, 0, 200, 150}, "p.pag", 1, "prima"));
    const Window page = keep(shell::window_of(pagedb::database_finestre_prime().first(Pattern::any("finestra_prima"))->args()[0]));
    ASSERT_TRUE(shell::win_finestra_principale_Create(page, {0, 0, 100, 80}, "p.pag", 1, "niente"));
    const Window child = keep(newest_child());

    platform::win_SendEvent(child, platform::ev_menu(10696));
    platform::win_SendEvent(child, platform::ev_menu(10597));
    // The clause list outlives this test and the clause refers to the local vector got, so it is
    // taken off again before the test ends.
    shell::page_clauses(20).pop_back();

    // Each command appears once. An extra "task" entry for 10597 would mean that it went on
    // climbing after the page clause had handled it.
    EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{{"task", 10696}, {"page", 10597}}));
}

}  // namespace
