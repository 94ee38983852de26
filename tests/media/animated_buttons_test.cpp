// Animated buttons on their timer: each button shows all its own frames, its registry entry is
// replaced on each tick, and nothing grows while the page stays open.
#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>

#include "media/animated_buttons.h"
#include "media/animation_file.h"
#include "media/presentation_engine.h"
#include "platform/gui/clock.h"
#include "platform/gui/draw.h"
#include "platform/gui/picture.h"
#include "reader/panorama_mouse.h"
#include "render/registry.h"
#include "shell/error_sink.h"
#include "shell/page_loading.h"
#include "tests/media/media_fixture.h"

namespace media_test {
namespace {

// The two sets share no colour, so one pixel tells both which button was drawn and which frame it
// shows. Values are 0xBBGGRR: 65535 is red plus green, that is yellow.
constexpr platform::Colour kFive[] = {255, 65280, 16711680, 65535, 16776960};
constexpr platform::Colour kThree[] = {16711935, 8421504, 0};
// The same 200 as in the first button's "Ciclo 200", so one advance of the clock by this amount
// moves the animation on by one frame.
constexpr int kTick = 200;

class AnimatedButtonsTest : public MediaFixture {
protected:
    // The base set-up comes first because the folder and the files are created under the host
    // paths it prepares. Both frame files must exist before a test loads the page that names them.
    void SetUp() override {
        MediaFixture::SetUp();
        make_folder("c/Corsi");
        animation("cinque.ani", kFive);
        animation("tre.ani", kThree);
        write_page("animata.pag", {"p_animati([pulsanti_animati(\"C:\\\\Corsi\\\\cinque.ani\",10,10,\"#.\\\\altra.pag\","
                                   "\"Ciclo 200\"),pulsanti_animati(\"C:\\\\Corsi\\\\tre.ani\",100,10,\"\",\"\")])"});
    }
    // The array's length is deduced, so the file gets exactly one 40 by 30 frame for each colour.
    template <std::size_t N>
    void animation(const char* name, const platform::Colour (&colours)[N]) {
        std::vector<platform::Picture> frames;
        for (platform::Colour c : colours) {
            QImage image(40, 30, QImage::Format_RGB32);
            // The lowest byte is red and the third is blue: 16711680 gives red 0, green 0, blue
            // 255.
            image.fill(QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
            frames.push_back(platform::pict_FromImage(image));
        }
        media::write_animation(host(QString("c/Corsi/") + name).toStdString(), frames);
        // The file now holds the frames, so the pictures made for writing it are released here.
        for (platform::Picture p : frames) platform::pict_Destroy(p);
    }
    // The mode is set before the page is loaded, because loading in "zureduv" starts the animation
    // while "voduru" shows a still first frame.
    Window loaded(const char* mode) {
        set_mode(mode);
        const Window w = page_window("C:\\Corsi\\animata.pag");
        shell::carica_la_pagina(w, "C:\\Corsi\\animata.pag");
        return w;
    }
    static std::vector<Term> entries(Window w, const char* kind) {
        // The window and the kind are fixed and the other six arguments match anything. In the
        // results, argument 5 is the rectangle, and for the kind "pulsanti" argument 6 is a list
        // of strings.
        return pagedb::database_stato().all(
            Pattern{"struttura_unica", {shell::window_term(w), Term::string(kind), {}, {}, {}, {}, {}, {}}});
    }
    // The number of facts of every kind of the stores a page's timers write to.
    static std::size_t facts() {
        std::size_t n = 0;
        // Kinds are numbered from 1, so the loop includes kind_count(). A single total over the
        // five stores is enough to reveal a record left behind by a tick, whichever kind it is.
        for (const pagedb::Database* db : {&pagedb::database_pagina(), &pagedb::database_stato(), &pagedb::database_video(),
                                           &pagedb::database_animazione(), &pagedb::database_timermove()})
            for (int k = 1; k <= db->kind_count(); ++k) n += db->count(k);
        return n;
    }
};

TEST_F(AnimatedButtonsTest, EachButtonShowsAllItsFramesInTurn) {
    const Window w = loaded("zureduv");
    // The pixel is read before the clock advances, so tick 0 checks the frame drawn by the load
    // itself. At tick 7 the buttons show frames 2 and 1, as 7 % 5 = 2 and 7 % 3 = 1; sixteen
    // rounds take both past their last frame.
    for (int tick = 0; tick < 16; ++tick) {
        SCOPED_TRACE(tick);
        EXPECT_EQ(platform::win_GetPixel(w, {30, 25}), kFive[tick % 5]);
        EXPECT_EQ(platform::win_GetPixel(w, {120, 25}), kThree[tick % 3]);
        platform::clock_Advance(kTick);
    }
    const auto five = entries(w, "pulsanti");
    ASSERT_EQ(five.size(), 2u) << "one entry per button, replaced at each tick";
    // The button listed first on the page is the second entry found, which its rectangle confirms:
    // position 10, 10 plus a frame of 40 by 30 gives 10, 10, 50, 40.
    const auto strings = five[1].args()[6].items();
    ASSERT_EQ(strings.size(), 24u);
    EXPECT_EQ(render::rct_of(five[1].args()[5]), (platform::Rct{10, 10, 50, 40}));
    EXPECT_EQ(strings[5].as_string(), "#.\\altra.pag");
    EXPECT_EQ(strings[14].as_string(), "inset");
}

TEST_F(AnimatedButtonsTest, TheStoresHoldAsManyRecordsAfterAThousandTicksAsAfterTen) {
    const Window w = loaded("zureduv");
    // A panorama panning on its own timer beside the animation, wrapping many times.
    const platform::Picture wide = platform::pict_FromImage(QImage(1000, 300, QImage::Format_RGB32));
    pagedb::database_pagina().add_front(Term::compound(
        "immagine_panorama", {shell::window_term(w), render::rct_term({0, 0, 400, 280}), shell::picture_term(wide)}));
    shell::set_single(pagedb::database_pagina(), Term::compound("direzione_e_range", {Term::string("destra"), Term::integer(7)}));
    media::make_pending(w, "realt\xe0 virtuale");
    reader::starttimervr(w);
    platform::clock_Advance(10 * kTick);
    // The baseline is taken after ten ticks, not at the start, so records that the first ticks
    // create once are already counted. The 990 ticks that follow bring the total to a thousand.
    const std::size_t after_ten = facts();
    platform::clock_Advance(990 * kTick);
    EXPECT_EQ(facts(), after_ten);
    EXPECT_EQ(entries(w, "pulsanti").size(), 2u);
    EXPECT_TRUE(media::is_pending(w, "realt\xe0 virtuale"));
    platform::pict_Destroy(wide);
}

// A mark's page built in a child window (itself with animated buttons) and a timed stream's
// rebuild of the page leave the page's buttons moving and its stream pending.
TEST_F(AnimatedButtonsTest, ARebuildTouchesOnlyItsOwnWindowsTimerAndPendingKinds) {
    write_page("zona.pag", {"sfondo([colore(16777215,0,0,100,80)],[])",
                            "p_animati([pulsanti_animati(\"C:\\\\Corsi\\\\tre.ani\",5,5,\"\",\"\")])"});
    const Window w = loaded("zureduv");
    // Samples the first button after each of five ticks and counts the different colours. A
    // stopped button gives one colour, so three or more mean that its timer is still running.
    const auto moving = [&] {
        std::set<platform::Colour> shown;
        for (int tick = 0; tick < 5; ++tick) {
            platform::clock_Advance(kTick);
            shown.insert(platform::win_GetPixel(w, {30, 25}));
        }
        return shown.size() >= 3;
    };
    media::make_pending(w, "stream_di_suoni");
    const Window zone = keep(platform::win_Create(platform::w_Child, {200, 150, 300, 230}, "C:\\Corsi\\zona.pag", 0, w,
                                                  {1}, shell::win_finestra_principale_eh()));
    // The update event makes the child window build its page. Its button starts at 5, 5, so the
    // pixel at 10, 10 lies inside the first frame.
    platform::win_SendEvent(zone, platform::ev_update(platform::win_GetClientRect(zone)));
    EXPECT_EQ(platform::win_GetPixel(zone, {10, 10}), kThree[0]) << "the mark's page shows its own buttons";
    EXPECT_TRUE(moving()) << "the page's buttons after the mark's page";
    EXPECT_TRUE(media::is_pending(w, "stream_di_suoni"));

    media::make_pending(w, "stream_di_pagine");
    // This time the main window itself is rebuilt, with another kind pending. The kind must
    // survive, and the buttons must move again after the rebuild.
    platform::win_SendEvent(w, platform::ev_update(platform::win_GetClientRect(w)));
    EXPECT_TRUE(moving()) << "the page's buttons after its own rebuild";
    EXPECT_TRUE(media::is_pending(w, "stream_di_pagine"));
}

// The frames stay decoded while their file is unchanged: a tick draws from them without reading
// the file or asking for its time; a file with another time is read anew at the page's next build.
TEST_F(AnimatedButtonsTest, FramesAreKeptDecodedUntilABuildFindsTheirFileChanged) {
    const Window w = loaded("zureduv");
    const std::filesystem::path file = host("c/Corsi/cinque.ani").toStdString();
    const auto time = std::filesystem::last_write_time(file);
    {
        // Opening for both reading and writing keeps the existing contents, so only 64 bytes in
        // the middle change. The enclosing block closes the file before its time is put back; a
        // later flush would give it a new time again.
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(std::streamoff(std::filesystem::file_size(file) / 2));
        bytes << std::string(64, 'x');  // the same size, no longer a frame file
    }
    // With the old time and the old size the damaged file looks unchanged, so the correct colours
    // in the loop below must come from the decoded frames.
    std::filesystem::last_write_time(file, time);
    for (int tick = 0; tick < 6; ++tick) {
        SCOPED_TRACE(tick);
        EXPECT_EQ(platform::win_GetPixel(w, {30, 25}), kFive[tick % 5]);
        platform::clock_Advance(kTick);
    }
    std::filesystem::last_write_time(file, time + std::chrono::seconds(1));
    shell::SinkRecorder sink;
    platform::clock_Advance(kTick);
    // The loop made six ticks and this is the seventh, so frame 7 % 5 = 2 is due. The file's new
    // time has no effect until the update event below.
    EXPECT_EQ(platform::win_GetPixel(w, {30, 25}), kFive[2]) << "the ticks draw the frames the build checked";
    EXPECT_TRUE(sink.entries().empty());
    platform::win_SendEvent(w, platform::ev_update(platform::win_GetClientRect(w)));
    EXPECT_FALSE(sink.entries().empty()) << "the rebuild reads the changed file again, and it is no frame file";
}

// A lone button keeps one registry entry from tick to tick, which follows the size of the frame
// drawn.
TEST_F(AnimatedButtonsTest, ALoneButtonsEntryFollowsTheSizeOfItsFrame) {
    // Two frames of different size make the entry's rectangle alternate: from 10, 10 the even
    // ticks give 10, 10, 50, 40 and the odd ones 10, 10, 30, 20.
    std::vector<platform::Picture> frames;
    for (QSize size : {QSize(40, 30), QSize(20, 10)})
        frames.push_back(platform::pict_FromImage(QImage(size, QImage::Format_RGB32)));
    media::write_animation(host("c/Corsi/misure.ani").toStdString(), frames);
    for (platform::Picture p : frames) platform::pict_Destroy(p);
    write_page("animata.pag", {"p_animati([pulsanti_animati(\"C:\\\\Corsi\\\\misure.ani\",10,10,\"\",\"\")])"});
    const Window w = loaded("zureduv");
    for (int tick = 0; tick < 5; ++tick) {
        SCOPED_TRACE(tick);
        const auto lone = entries(w, "pulsanti");
        ASSERT_EQ(lone.size(), 1u);
        const platform::Rct drawn = tick % 2 ? platform::Rct{10, 10, 30, 20} : platform::Rct{10, 10, 50, 40};
        EXPECT_EQ(render::rct_of(lone[0].args()[5]), drawn);
        platform::clock_Advance(kTick);
    }
}

TEST_F(AnimatedButtonsTest, TheHoverStateIsLeftAloneByTheFrames) {
    loaded("zureduv");
    shell::set_single(pagedb::database_stato(), shell::str_fact("prima_volta_di_pulsante", "falso"));
    // Three ticks redraw the buttons, and the value set beforehand must come through them
    // unchanged.
    platform::clock_Advance(3 * kTick);
    EXPECT_EQ(string_fact(pagedb::database_stato(), "prima_volta_di_pulsante"), "falso");
}

TEST_F(AnimatedButtonsTest, AuthorModeShowsTheFirstFrameAsAPageObject) {
    const Window w = loaded("voduru");
    EXPECT_EQ(platform::win_GetPixel(w, {30, 25}), kFive[0]);
    // In this mode the entries are of the kind "pulsanti animati" and keep the page's own two
    // strings, the link and "Ciclo 200", as separate arguments.
    const auto objects = entries(w, "pulsanti animati");
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[1].args()[3].as_string(), "#.\\altra.pag");
    EXPECT_EQ(objects[1].args()[4].as_string(), "Ciclo 200");
    EXPECT_FALSE(pagedb::database_pagina().contains(Pattern::any("timervr1")));
}

TEST_F(AnimatedButtonsTest, AMissingFrameFileStopsTheDrawingThereAndStartsNoTimer) {
    // The order matters: the button with a good file comes first and must be drawn before the
    // missing file ends the drawing.
    write_page("animata.pag", {"p_animati([pulsanti_animati(\"C:\\\\Corsi\\\\tre.ani\",100,10,\"\",\"\"),"
                               "pulsanti_animati(\"C:\\\\Corsi\\\\manca.ani\",10,10,\"\",\"\")])"});
    // Set up before the load, because the missing file is reported while the page is being built.
    shell::SinkRecorder sink;
    const Window w = loaded("zureduv");
    EXPECT_EQ(platform::win_GetPixel(w, {120, 25}), kThree[0]);
    EXPECT_FALSE(sink.entries().empty());
    EXPECT_FALSE(pagedb::database_pagina().contains(Pattern::any("timervr1")));
}

TEST_F(AnimatedButtonsTest, FramesSurviveTheirFileFormat) {
    // Width and height differ, so a format that swapped them would not pass.
    const platform::Picture p = platform::pict_FromImage(QImage(7, 5, QImage::Format_RGB32));
    const platform::Picture back = media::frame_from_bin(media::frame_to_bin(p));
    EXPECT_EQ(platform::pict_Image(back).size(), QSize(7, 5));
    platform::pict_Destroy(p);
    platform::pict_Destroy(back);
    EXPECT_THROW(media::frame_from_bin("no picture"), pagedb::RunError);
}

}  // namespace
}  // namespace media_test
