// Stream starters: the numbered items in every mode; in reader mode the first image or page, the
// sound, the page timer with the stream's delay and the pending kind; an off-screen build that
// starts nothing; and the timer stopped when the page changes.
#include <gtest/gtest.h>

#include "pagedb/state_resets.h"
#include "pagedb/term_text.h"
#include "platform/gui/clock.h"
#include "platform/gui/picture.h"
#include "platform/gui/timer.h"
#include "render/install.h"
#include "render/streams.h"
#include "shell/handles.h"
#include "shell/media_calls.h"
#include "shell/page_window.h"
#include "tests/render/picture_page_fixture.h"

namespace render_test {
namespace {

using pagedb::Pattern;
using pagedb::Term;
using Strings = std::vector<std::string>;

// Observes a stream start from outside: sounds through a media sink, pages through the titles a
// window has when it is updated, and the rest through facts in the page and state databases.
class StreamsTest : public PicturePageTest {
protected:
    void SetUp() override {
        PicturePageTest::SetUp();
        // Keeps only the argument of sndPlaySoundA and ignores other media calls. The lambda holds
        // this, so it must be removed before the fixture goes away.
        shell::set_media_sink([this](const std::string& call, const std::string& argument) {
            if (call == "sndPlaySoundA") sounds.push_back(argument);
        });
        // The delay from which a started stream takes its timer period. Tests that clear the
        // databases have to put it back.
        shell::set_single(page(), Term::compound("ritardo", {Term::integer(700)}));
    }
    void TearDown() override {
        shell::set_media_sink(nullptr);
        PicturePageTest::TearDown();
    }
    static pagedb::Database& page() { return pagedb::database_pagina(); }

    // A window that logs its title at each update it gets.
    Window logging_window() {
        // A stream shows a page by giving the window that page's name and having it updated, so
        // the logged titles are the pages shown, in order. True is returned for updates only.
        platform::Handler log([this](Window w, const platform::Event& e) {
            if (e.kind == platform::e_update) updates.push_back(platform::win_GetText(w));
            return e.kind == platform::e_update;
        });
        return keep(platform::win_Create(platform::w_TopLevel, {0, 0, 200, 150}, kTag, 0, {}, {1}, log));
    }
    // Turns each fact of a kind into "number name", in database order, so that one comparison
    // checks numbers, names, order and count.
    static Strings numbered(const char* kind) {
        Strings out;
        for (const Term& f : page().all(Pattern::any(kind)))
            out.push_back(std::to_string(f.args()[0].as_integer()) + " " + f.args()[1].as_string());
        return out;
    }
    // Returns -1 when there is no such fact, which lets a test expect absence with the same
    // comparison.
    static int counter(const char* kind) {
        auto f = page().first(Pattern::any(kind));
        return f ? static_cast<int>(f->args()[0].as_integer()) : -1;
    }
    // A fact that belongs to another window gets a prefix, so the comparison fails and the message
    // says why.
    static std::string pending(Window w) {
        auto f = pagedb::database_stato().first(Pattern::any("analizza_differita1"));
        if (!f) return "<none>";
        return (shell::window_of(f->args()[0]) == w ? "" : "other window: ") + f->args()[1].as_string();
    }
    // The empty second argument of the pattern matches any timer id, so this gives the timers
    // recorded for one window and no other.
    static std::vector<int> timers(Window w) {
        std::vector<int> ids;
        for (const Term& f : page().all(Pattern{"timermov", {shell::window_term(w), {}}}))
            ids.push_back(static_cast<int>(f.args()[1].as_integer()));
        return ids;
    }
    // Puts in the fact that a reader-mode start removes and the other cases leave alone, so its
    // presence afterwards tells whether the stream was started.
    static void put_stream_fact(const char* text) { pagedb::load_text(page(), text); }

    Strings sounds;
    Strings updates;
};

// Sets no mode and so runs in the one the fixture begins with. The starters succeed but only write
// the numbered facts: no sound, no update, no timer, and the title is unchanged.
TEST_F(StreamsTest, AuthorModeOnlyNumbersTheItems) {
    const Window w = logging_window();
    put_stream_fact("stream_pagine(700,\"semplice\",\"s.wav\",[\"a.pag\"])");
    // A page may occur twice. It is numbered by position, so a.pag gets both 1 and 3.
    const Strings pages{"a.pag", "b.pag", "a.pag"};
    EXPECT_TRUE(render::crea_stream_immagini(w, {"x.bmp"}, 1));
    EXPECT_TRUE(render::crea_stream_pagine(w, "semplice", "s.wav", pages, 1));
    EXPECT_TRUE(render::crea_stream_pagine_Key(w, "s.wav", pages, 1));
    EXPECT_EQ(numbered("nomi_immagini_stream"), (Strings{"1 x.bmp"}));
    EXPECT_EQ(numbered("nomi_pagine_stream"), (Strings{"1 a.pag", "2 b.pag", "3 a.pag"}));
    // Stepped streams number their pages under a kind of their own, so the two lists do not mix.
    EXPECT_EQ(numbered("nomi_pagine_stream_key"), (Strings{"1 a.pag", "2 b.pag", "3 a.pag"}));
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(timers(w).empty());
    EXPECT_EQ(pending(w), "<none>");
    EXPECT_TRUE(page().contains(Pattern::any("stream_pagine")));
    EXPECT_EQ(platform::win_GetText(w), kTag);
}

TEST_F(StreamsTest, ReaderImageStreamShowsTheFirstImageAndStartsTheTimer) {
    set_mode("zureduv");
    const Window w = page_window();
    const std::string first = save(halves(30, 20, kRed, kBlue), "uno.bmp");
    put_stream_fact("stream_immagini(700,[\"x\"])");
    // Only the first image is written to disk. The second is just numbered, and its absence does
    // not make the start fail.
    ASSERT_TRUE(render::crea_stream_immagini(w, {first, "C:\\Corsi\\due.bmp"}, 1));
    EXPECT_EQ(pixel(w, 0, 0), kRed);
    EXPECT_EQ(pixel(w, 29, 19), kBlue);
    EXPECT_EQ(pixel(w, 30, 10), kGrey) << "natural size at the top-left corner";
    EXPECT_EQ(numbered("nomi_immagini_stream"), (Strings{"1 " + first, "2 C:\\Corsi\\due.bmp"}));
    // Image 1 is already on the page, so the counter holds the number of the next one.
    EXPECT_EQ(counter("numero_per_stream_di_immagini_senza_suoni"), 2);
    EXPECT_FALSE(page().contains(Pattern::any("stream_immagini")));
    ASSERT_EQ(timers(w).size(), 1u);
    // The period equals the ritardo fact from SetUp.
    EXPECT_EQ(platform::timer_Period(timers(w)[0]), 700);
    EXPECT_EQ(pending(w), "stream_di_immagini_senza_suono");
}

TEST_F(StreamsTest, ReaderImageStreamFailsWithoutAFirstImageOrDelay) {
    set_mode("zureduv");
    const Window w = page_window();
    // With an empty list there is no image to show, so the start fails.
    EXPECT_FALSE(render::crea_stream_immagini(w, {}, 1));
    const std::string first = save(halves(10, 10, kRed, kRed), "uno.bmp");
    // Without the delay the start gets as far as painting the image and then fails, leaving
    // neither a timer nor a pending kind.
    page().remove_all("ritardo");
    EXPECT_FALSE(render::crea_stream_immagini(w, {first}, 1));
    EXPECT_EQ(pixel(w, 0, 0), kRed) << "what was done before the failing step stays";
    EXPECT_TRUE(timers(w).empty());
    EXPECT_EQ(pending(w), "<none>");
}

// Runs the two timed types through the same start. They differ in the pending kind and in the loop
// fact, which only "loop" writes: 4 for three pages, one past the last.
TEST_F(StreamsTest, ReaderTimedPageStreamsShowPageOneThenStart) {
    struct Case {
        const char* type;
        const char* kind;
        int loop_last;  // first field of numero_per_loop, -1 for none
    } cases[] = {{"semplice", "stream_di_pagine", -1}, {"loop", "stream_di_pagine_loop", 4}};
    for (const Case& c : cases) {
        // Removes the timers, counters and numbered pages of the case before. It also takes the
        // delay, so mode and delay are set after it.
        pagedb::clear_all_databases();
        set_mode("zureduv");
        // 900 rather than the 700 from SetUp, so the period checked below must come from this
        // fact.
        shell::set_single(page(), Term::compound("ritardo", {Term::integer(900)}));
        put_stream_fact("stream_pagine(900,\"x\",\"s.wav\",[\"a.pag\"])");
        updates.clear();
        sounds.clear();
        const Window w = logging_window();
        ASSERT_TRUE(render::crea_stream_pagine(w, c.type, "s.wav", {"p1.pag", "p2.pag", "p3.pag"}, 1)) << c.type;
        EXPECT_EQ(updates, (Strings{"p1.pag"})) << "the window rebuilds page 1 under its name";
        EXPECT_EQ(sounds, (Strings{"s.wav"}));
        // Page 1 is on show, so the timer goes on with page 2.
        EXPECT_EQ(counter("numero_per_stream_di_pagine"), 2);
        EXPECT_FALSE(page().contains(Pattern::any("stream_pagine")));
        ASSERT_EQ(timers(w).size(), 1u) << c.type;
        EXPECT_EQ(platform::timer_Period(timers(w)[0]), 900);
        EXPECT_EQ(pending(w), c.kind);
        EXPECT_EQ(counter("numero_per_loop"), c.loop_last);
    }
}

// Type words are matched exactly, so "Loop" is not "loop". The pages are numbered before the type
// is looked at, and that numbering stays when the call fails.
TEST_F(StreamsTest, AnUnknownPageStreamTypeNumbersThePagesAndFails) {
    set_mode("zureduv");
    const Window w = logging_window();
    EXPECT_FALSE(render::crea_stream_pagine(w, "Loop", "", {"p1.pag"}, 1));
    EXPECT_EQ(numbered("nomi_pagine_stream"), (Strings{"1 p1.pag"}));
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(timers(w).empty());
}

TEST_F(StreamsTest, ReaderSteppedStreamShowsPageOneWithoutTimer) {
    set_mode("zureduv");
    const Window w = logging_window();
    put_stream_fact("stream_pagine_key(\"\",[\"a.pag\"])");
    ASSERT_TRUE(render::crea_stream_pagine_Key(w, "", {"p1.pag", "p2.pag"}, 1));
    EXPECT_EQ(updates, (Strings{"p1.pag"}));
    EXPECT_EQ(sounds, (Strings{""})) << "an empty sound is still played";
    // Holds the page now shown, 1, where the timed streams hold the next one, 2.
    EXPECT_EQ(counter("numero_per_stream_di_pagine_key"), 1);
    EXPECT_FALSE(page().contains(Pattern::any("stream_pagine_key")));
    EXPECT_TRUE(timers(w).empty());
    EXPECT_EQ(pending(w), "<none>");
}

// Building a page into a picture must not start anything: a timer or a pending kind would be tied
// to a window that is about to close. Only the numbering is done, and the call still succeeds.
TEST_F(StreamsTest, AnOffScreenBuildNumbersAndLeavesTheStartToTheWindow) {
    set_mode("zureduv");
    // Opens an off-screen drawing window in place of a page window. It is closed into a picture at
    // the end, and that picture has to be destroyed too.
    const Window off_screen = platform::pict_Open({0, 0, 200, 150});
    put_stream_fact("stream_pagine(700,\"semplice\",\"s.wav\",[\"a.pag\"])");
    EXPECT_TRUE(render::crea_stream_pagine(off_screen, "semplice", "s.wav", {"p1.pag"}, 1));
    EXPECT_TRUE(render::crea_stream_immagini(off_screen, {"x.bmp"}, 1));
    EXPECT_EQ(numbered("nomi_pagine_stream"), (Strings{"1 p1.pag"}));
    EXPECT_TRUE(timers(off_screen).empty());
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(pending(off_screen), "<none>");
    // The fact is kept so that the stream can still be started when the real window shows the
    // page.
    EXPECT_TRUE(page().contains(Pattern::any("stream_pagine")));
    platform::pict_Destroy(platform::pict_Close(off_screen));
}

// A stream whose page 1 is its own page, and two stepped streams whose pages 1 name each other,
// show their page 1 once: the stream that page 1 holds is only numbered, never started inside
// the start.
TEST_F(StreamsTest, AStreamWhosePageOneStartsAStreamShowsItOnce) {
    // Here pages are really built from files by the main window's handler, so the rendering code
    // has to be installed first.
    render::install();
    set_mode("zureduv");
    const std::string background = "sfondo([colore(255,0,0,200,150)],[])";
    write_page("ciclo.pag", {background, R"(stream_pagine(700,"semplice","",["ciclo.pag","due.pag"]))"});
    write_page("due.pag", {background});
    write_page("a.pag", {background, R"(stream_pagine_key("",["b.pag"]))"});
    write_page("b.pag", {background, R"(stream_pagine_key("",["a.pag"]))"});
    // Pairs the page opened with the title expected at the end. Opening a.pag starts its stream
    // and shows b.pag, whose own stream names a.pag. If that one started as well, the two would go
    // on replacing each other.
    for (const auto& [start, shown] : {std::pair{"ciclo.pag", "ciclo.pag"}, {"a.pag", "b.pag"}}) {
        SCOPED_TRACE(start);
        const Window w = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 200, 150}, start, 0, {}, {1},
                                                   shell::win_finestra_principale_eh()));
        // Delivers the waiting events, so the first page is built and its stream started before
        // the title is read.
        platform::flush_events();
        EXPECT_EQ(platform::win_GetText(w), shown);
        platform::win_Destroy(w);
    }
}

// A timer that outlived its page would fire into the next one, so resetting the page state must
// stop the timer itself and not just forget it.
TEST_F(StreamsTest, TheStreamTimerStopsWhenThePageChanges) {
    render::install();
    set_mode("zureduv");
    const Window w = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 200, 150}, kTag, 0, {}, {1},
                                               shell::win_finestra_principale_eh()));
    const std::string first = save(halves(10, 10, kRed, kRed), "uno.bmp");
    ASSERT_TRUE(render::crea_stream_immagini(w, {first}, 1));
    // Read before the reset, because the check at the end needs the id after the page facts have
    // been reset.
    const int id = timers(w).at(0);
    pagedb::cancella_tutto_bene();
    // Moves the clock by one full period, the moment at which a timer still running would fire.
    platform::clock_Advance(700);
    // Asking for the period of a timer that no longer exists raises an error, so a code other than
    // 0 is the proof.
    EXPECT_NE(error_code([&] { platform::timer_Period(id); }), 0) << "the timer is stopped";
}

}  // namespace
}  // namespace render_test
