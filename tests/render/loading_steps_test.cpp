// The rebuild steps of the bars and shapes (the first record drawn ends the step, which always
// succeeds), the list delete of files and the movement timer.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/gui/timer.h"
#include "platform/host/files.h"
#include "render/loading_steps.h"
#include "shell/handles.h"
#include "tests/render/picture_page_fixture.h"

namespace render_test {
namespace {

using pagedb::Pattern;
using pagedb::Term;

class LoadingStepsTest : public PicturePageTest {
protected:
    void SetUp() override {
        PicturePageTest::SetUp();
        kept = render::loading_step_services();
    }
    // The replaced functions capture locals of the test body by reference, so leaving them in the
    // shared table would let a later call reach dead variables.
    void TearDown() override {
        render::loading_step_services() = kept;
        PicturePageTest::TearDown();
    }

    render::LoadingStepServices kept;
};

TEST_F(LoadingStepsTest, EachStepDrawsTheFirstRecordThatItsOperationTakesAndAlwaysSucceeds) {
    const Window w = page_window();
    std::vector<std::string> drawn;  // the bar's kind or the first shape's carried text, per call
    int taken_at = 0;                // the call that succeeds; 0: none
    auto answer = [&] { return int(drawn.size()) == taken_at; };
    render::loading_step_services().disegna_il_tollbar_atomatico = [&](Window on, const pagedb::AutomaticTollbar& b) {
        EXPECT_EQ(on, w);
        drawn.push_back(b.kind);
        return answer();
    };
    render::loading_step_services().disegna_le_forme = [&](Window on, const std::vector<pagedb::FormaL>& shapes,
                                                           platform::Hdc dc) {
        EXPECT_EQ(dc.window, on);
        drawn.push_back(shapes.at(0).carried);
        return answer();
    };
    auto& page = pagedb::database_pagina();
    for (const char* kind : {"indietro", "avanti"}) {
        pagedb::AutomaticTollbar bar;
        bar.kind = kind;
        // Adding at the front reverses the order: "avanti" is added last and is therefore the
        // first record a step meets.
        page.add_front(pagedb::to_term(bar));
        pagedb::FormaL shape;
        shape.carried = kind;
        page.add_front(pagedb::list_fact("forme_l", std::vector<pagedb::FormaL>{shape}));
    }
    struct Case {
        int taken_at;
        std::vector<std::string> drawn;
    };
    // Acceptance at call 1 leaves "indietro" undrawn. With 0 both are offered and refused, and the
    // step must still return true.
    const Case cases[] = {{1, {"avanti"}}, {2, {"avanti", "indietro"}}, {0, {"avanti", "indietro"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taken_at);
        taken_at = c.taken_at;
        for (bool (*step)(Window) : {render::carica_il_toolbar, render::carica_le_forme}) {
            drawn.clear();
            EXPECT_TRUE(step(w));
            EXPECT_EQ(drawn, c.drawn);
        }
    }
    page.clear();
    for (bool (*step)(Window) : {render::carica_avanzamento, render::carica_il_toolbar, render::carica_le_forme,
                                 render::carica_i_pulsanti_1})
        EXPECT_TRUE(step(w)) << "a page without the object";
}

TEST_F(LoadingStepsTest, TheListDeleteSkipsMissingFilesAndStopsAtAFailure) {
    // b.pag is left out on purpose; the deletion of c.pag after it shows that a missing name does
    // not end the walk.
    for (const char* name : {"a.pag", "c.pag", "d.pag", "e.pag"}) make_file(QString("c/Corsi/") + name, "x");
    QFile::setPermissions(host("c/Corsi/d.pag"), QFile::ReadOwner);  // read-only: its delete fails
    EXPECT_THROW(render::cancella_la_lista({"C:\\Corsi\\a.pag", "C:\\Corsi\\b.pag", "C:\\Corsi\\c.pag",
                                            "C:\\Corsi\\d.pag", "C:\\Corsi\\e.pag"}),
                 pagedb::RunError);
    EXPECT_FALSE(platform::file_exists("C:\\Corsi\\a.pag"));
    EXPECT_FALSE(platform::file_exists("C:\\Corsi\\c.pag"));
    EXPECT_TRUE(platform::file_exists("C:\\Corsi\\e.pag")) << "names after the failure stay";
}

TEST_F(LoadingStepsTest, TheMovementTimerOfAWindowIsStoppedOnce) {
    const Window w = page_window();
    const Window other = page_window();
    const int id = platform::timer_Set(w, 10);
    auto& timers = pagedb::database_timermove();
    timers.add_front(Term::compound("timermove", {shell::window_term(w), Term::integer(id)}));

    // Asking for the other window must fail without touching the record of w, which the next call
    // still has to find.
    EXPECT_FALSE(render::killtimermove(other));
    EXPECT_TRUE(render::killtimermove(w));
    EXPECT_THROW(platform::timer_Period(id), pagedb::RunError) << "the timer is stopped";
    EXPECT_EQ(timers.count("timermove"), 0u);
    EXPECT_FALSE(render::killtimermove(w));

    // The record returns with the id of the timer already stopped. The call now reports false, yet
    // it must still remove the stale record.
    timers.add_front(Term::compound("timermove", {shell::window_term(w), Term::integer(id)}));
    EXPECT_FALSE(render::killtimermove(w)) << "a timer that no longer runs";
    EXPECT_EQ(timers.count("timermove"), 0u);
}

}  // namespace
}  // namespace render_test
