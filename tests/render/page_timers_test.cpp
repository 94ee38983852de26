// Page timers: one record per window, a new start stops the window's earlier timer, a reset that
// forgets a record stops its timer at the next tick, and the page timer object starts once per
// page visit.
#include <gtest/gtest.h>

#include "pagedb/state_resets.h"
#include "platform/gui/clock.h"
#include "platform/gui/timer.h"
#include "render/page_timer_object.h"
#include "render/install.h"
#include "render/page_timers.h"
#include "shell/page_window.h"
#include "shell/services.h"
#include "tests/render/render_fixture.h"

namespace render_test {
namespace {

using platform::Event;

// Drives page timers with a clock that moves only when a test advances it, so tick counts are
// exact. Starting a timer leaves a timermov record holding the window and the timer id, and the
// tests compare those records with the timers that really run. The handler of the test windows
// stops a timer whose record was forgotten before the tick is counted. The later tests add the
// page timer object, which starts a timer in reader mode and draws a marker in author mode, and
// end with the real page window.
class TimerTest : public RenderFixture {
protected:
    // A window whose handler puts the forgotten-timer clause first and counts the ticks after it.
    Window ticking() {
        // The order of the clauses matters: the counting clause accepts every timer event, so
        // placed first it would keep ticks from ever reaching the clause that stops a forgotten
        // timer.
        platform::Handler h(render::ferma_timer_dimenticato);
        h.add_clause([this](Window, const Event& e) {
            if (e.kind == platform::e_timer) ++ticks;
            return e.kind == platform::e_timer;
        });
        return keep(platform::win_Create(platform::w_TopLevel, {0, 0, 200, 100}, kPageFile, 0, {}, {1}, h));
    }
    static void set_delay(int ms) {
        shell::set_single(pagedb::database_pagina(), Term::compound("ritardo", {Term::integer(ms)}));
    }
    // The empty second argument of the pattern matches any id, so this lists all the records of
    // one window. Tests use the size to prove that there is one record, or none.
    static std::vector<int> ids_of(Window w) {
        std::vector<int> ids;
        for (const Term& f : pagedb::database_pagina().all(Pattern{"timermov", {shell::window_term(w), {}}}))
            ids.push_back(static_cast<int>(f.args()[1].as_integer()));
        return ids;
    }
    // timer_Period raises an error for a timer that is stopped, so a zero code means the id is
    // still live.
    static bool running(int id) { return error_code([&] { platform::timer_Period(id); }) == 0; }

    int ticks = 0;
};

// No ritardo fact is set here, and without it startTim has no period to use. Advancing the clock
// by 1000 ms confirms that no timer was started behind the false result.
TEST_F(TimerTest, StartWithoutDelayFailsAndStartsNothing) {
    const Window w = ticking();
    EXPECT_FALSE(render::startTim(w));
    EXPECT_TRUE(ids_of(w).empty());
    platform::clock_Advance(1000);
    EXPECT_EQ(ticks, 0);
}

TEST_F(TimerTest, SecondStartStopsTheWindowsFirstTimer) {
    const Window w = ticking();
    set_delay(100);
    ASSERT_TRUE(render::startTim(w));
    const int first = ids_of(w).at(0);
    set_delay(40);
    ASSERT_TRUE(render::startTim(w));
    ASSERT_EQ(ids_of(w).size(), 1u);
    EXPECT_FALSE(running(first));
    EXPECT_EQ(platform::timer_Period(ids_of(w)[0]), 40);
    platform::clock_Advance(200);
    // 200 ms at a period of 40 gives 5 ticks. Had the first timer survived, its period of 100
    // would have added 2 more.
    EXPECT_EQ(ticks, 5);
}

TEST_F(TimerTest, BannerTimerBesideThePageTimerLeavesItStoppable) {
    const Window page = ticking();
    const Window banner = ticking();
    set_delay(100);
    ASSERT_TRUE(render::startTim(page));
    render::iniziatim(banner);
    // The banner runs at 50 although ritardo is 100, so iniziatim does not take its period from
    // that fact.
    EXPECT_EQ(platform::timer_Period(ids_of(banner).at(0)), 50);
    const int page_timer = ids_of(page).at(0);
    EXPECT_TRUE(render::killTim(page));
    EXPECT_FALSE(running(page_timer));
    EXPECT_FALSE(render::killTim(page)) << "a second kill finds no record";
    // Records are kept per window: both kills on the page leave the banner's record in place.
    EXPECT_EQ(ids_of(banner).size(), 1u);
}

TEST_F(TimerTest, DistruggiTimStopsAndForgetsTheWindowsTimer) {
    const Window w = ticking();
    set_delay(30);
    render::startTim(w);
    const int id = ids_of(w).at(0);
    render::distruggiTim(w);
    EXPECT_TRUE(ids_of(w).empty());
    EXPECT_FALSE(running(id));
}

TEST_F(TimerTest, TimerForgottenByAResetStopsAtItsNextTickUnseen) {
    const Window w = ticking();
    set_delay(100);
    render::startTim(w);
    const int id = ids_of(w).at(0);
    platform::clock_Advance(100);
    ASSERT_EQ(ticks, 1);
    // The reset removes the record but leaves the timer running. Its next tick, at 200 ms, meets
    // the stopping clause, so the count stays at 1 where a live timer would have reached 11.
    pagedb::cancella_tutto_bene();
    platform::clock_Advance(1000);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(running(id));
}

TEST_F(TimerTest, TicksOfOtherModulesTimersPassTheClause) {
    const Window w = ticking();
    // This timer is set directly and never has a timermov record. All 3 ticks in 300 ms must be
    // counted, so the clause may not stop a timer merely because no record names it.
    platform::timer_Set(w, 100);
    platform::clock_Advance(300);
    EXPECT_EQ(ticks, 3);
}

class PageTimerObjectTest : public TimerTest {
protected:
    void put_timer() {
        // The same values come back in the tests below: 15000 is stored as it is in the author's
        // entry but gives a period of 1500 in reader mode, and 255 is the colour the author's
        // marker shows.
        pagedb::TimerPagina t{15000, {10, 20, 60, 80}, {5, 6}, 255, 3};
        pagedb::database_pagina().add_end(pagedb::to_term(t));
    }
};

TEST_F(PageTimerObjectTest, ReaderModeStartsThePageTurnTimerOncePerVisit) {
    const Window w = ticking();
    put_timer();
    set_mode("zureduv");
    // The visit flag must be "vero" for the timer to start. The first call turns it to "falso",
    // and the repaint further down then leaves the ids as they were.
    shell::set_single(pagedb::database_stato(), shell::str_fact("solo_prima", "vero"));
    EXPECT_TRUE(render::carica_timer(w));
    const auto ids = ids_of(w);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(platform::timer_Period(ids[0]), 1500);
    EXPECT_EQ(first_string(pagedb::database_stato(), "solo_prima"), "falso");
    auto pending = pagedb::database_stato().first(Pattern::any("analizza_differita1"));
    ASSERT_TRUE(pending);
    // The pending record carries the window first and the action second.
    EXPECT_EQ(pending->args()[1].as_string(), "volta pagina");
    EXPECT_EQ(platform::win_GetPixel(w, {30, 50}), 0u) << "the bar is black";

    EXPECT_TRUE(render::carica_timer(w)) << "a repaint succeeds";
    EXPECT_EQ(ids_of(w), ids) << "and starts no second timer";
}

TEST_F(PageTimerObjectTest, AuthorModeDrawsAndRegistersTheMarker) {
    const Window w = ticking();
    put_timer();
    EXPECT_TRUE(render::carica_timer(w));
    EXPECT_TRUE(ids_of(w).empty());
    // The point (30, 50) lies inside the rectangle 10,20,60,80. Author mode fills it with the
    // stored colour 255, where reader mode paints black.
    EXPECT_EQ(platform::win_GetPixel(w, {30, 50}), 255u);
    auto entry = pagedb::database_stato().first(Pattern::any("struttura_unica"));
    ASSERT_TRUE(entry);
    // The entry keeps the rectangle apart and passes the other numbers as strings in the order
    // duration, point, colour and last value.
    render::Entry expected{w, "timer pagina", "", "", "", {10, 20, 60, 80}, {"15000", "5", "6", "255", "3"}};
    EXPECT_EQ(*entry, render::entry_fact(expected));
}

TEST_F(PageTimerObjectTest, PageWithoutTimerSucceedsDrawingNothing) {
    const Window w = ticking();
    EXPECT_TRUE(render::carica_timer(w));
    EXPECT_FALSE(pagedb::database_stato().contains(Pattern::any("struttura_unica")));
}

TEST_F(PageTimerObjectTest, PageWindowStopsThePageTimerWhenTheResetOfAPageChangeForgetsIt) {
    render::install();
    // This window has the page window's own handler instead of the counting one, so the test
    // proves that the stopping clause is wired into the real window.
    const Window w = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 200, 100}, kPageFile, 0, {}, {1},
                                               shell::win_finestra_principale_eh()));
    put_timer();
    set_mode("zureduv");
    shell::set_single(pagedb::database_stato(), shell::str_fact("solo_prima", "vero"));
    shell::services().carica_timer(w);
    const int id = ids_of(w).at(0);
    pagedb::cancella_tutto_bene();
    // One period of 1500 ms gives exactly the one tick that the handler needs to notice the
    // missing record.
    platform::clock_Advance(1500);
    EXPECT_FALSE(running(id));
}

// The build on the off-screen picture of a page transition starts no timer, so the build on the
// window itself starts the page timer there, where its ticks arrive.
TEST_F(PageTimerObjectTest, ReaderPageWithATransitionStartsItsTimerOnTheWindow) {
    render::install();
    write_page("pagina.pag", {R"(sfondo([colore(7,0,0,8,6)],[]))", R"(animazione_sfondo(5,7,3))",
                              R"(timer_pagina(15000,10,20,60,80,5,6,255,3))"});
    const Window w = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 200, 100}, kPageFile, 0, {}, {1},
                                               shell::win_finestra_principale_eh()));
    // Both flags stand as on a first visit, so the update event below loads the page, runs its
    // transition and may start the timer.
    shell::set_single(pagedb::database_pagina(), shell::str_fact("prima_volta_di_update", "prima"));
    shell::set_single(pagedb::database_stato(), shell::str_fact("solo_prima", "vero"));
    set_mode("zureduv");
    platform::win_SendEvent(w, platform::ev_update(platform::win_GetClientRect(w)));
    const auto ids = ids_of(w);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_TRUE(running(ids[0]));
    auto pending = pagedb::database_stato().first(Pattern::any("analizza_differita1"));
    ASSERT_TRUE(pending);
    // The pending action must name the real window; a record made during the off-screen build
    // would name another one.
    EXPECT_EQ(shell::window_of(pending->args()[0]), w);
}

}  // namespace
}  // namespace render_test
