// Voice streams and video windows under the virtual clock with clock devices.
#include <gtest/gtest.h>

#include <QImage>

#include "media/presentation_engine.h"
#include "media/sound_objects.h"
#include "media/video_windows.h"
#include "media/voice_stream.h"
#include "platform/gui/draw.h"
#include "render/registry.h"
#include "tests/media/media_fixture.h"

namespace media_test {
namespace {

// Fixture for a voice stream with timed marks: a wave of length 6000, two empty pages and a solid
// green picture, so that a later pixel check can tell whether the picture was drawn.
class VoiceStreamTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        wave("racconto.wav", 6000);
        write_page("primo.pag", {});
        write_page("secondo.pag", {});
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::green);
        ASSERT_TRUE(picture.save(host("c/Corsi/foto.bmp")));
        shell::set_single(pagedb::database_stato(), shell::str_fact("purchè_first", "si"));
    }
    // A page at 0, a picture at 2 s, a page at 5 s.
    static std::vector<pagedb::Elenco> marks() {
        // The times are in milliseconds from the start of the stream and are spaced so that clock
        // steps of 1500, 1500 and 2500 each end clearly between two marks or past the last.
        return {{0, "C:\\Corsi\\primo.pag", 0, 0, "", ""},
                {2000, "C:\\Corsi\\foto.bmp", 300, 200, "", "*C:\\Corsi\\secondo.pag"},
                {5000, "C:\\Corsi\\secondo.pag", 0, 0, "", ""}};
    }
    // Finds the zone through the fact that records it, not through the return value of the opening
    // call; without such a fact the result is a default Window, so the test asserts that the
    // window exists before reading its text.
    static Window zone_window() {
        auto f = pagedb::database_pagina().first(Pattern::any("finestra_toolbar"));
        return f ? shell::window_of(f->args()[0]) : Window{};
    }
    // Counts the "coordinate" entries registered for one window by adding each comparison as 0 or
    // 1; the callback returns nothing, so the walk runs over all the entries.
    static std::size_t pictures_registered(Window w) {
        std::size_t n = 0;
        pagedb::database_stato().for_each(Pattern::any("struttura_unica"), [&](const Term& f) {
            n += shell::window_of(f.args()[0]) == w && f.args()[1].as_string() == "coordinate";
        });
        return n;
    }
};

TEST_F(VoiceStreamTest, TheStreamOpensPausedOnThePageOfItsFirstMarkAndShowsEachMarkOnce) {
    const Window w = page_window();
    ASSERT_TRUE(media::crea_stream_sonoro(w, "C:\\Corsi\\racconto.wav", "10 10 210 160", marks(), 1));
    EXPECT_TRUE(logged("close all"));
    EXPECT_TRUE(logged("open \"c:\\corsi\\racconto.wav\" type waveaudio alias stream"));
    EXPECT_TRUE(logged("pause stream"));
    const Window zone = zone_window();
    ASSERT_TRUE(platform::win_Exists(zone));
    // The first mark stands at 0, so its page is already in the zone while the stream is still
    // paused.
    EXPECT_EQ(shell::bare_name(platform::win_GetText(zone)), "primo.pag");
    EXPECT_EQ(count(pagedb::database_pagina(), "prima_volta_del_suono"), 0u);
    // A rebuild of the page neither reopens the stream nor records the marks again.
    media_log.clear();
    EXPECT_FALSE(media::crea_stream_sonoro(w, "C:\\Corsi\\racconto.wav", "10 10 210 160", marks(), 1));
    EXPECT_TRUE(media_log.empty());
    EXPECT_EQ(count(pagedb::database_stato(), "serve_per_stream"), 3u);

    // "<inizia stream>"
    media::make_pending(w, "stream_di_suoni");
    // Polling starts before the play command, so no part of the playback goes unwatched. Play
    // begins at 1, which puts the position near 1501 after the first step, short of the mark at
    // 2000.
    media::startTimerMCI(w);
    platform::mciSendStringA("play stream from 1");
    platform::clock_Advance(1500);
    EXPECT_EQ(pictures_registered(w), 0u);
    platform::clock_Advance(1500);
    // The position is now about 3001. The picture is 30 by 20 with its corner at 300,200, so
    // 310,210 falls inside it, and 65280 is 255 shifted left by 8, pure green.
    EXPECT_EQ(platform::win_GetPixel(w, {310, 210}), 65280u);
    EXPECT_EQ(pictures_registered(w), 1u) << "the picture is shown once, not on every tick";
    // One fact per mark shown so far: the page at 0 and the picture at 2000. The mark at 5000
    // brings the count to 3.
    EXPECT_EQ(count(pagedb::database_pagina(), "simil_produci"), 2u);
    platform::clock_Advance(2500);
    EXPECT_EQ(shell::bare_name(platform::win_GetText(zone)), "secondo.pag");
    platform::clock_Advance(1000);
    // The steps add up to 6500, past the wave's 6000, so the timer has seen the stream end and its
    // identifier is back to 0.
    EXPECT_EQ(media::timer_mci_of(w), 0) << "the polling timer stops at the end";
    EXPECT_EQ(count(pagedb::database_pagina(), "simil_produci"), 3u);
}

TEST_F(VoiceStreamTest, TheMarkShownIsTheLatestInTheListAmongThosePassed) {
    const Window w = page_window();
    set_mode("voduru");
    // The times are unsorted and two are equal, so a search by greatest time and a search by place
    // in the list give different answers.
    const std::vector<pagedb::Elenco> out_of_order = {
        {3000, "a.bmp", 0, 0, "", ""}, {1000, "b.bmp", 0, 0, "", ""}, {1000, "c.bmp", 0, 0, "", ""}};
    ASSERT_TRUE(media::crea_stream_sonoro(w, "x.wav", "0 0 10 10", out_of_order, 1));
    EXPECT_EQ(platform::win_GetPixel(w, {5, 0}), 0u) << "author mode draws the zone";
    EXPECT_EQ(media::mark_at(1000), std::nullopt) << "a mark at the position is not passed yet";
    // Marks are numbered from 1. At 1001 both marks at 1000 have passed and the later in the list,
    // number 3, wins; at 4000 the first has passed too, yet 3 still wins although 3000 is the
    // greater time.
    EXPECT_EQ(media::mark_at(1001), 3);
    EXPECT_EQ(media::mark_at(4000), 3);
    // In author mode a second call for the same window succeeds, unlike the reader's rebuild,
    // which returns false and keeps its marks.
    ASSERT_TRUE(media::crea_stream_sonoro(w, "x.wav", "0 0 10 10", {{500, "d.bmp", 0, 0, "", ""}}, 1));
    EXPECT_EQ(count(pagedb::database_stato(), "serve_per_stream"), 1u) << "a rebuild replaces the marks";
    EXPECT_EQ(media::mark_at(4000), 1);
}

// Fixture for three videos that differ in how they start and in file type; the commands they cause
// are read back from the media log.
class VideoTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        make_file("c/Corsi/a.avi");
        make_file("c/Corsi/b.mpg");
        make_file("c/Corsi/c.avi");
    }
    // Each rectangle is 100 by 80, for example 10 to 110 across and 10 to 90 down, and the three
    // stand side by side without overlapping.
    static std::vector<pagedb::FileAvi1> videos() {
        return {{"automatico", "C:\\Corsi\\a.avi", "", {10, 10, 110, 90}},
                {"down", "C:\\Corsi\\b.mpg", "", {120, 10, 220, 90}},
                {"move", "C:\\Corsi\\c.avi", "", {230, 10, 330, 90}}};
    }
    // The facts come newest first, so inserting each at the front turns them round and windows[i]
    // belongs to videos()[i].
    static std::vector<Window> video_windows() {
        std::vector<Window> out;
        for (const Term& f : pagedb::database_pagina().all(Pattern::any("finestra_figlia_per_avi")))
            out.insert(out.begin(), shell::window_of(f.args()[1]));
        return out;
    }
};

TEST_F(VideoTest, ReaderModeOpensEachVideoOnceInItsOwnWindow) {
    const Window w = page_window();
    ASSERT_TRUE(media::disegna_gli_avi(w, videos(), 1));
    // The "automatico" video plays through at once, while "down" and "move" play just to 1 and
    // then wait for the mouse.
    for (const char* line : {"open \"C:\\Corsi\\a.avi\" type AVIVideo alias movie1", "play movie1",
                             "open \"C:\\Corsi\\b.mpg\" type MPEGVideo alias movie2", "play movie2 to 1",
                             "play movie3 to 1"})
        EXPECT_TRUE(logged(line)) << line;
    const auto windows = video_windows();
    ASSERT_EQ(windows.size(), 3u);
    // The client rectangle starts at 0,0 whatever the place on the page: 120 to 220 gives a width
    // of 100, 10 to 90 a height of 80.
    EXPECT_EQ(platform::win_GetClientRect(windows[1]), (platform::Rct{0, 0, 100, 80}));
    EXPECT_TRUE(logged("window movie2 handle " + std::to_string(windows[1].id)));
    EXPECT_EQ(string_fact(pagedb::database_stato(), "prima_volta_per_avi"), "falso");
    // A rebuild and a repaint of a video window send nothing.
    media_log.clear();
    // Setting the flag back to "vero" shows that the videos are not opened twice even when the
    // flag again says this is the first time.
    shell::set_single(pagedb::database_stato(), shell::str_fact("prima_volta_per_avi", "vero"));
    EXPECT_TRUE(media::disegna_gli_avi(w, videos(), 1));
    platform::win_SendEvent(windows[0], platform::ev_update({0, 0, 100, 80}));
    EXPECT_TRUE(media_log.empty());
    EXPECT_EQ(video_windows().size(), 3u);
}

TEST_F(VideoTest, AClickOrThePointerRestartsAVideo) {
    const Window w = page_window();
    ASSERT_TRUE(media::disegna_gli_avi(w, videos(), 1));
    const auto windows = video_windows();
    media_log.clear();
    platform::win_SendEvent(windows[1], platform::ev_mouse(platform::e_mousedown, {5, 5}, 1));
    // The whole log is compared, so order counts: the length is asked first, then the video is
    // rewound, and it plays last. An extra command would fail as well.
    EXPECT_EQ(media_log, (std::vector<std::string>{"status movie2 length", "seek movie2 to start", "play movie2 window"}));
    auto active = pagedb::database_pagina().first(Pattern::any("finestra_ora_attiva"));
    ASSERT_TRUE(active);
    EXPECT_EQ(active->args()[1].as_integer(), kOtherLength);
    media_log.clear();
    platform::Event move = platform::ev_plain(platform::e_mousemove);
    platform::win_SendEvent(windows[2], move);
    // The second move arrives while the video is already started and must not start it again, or
    // it would jump back to the beginning at every movement of the pointer.
    platform::win_SendEvent(windows[2], move);
    EXPECT_EQ(std::count(media_log.begin(), media_log.end(), "play movie3 window"), 1);
    EXPECT_EQ(string_fact(pagedb::database_stato(), "prima_volta_per_fermarlo"), "vero");
}

TEST_F(VideoTest, AuthorModeDrawsAGreyPlaceholder) {
    set_mode("voduru");
    const Window w = page_window();
    ASSERT_TRUE(media::disegna_gli_avi(w, videos(), 1));
    // The point lies 5 pixels inside the right and bottom edges of the first rectangle, so the
    // fill has to reach the far corner; 12632256 is 192 in each of the three colour parts.
    EXPECT_EQ(platform::win_GetPixel(w, {105, 85}), 12632256u);
    EXPECT_EQ(count(pagedb::database_pagina(), "finestra_figlia_per_avi"), 0u);
    EXPECT_TRUE(media_log.empty());
    // An ".avi" inside the name wins over the ".mpg" at its end, so the choice does not rest on
    // the last extension alone; a name with no known extension gives no type.
    EXPECT_EQ(media::metti_il_nomegiusto("c:\\clip.avi.mpg"), "AVIVideo");
    EXPECT_EQ(media::metti_il_nomegiusto("c:\\clip.mpeg"), "MPEGVideo");
    EXPECT_FALSE(media::metti_il_nomegiusto("c:\\clip.wmv"));
}

}  // namespace
}  // namespace media_test
