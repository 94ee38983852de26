// The trail squares and the timer bar drawn on a page window, the sequence mode's page timer, the
// stop of timed behaviour, the list test of the random order and the off-screen close.
#include <gtest/gtest.h>

#include "pagedb/page_objects.h"
#include "pagedb/term_codec.h"
#include "platform/gui/draw.h"
#include "platform/gui/picture.h"
#include "render/offscreen_close.h"
#include "render/page_timers.h"
#include "render/trails_and_timer_marks.h"
#include "tests/shell/page_commands_fixture.h"

using page_commands_test::PageCommands;
using pagedb::Pattern;
using pagedb::Term;
using platform::Window;

// Puts an open page window on a plain white ground, so a pixel that a draw call leaves alone reads
// 0xFFFFFF. The drawing and timer tests set up facts in the databases, call the render functions
// and then look at pixels or at the facts left over.
class TrailsAndOffscreenCloseTest : public PageCommands {
protected:
    void SetUp() override {
        PageCommands::SetUp();
        open_page(write_page("pagina.pag", page_commands_test::kBackground + "\n"), "");
        // Comes after open_page so that white covers whatever opening the page painted.
        platform::win_Clear(page, 0xFFFFFF);
    }
    static void trail_point(int x, int y) {
        pagedb::database_stato().add_front(Term::compound("scia", {Term::integer(x), Term::integer(y)}));
    }
    platform::Colour at(int x, int y) const { return platform::win_GetPixel(page, {x, y}); }
};

TEST_F(TrailsAndOffscreenCloseTest, TrailPointsAreRedSquaresOnlyWhileTheModeIsOn) {
    for (auto [x, y] : {std::pair{50, 60}, {120, 80}, {200, 150}}) trail_point(x, y);
    render::disegna_la_scia(page);
    EXPECT_EQ(at(50, 60), 0xFFFFFFu) << "the mode is off";
    // The points stay stored while the mode is off; turning this flag on is enough for the same
    // call to draw them.
    shell::set_single(pagedb::database_stato(), shell::str_fact("crea_pagine_con_up", "vero"));
    render::disegna_la_scia(page);
    for (auto [x, y] : {std::pair{50, 60}, {120, 80}, {200, 150}}) {
        EXPECT_EQ(at(x, y), 255u) << x;
        // For the point (50, 60) this probes (46, 56), inside the square, and the next line probes
        // (56, 66), just outside it.
        EXPECT_EQ(at(x - 4, y - 4), 255u) << "10 x 10 around the point";
        EXPECT_EQ(at(x + 6, y + 6), 0xFFFFFFu);
    }
    render::cancella_scia();
    // The squares already painted must be wiped, or they would still show red. The mode is still
    // on, so a white pixel after the next draw means that cancella_scia removed the points.
    platform::win_Clear(page, 0xFFFFFF);
    render::disegna_la_scia(page);
    EXPECT_EQ(at(120, 80), 0xFFFFFFu);
}

TEST_F(TrailsAndOffscreenCloseTest, TheTimerBarGrowsUpwardATenthPerTick) {
    struct Case {
        int top, bottom, ticks;
        int covered;  // pixels above the bottom edge
    };
    for (const Case& c : {Case{100, 200, 3, 30}, Case{100, 125, 10, 20}}) {
        SCOPED_TRACE(c.bottom - c.top);
        platform::win_Clear(page, 0xFFFFFF);
        // The step is a tenth of the height in whole pixels. A height of 100 gives 10, so 3 ticks
        // cover 30; a height of 25 gives 2, so 10 ticks cover 20 and the top 5 pixels stay bare.
        render::disegna_tim(page, 10, 30, c.bottom, (c.bottom - c.top) / 10, c.ticks, 16711680);
        // With bottom 200 and 30 covered, row 171 is the bar's and row 168 is still white.
        EXPECT_EQ(at(20, c.bottom - c.covered + 1), 16711680u);
        EXPECT_EQ(at(20, c.bottom - c.covered - 2), 0xFFFFFFu);
    }
}

TEST_F(TrailsAndOffscreenCloseTest, TheSequenceModesTimerAndTheStopOfTimedBehaviour) {
    auto& page_db = pagedb::database_pagina();
    const pagedb::TimerPagina own{15000, {1, 2, 3, 4}, {5, 6}, 7, 8};
    page_db.add_front(pagedb::to_term(own));
    render::metti_timer();
    EXPECT_EQ(pagedb::from_term<pagedb::TimerPagina>(*page_db.first(Pattern::any("timer_pagina"))), own)
        << "no delay set for the mode";
    // With a delay for the mode, metti_timer replaces the page's own record instead of adding a
    // second one. Only the 4000 comes from this fact; the other fields are fixed values, and
    // nothing of the old record survives.
    pagedb::database_stato().add_front(Term::compound("ritardo_per_up", {Term::integer(4000)}));
    render::metti_timer();
    EXPECT_EQ(page_db.all(Pattern::any("timer_pagina")).size(), 1u);
    EXPECT_EQ(pagedb::from_term<pagedb::TimerPagina>(*page_db.first(Pattern::any("timer_pagina"))),
              (pagedb::TimerPagina{4000, {-100, -100, -80, -80}, {-5, -5}, 64, 3}));

    // The stop must work with and without a running timer. The delay is added anew each round
    // because cancella_timer removes it; the first round also clears the timer_pagina left by
    // metti_timer.
    for (bool running : {false, true}) {
        SCOPED_TRACE(running);
        page_db.add_front(Term::compound("ritardo", {Term::integer(500)}));
        if (running) {
            ASSERT_TRUE(render::startTim(page));
        }
        render::cancella_timer(page);
        EXPECT_EQ(state_string("solo_prima"), "falso");
        for (const char* kind : {"ritardo", "timer_pagina", "timermov"}) EXPECT_FALSE(page_db.contains(Pattern::any(kind))) << kind;
        EXPECT_FALSE(render::killTim(page)) << "no timer left on the window";
    }
}

TEST_F(TrailsAndOffscreenCloseTest, AppartieneGivesEveryPositionOnlyWithSi) {
    // Positions count from 0, and a repeated value gives each of its places: 3 stands at 1 and 3.
    EXPECT_EQ(render::appartiene(3, {1, 3, 5, 3}, "si"), (std::vector<std::size_t>{1, 3}));
    EXPECT_TRUE(render::appartiene(3, {1, 3, 5, 3}, "no").empty());
    EXPECT_TRUE(render::appartiene(4, {1, 3}, "si").empty());
    EXPECT_TRUE(render::appartiene(4, {}, "si").empty());
}

TEST_F(TrailsAndOffscreenCloseTest, ARecordingIsClosedEarlyOnlyForAPageWithoutATransitionFact) {
    for (bool transition : {true, false}) {
        SCOPED_TRACE(transition);
        // Clears the fact left by the previous round or by the page file, so that only this
        // round's choice counts.
        pagedb::database_pagina().remove_all("animazione_sfondo");
        if (transition)
            pagedb::database_pagina().add_front(
                Term::compound("animazione_sfondo", {Term::integer(1000), Term::integer(1), Term::integer(1)}));
        const Window recording = platform::pict_Open({0, 0, 50, 50});
        render::eventuale_chiusura_pict_open(recording);
        EXPECT_EQ(platform::win_Exists(recording), transition);
        // The recording that stayed open is still owned here: closing it yields a picture, which
        // is then destroyed. In the other round the window is already gone and must not be closed
        // again.
        if (transition) platform::pict_Destroy(platform::pict_Close(recording));
    }
}
