// The presentation engine under the virtual clock: the page-turn bar and its click, each timer
// driving only its own behaviour, and the timed page and image streams and click-driven series.
#include <gtest/gtest.h>

#include <QImage>

#include "media/page_streams.h"
#include "media/presentation_engine.h"
#include "platform/gui/draw.h"
#include "platform/gui/timer.h"
#include "render/page_timer_object.h"
#include "render/page_timers.h"
#include "tests/media/media_fixture.h"

namespace media_test {
namespace {

class EngineTest : public MediaFixture {
protected:
    // A page window whose clauses after the engine log the mouse presses and releases.
    Window clicked_window() {
        // The engine's clause comes first and the log second, so the log records the presses and
        // releases that the engine lets through, among them the clicks of the page timer. A press
        // is logged as 1 and a release as 0, followed by the point.
        platform::Handler h(media::tick);
        h.add_clause([this](Window, const platform::Event& e) {
            if (e.kind == platform::e_mousedown || e.kind == platform::e_mouseup)
                clicks.push_back(std::to_string(e.kind == platform::e_mousedown) + "@" + std::to_string(e.point.x) +
                                 "," + std::to_string(e.point.y));
            return false;
        });
        return keep(platform::win_Create(platform::w_TopLevel, {0, 0, 400, 300}, "C:\\Corsi\\pagina.pag", 0, {}, {1}, h));
    }
    // The page timer of 1 s, its bar (10, 200)-(30, 300) in red, clicking at (50, 60).
    void start_page_turn(Window w) {
        const pagedb::TimerPagina timer{1000, {10, 200, 30, 300}, {50, 60}, kRed, 5};
        pagedb::database_pagina().add_front(pagedb::to_term(timer));
        shell::set_single(pagedb::database_stato(), shell::str_fact("solo_prima", "vero"));
        ASSERT_TRUE(render::disegna_timer(w, timer));
    }
    // The counter is the number of the next step, so it is one ahead of the steps drawn; -1 means
    // that no counter is stored.
    static std::int64_t bar_step() {
        auto n = pagedb::database_stato().first(Pattern::any("numero_per_timer_da_aggiornare"));
        return n ? n->args()[0].as_integer() : -1;
    }

    std::vector<std::string> clicks;
};

TEST_F(EngineTest, ThePageTurnBarGrowsInTenStepsOverTheDelayThenClicks) {
    const Window w = clicked_window();
    start_page_turn(w);
    platform::clock_Advance(300);
    // The delay of 1000 ms is split into ten steps of 100 ms and the counter starts at 1, so 300
    // ms give 1 + 3 = 4. The bar is 100 pixels high and grows upwards by 10 a step: after three it
    // reaches from 300 up to 270, between the two pixels tested below.
    EXPECT_EQ(bar_step(), 4);
    EXPECT_EQ(platform::win_GetPixel(w, {20, 271}), kRed);
    EXPECT_EQ(platform::win_GetPixel(w, {20, 269}), 0u) << "above the third step the bar is still black";
    // This stops at 990 ms, after the ninth step, so that the next 10 ms bring the last step and
    // the click together.
    platform::clock_Advance(690);
    EXPECT_TRUE(clicks.empty()) << "no click before the whole delay";
    platform::clock_Advance(10);
    EXPECT_EQ(clicks, (std::vector<std::string>{"1@50,60", "0@50,60"})) << "no score is kept: the page turns all the same";
    EXPECT_EQ(platform::win_GetPixel(w, {20, 201}), kRed);
    EXPECT_EQ(count(pagedb::database_pagina(), "timermov"), 0u);
    EXPECT_EQ(string_fact(pagedb::database_stato(), "disattiva_pulsante_esercizio"), "no");
    platform::clock_Advance(1000);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(EngineTest, EachTimerDrivesOnlyItsOwnBehaviour) {
    const Window w = clicked_window();
    start_page_turn(w);
    // Animated buttons beside the page timer: their 200 ms timer redraws them, never the bar.
    pagedb::database_pagina().add_front(Term::compound("p_animati", {Term::list({})}));
    const int animation = platform::timer_Set(w, 200);
    // The fact links this timer's number to the window, so that its ticks can be told from those
    // of the page timer.
    pagedb::database_pagina().add_end(Term::compound("timervr1", {shell::window_term(w), Term::integer(animation)}));
    int drawn = 0;
    shell::services().disegna_pulsanti_animati = [&](Window, const std::vector<pagedb::PulsantiAnimati>&, int) {
        return ++drawn, true;
    };
    // In 500 ms the page timer ticks five times, taking the counter from 1 to 6, and the 200 ms
    // timer twice, at 200 and 400.
    platform::clock_Advance(500);
    EXPECT_EQ(bar_step(), 6);
    EXPECT_EQ(drawn, 2);
    EXPECT_TRUE(media::is_pending(w, "volta pagina"));
    // A polling timer of the same window with nothing of its own pending does nothing.
    const int poll = platform::timer_Set(w, 10);
    pagedb::database_timermci().add_end(Term::compound("timermci", {shell::window_term(w), Term::integer(poll)}));
    // The time is now 590 ms, just before the page timer's sixth tick, so a move of the bar could
    // come only from the polling timer, which ticks nine times meanwhile.
    platform::clock_Advance(90);
    EXPECT_EQ(bar_step(), 6);
    EXPECT_FALSE(media::continua_differita(w, "sprite")) << "no such kind";
}

// The timer cases are the reader's: an author editing the page sees no bar grow and no click.
TEST_F(EngineTest, AuthorModeTicksDoNothing) {
    const Window w = clicked_window();
    start_page_turn(w);
    const std::int64_t before = bar_step();
    set_mode("voduru");
    platform::clock_Advance(2000);
    EXPECT_EQ(bar_step(), before);
    EXPECT_TRUE(clicks.empty());
    set_mode("zureduv");
    // One tick adds one step: the ticks spent in author mode are not made up.
    platform::clock_Advance(100);
    EXPECT_EQ(bar_step(), before + 1) << "back in reader mode the same timer drives the bar again";
}

TEST_F(EngineTest, ColourNames) {
    // Red is in the lowest byte and blue in the third: 65535 is full red and full green, and
    // 16711680 is 255 times 65536, full blue. A name with a capital letter is not found.
    EXPECT_EQ(media::dammi_il_colore("giallo"), 65535u);
    EXPECT_EQ(media::dammi_il_colore("blu"), 16711680u);
    EXPECT_FALSE(media::dammi_il_colore("Rosso"));
}

class StreamTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        for (const char* p : {"a.pag", "b.pag", "c.pag"}) write_page(p, {});
    }
    // What the starter of a timed stream leaves: the numbered pages, page 1 shown, the counter
    // at 2, the pending kind and the page timer.
    void start_stream(Window w, const std::string& kind, int delay, const std::vector<std::string>& pages) {
        auto& page = pagedb::database_pagina();
        int n = 1;
        for (const std::string& p : pages)
            page.add_end(Term::compound("nomi_pagine_stream", {Term::integer(n++), Term::string("C:\\Corsi\\" + p)}));
        // After the loop above, n is one more than the number of pages, 3 for two pages. It is the
        // counter value at which the stream goes back to its first page.
        if (kind == "stream_di_pagine_loop")
            set_loop_sound(n);
        platform::win_SetText(w, "C:\\Corsi\\" + pages[0]);
        set(page, "numero_per_stream_di_pagine", Term::integer(2));
        set(page, "ritardo", Term::integer(delay));
        // The kind is set before the timer starts, because a tick needs it to know what to
        // continue.
        media::make_pending(w, kind);
        ASSERT_TRUE(render::startTim(w));
    }
    void set_loop_sound(int n) {
        shell::set_single(pagedb::database_pagina(),
                          Term::compound("numero_per_loop", {Term::integer(n), Term::string("C:\\Corsi\\suono.wav")}));
    }
    // Time is advanced one delay at a time, with the title read after each, because a single long
    // advance would show only the last page.
    std::vector<std::string> titles_every(Window w, int ms, int times) {
        std::vector<std::string> out;
        for (int i = 0; i < times; ++i) {
            platform::clock_Advance(ms);
            out.push_back(shell::bare_name(platform::win_GetText(w)));
        }
        return out;
    }
};

TEST_F(StreamTest, ATimedStreamTurnsPagesAtItsDelayAndStopsAtTheLast) {
    const Window w = page_window();
    start_stream(w, "stream_di_pagine", 500, {"a.pag", "b.pag", "c.pag"});
    // The counter starts at 2, so the first tick shows b.pag and the second c.pag; the third finds
    // no page 4 and the title stays.
    EXPECT_EQ(titles_every(w, 500, 4), (std::vector<std::string>{"b.pag", "c.pag", "c.pag", "c.pag"}));
    EXPECT_EQ(count(pagedb::database_pagina(), "timermov"), 0u);
}

TEST_F(StreamTest, AStreamStopsWhenThePageIsLeft) {
    const Window w = page_window();
    start_stream(w, "stream_di_pagine", 500, {"a.pag", "b.pag", "c.pag"});
    EXPECT_EQ(titles_every(w, 500, 1), std::vector<std::string>{"b.pag"});
    // Leaving the page: its timer is stopped and nothing is pending any more.
    render::killTim(w);
    media::clear_pending();
    platform::win_SetText(w, "C:\\Corsi\\altra.pag");
    EXPECT_EQ(titles_every(w, 500, 3), (std::vector<std::string>{"altra.pag", "altra.pag", "altra.pag"}));
}

TEST_F(StreamTest, ALoopGoesBackToItsFirstPageWithItsSound) {
    wave("suono.wav", 100);
    const Window w = page_window();
    start_stream(w, "stream_di_pagine_loop", 300, {"a.pag", "b.pag"});
    // With two pages the loop number is 3. The ticks show page 2, then reach 3 and go back to page
    // 1 with the sound; this happens twice in 1200 ms, hence two sounds below.
    EXPECT_EQ(titles_every(w, 300, 4), (std::vector<std::string>{"b.pag", "a.pag", "b.pag", "a.pag"}));
    EXPECT_EQ(std::count(media_log.begin(), media_log.end(), "sndPlaySoundA C:\\Corsi\\suono.wav"), 2);
}

TEST_F(StreamTest, AnImageStreamPaintsEachPictureAndSkipsAMissingOne) {
    for (const char* name : {"uno.bmp", "tre.bmp"}) {
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(name[0] == 'u' ? Qt::red : Qt::blue);
        ASSERT_TRUE(image.save(host(QString("c/Corsi/") + name)));
    }
    const Window w = page_window();
    auto& page = pagedb::database_pagina();
    int n = 1;
    for (const char* name : {"uno.bmp", "manca.bmp", "tre.bmp"})
        page.add_end(Term::compound("nomi_immagini_stream", {Term::integer(n++), Term::string(std::string("C:\\Corsi\\") + name)}));
    set(page, "numero_per_stream_di_immagini_senza_suoni", Term::integer(1));
    // Two seconds apart, longer than a picture's transition takes.
    set(page, "ritardo", Term::integer(2000));
    media::make_pending(w, "stream_di_immagini_senza_suono");
    ASSERT_TRUE(render::startTim(w));
    platform::clock_Advance(2000);
    // The counter starts at 1, not at 2 as for the page streams, because no picture is shown
    // before the first tick.
    EXPECT_EQ(platform::win_GetPixel(w, {5, 5}), kRed);
    // The missing picture uses up the tick at 4000 ms and the last one comes at 6000 ms. The timer
    // is still set then and goes only at 8000 ms, when there is no fourth entry to show.
    platform::clock_Advance(4000);
    EXPECT_EQ(platform::win_GetPixel(w, {5, 5}), 16711680u);
    EXPECT_EQ(count(page, "timermov"), 1u);
    platform::clock_Advance(2000);
    EXPECT_EQ(count(page, "timermov"), 0u);
}

TEST_F(StreamTest, ClicksStepASeriesWithinItsPages) {
    const Window w = page_window("C:\\Corsi\\a.pag");
    auto& page = pagedb::database_pagina();
    int n = 1;
    for (const char* p : {"a.pag", "b.pag"})
        page.add_end(Term::compound("nomi_pagine_stream_key", {Term::integer(n++), Term::string(std::string("C:\\Corsi\\") + p)}));
    set(page, "numero_per_stream_di_pagine_key", Term::integer(1));
    // Button 0 goes on and button 1 goes back, and the result is the title after the press.
    auto press = [&](int button) {
        platform::win_SendEvent(w, platform::ev_mouse(platform::e_mousedown, {300, 250}, button));
        return shell::bare_name(platform::win_GetText(w));
    };
    EXPECT_EQ(press(1), "a.pag") << "no page before the first";
    EXPECT_EQ(press(0), "b.pag");
    EXPECT_EQ(press(0), "b.pag") << "no page after the last";
    // One step back is enough, so the refused press at the last page has not pushed the counter
    // past the end.
    EXPECT_EQ(press(1), "a.pag");
}

}  // namespace
}  // namespace media_test
