// Texts and pictures shown in step with a video, at scripted positions of a clock device.
#include <gtest/gtest.h>

#include <QImage>

#include "media/presentation_engine.h"
#include "media/video_marks.h"
#include "media/video_windows.h"
#include "platform/gui/app.h"
#include "platform/gui/clock.h"
#include "platform/gui/draw.h"
#include "reader/action_interpreter.h"
#include "reader/install.h"
#include "shell/error_sink.h"
#include "tests/media/media_fixture.h"

namespace media_test {
namespace {

class VideoMarksTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        keep(platform::task_Create({9, 4}, {}, 0, "Pelagrin"));
        make_file("c/Corsi/film.avi");
        picture("verde.bmp", Qt::green);
        picture("blu.bmp", Qt::blue);
        // Two marks, a line that is no term, and a record line of the store, which is ignored.
        make_file("c/Corsi/film.str",
                  "video(300,\"C:\\\\Corsi\\\\verde.bmp\",100,150,\"\",\"\")\r\n"
                  "non e un termine\r\n"
                  "video_2(\"x\",1,\"y\",0,0,\"\",\"\")\r\n"
                  "video(800,\"C:\\\\Corsi\\\\blu.bmp\",200,150,\"\",\"<indice>\")\r\n"
                  "video(1900,\"C:\\\\Corsi\\\\verde.bmp\",300,150,\"\",\"\")\r\n");
    }
    void picture(const char* name, Qt::GlobalColor colour) {
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(host(QString("c/Corsi/") + name)));
    }
    // The page window with the video, its video window clicked (started again).
    Window started_page() {
        const Window w = page_window();
        shell::set_single(pagedb::database_stato(), shell::str_fact("prima_volta_per_avi", "vero"));
        EXPECT_TRUE(media::disegna_gli_avi(w, {{"down", "C:\\Corsi\\film.avi", "C:\\Corsi\\film.str", {10, 10, 90, 70}}}, 1));
        auto video = pagedb::database_pagina().first(Pattern::any("finestra_figlia_per_avi"));
        EXPECT_TRUE(video);
        platform::win_SendEvent(shell::window_of(video->args()[1]), platform::ev_mouse(platform::e_mousedown, {5, 5}, 0));
        platform::mciSendStringA("pause movie1");
        return w;
    }
    // One tick of the movement timer with the video standing at `position`.
    static void tick_at(int position) {
        platform::mciSendStringA("seek movie1 to " + std::to_string(position));
        platform::mciSendStringA("pause movie1");
        platform::clock_Advance(10);
    }
    static void paint_white(Window w) {
        platform::win_SetPen(w, platform::Pen{1, platform::ps_Solid, kWhite});
        platform::win_SetBrush(w, platform::Brush{platform::pat_Solid, kWhite});
        platform::draw_Rect(w, {0, 100, 400, 200});
    }
};

TEST_F(VideoMarksTest, EachMarkShowsOnceWhenThePositionReachesOrPassesIt) {
    const Window w = started_page();
    EXPECT_EQ(count(pagedb::database_video(), "video_2"), 3u);
    ASSERT_TRUE(media::is_pending(w, "stream_di_testi_su_video"));
    tick_at(100);
    EXPECT_EQ(count(pagedb::database_pagina(), "simil_produci"), 0u);
    tick_at(300);
    EXPECT_EQ(platform::win_GetPixel(w, {110, 160}), kGreen);
    EXPECT_EQ(platform::win_GetText(platform::vpi_GetTaskWin()), "C:\\Corsi\\film.avi");
    // Standing on the mark, and then jumping past the next one: each shows once.
    paint_white(w);
    tick_at(300);
    EXPECT_EQ(platform::win_GetPixel(w, {110, 160}), kWhite);
    tick_at(1000);
    EXPECT_EQ(platform::win_GetPixel(w, {210, 160}), kBlue);
    EXPECT_EQ(platform::win_GetPixel(w, {110, 160}), kWhite);
    EXPECT_EQ(count(pagedb::database_pagina(), "simil_produci"), 2u);
    // Sought back before a mark, the video shows it again when it gets there.
    tick_at(250);
    tick_at(350);
    EXPECT_EQ(count(pagedb::database_pagina(), "simil_produci"), 3u);
}

// The following ends at the length, after the marks on the way and at the end; the program's
// title, the video's path while its marks showed, comes back.
TEST_F(VideoMarksTest, ThePositionAtTheLengthEndsTheFollowingAfterTheMarksPassed) {
    make_file("c/Corsi/film.str", bytes_of("c/Corsi/film.str") + "video(2000,\"C:\\\\Corsi\\\\blu.bmp\",300,150,\"\",\"\")\r\n");
    const Window w = started_page();
    tick_at(2000);  // the first poll comes at the length
    EXPECT_EQ(count(pagedb::database_pagina(), "simil_produci"), 4u) << "the marks passed on the way and at the end show";
    EXPECT_EQ(platform::win_GetPixel(w, {310, 160}), kBlue) << "the mark at the length";
    EXPECT_FALSE(media::is_pending(w, "stream_di_testi_su_video"));
    EXPECT_EQ(count(pagedb::database_timermove(), "timermove"), 0u);
    EXPECT_EQ(platform::win_GetText(platform::vpi_GetTaskWin()), "Pelagrin") << "the video's path stayed the title";
    platform::clock_Advance(100);
    EXPECT_EQ(count(pagedb::database_pagina(), "simil_produci"), 4u);
}

// A page link to another page stops the old video's mark timer with its video.
TEST_F(VideoMarksTest, APageLinkStopsTheMarkTimer) {
    reader::install();
    write_page("altra.pag", {"sfondo([colore(16777215,0,0,400,300)],[])"});
    const Window w = started_page();
    pagedb::database_finestre_prime().add_front(Term::compound("finestra_prima_a", {shell::window_term(w)}));
    ASSERT_EQ(count(pagedb::database_timermove(), "timermove"), 1u);
    ASSERT_TRUE(reader::azione_ipertestuale(w, "#C:\\Corsi\\altra.pag"));
    EXPECT_EQ(count(pagedb::database_timermove(), "timermove"), 0u);
}

TEST_F(VideoMarksTest, StartingTheVideoAgainReadsItsMarksAfreshAndAVideoWithoutMarksIsNotFollowed) {
    started_page();
    shell::SinkRecorder sink;
    media::opera_controllo("C:\\Corsi\\film.str", "C:\\Corsi\\film.avi");
    media::opera_controllo("C:\\Corsi\\film.str", "C:\\Corsi\\altro.avi");
    EXPECT_EQ(count(pagedb::database_video(), "video_2"), 6u) << "each video once";
    EXPECT_EQ(sink.entries().size(), 2u) << "the line that is no term, at each reading";

    media::clear_pending();
    const Window other = page_window();
    media::start(other, "C:\\Corsi\\senza.avi", "C:\\Corsi\\film.str");
    media::start(other, "C:\\Corsi\\film.avi", "");
    EXPECT_FALSE(pagedb::database_stato().contains(Pattern::any("analizza_differita1")));
    media::opera_controllo("C:\\Corsi\\manca.str", "C:\\Corsi\\film.avi");
    EXPECT_EQ(count(pagedb::database_video(), "video_2"), 6u) << "a missing file keeps the marks";
}

}  // namespace
}  // namespace media_test
