// The reader's sounds and videos built from its pages: the device of a file by its final
// extension, the labelled sound with its picture, the plain sound once per visit, the MIDI music
// at every build, the RealMedia sound told when no player is named, and two videos on one page
// each left to its own device when the other is uncovered.
#include <gtest/gtest.h>

#include <algorithm>

#include "media/sound_objects.h"
#include "media/video_windows.h"
#include "media/voice_stream.h"
#include "pagedb/tokens.h"
#include "platform/gui/picture.h"
#include "platform/gui/window.h"
#include "platform/gui/window_registry.h"
#include "platform/media/mci.h"
#include "reader/media_keywords.h"
#include "render/loading_steps.h"
#include "shell/facts.h"
#include "zureduv/action_interpreter.h"
#include "tests/zureduv/zureduv_fixture.h"
#include "zureduv/reader_sound.h"
#include "zureduv/reader_video.h"

namespace zureduv_test {
namespace {

class ReaderMediaTest : public ZureduvFixture {
protected:
    void SetUp() override {
        ZureduvFixture::SetUp();
        platform::media_UseClockDevices(true, 5000);
        platform::media_SetLog([this](const std::string& call, const std::string& arg) {
            log.push_back(call == "mciSendStringA" ? arg : call + " " + arg);
        });
    }
    void TearDown() override {
        platform::media_SetLog(nullptr);
        platform::mciSendStringA("close all");
        platform::media_UseClockDevices(false);
        ZureduvFixture::TearDown();
    }
    std::size_t sent(const std::string& line) const { return std::count(log.begin(), log.end(), line); }
    void rebuild(Window w) {
        platform::win_SendEvent(w, platform::ev_update(platform::win_GetClientRect(w)));
        platform::flush_events();
    }
    std::vector<std::string> log;
};

TEST_F(ReaderMediaTest, DevicesComeFromTheFinalExtensionInAnyCase) {
    const struct {
        const char* name;
        const char* sound;
        const char* video;
    } cases[] = {
        {"C:\\Corsi\\canto.WAV", "waveaudio", ""},      {"C:\\Corsi\\brano.rmi", "sequencer", ""},
        {"C:\\suoni.wav\\nota.mid", "sequencer", ""},   {"C:\\Corsi\\leggimi.wav.txt", "", ""},
        {"C:\\film.avi\\mare.MOV", "", "QTWvideo"},     {"C:\\Corsi\\clip.mpeg", "", "MPEGVideo"},
        {"\"c:\\corsi\\voce.aiff\"", "MPEGVideo", ""},  {"C:\\Corsi\\senza", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(media::drive_suono_per_estensione(c.name).value_or(""), c.sound);
        EXPECT_EQ(media::video_per_estensione(c.name).value_or(""), c.video);
    }
    EXPECT_EQ(media::estensione_finale("C:\\Corsi\\voce.RM"), ".rm");
    EXPECT_EQ(media::estensione_finale("C:\\Corsi\\brano.rmi"), ".rmi");
}

TEST_F(ReaderMediaTest, ALabelledSoundShowsItsPictureThenPlaysToItsEnd) {
    save(halves(20, 10, kBlue, kBlue), "campana.bmp");
    make_file("c/Corsi/din.wav");
    page("suono.pag", 16777214, {R"(suoni([suono("C:\\Corsi\\din.wav","C:\\Corsi\\campana.bmp",30,40)]))"});
    const Window w = main_window("suono.pag");
    EXPECT_EQ(platform::win_GetPixel(w, {35, 45}), kBlue) << "the label's picture at its point";
    EXPECT_EQ(sent("open \"c:\\corsi\\din.wav\" type waveaudio alias sound"), 1u);
    const auto wait = std::find(log.begin(), log.end(), "play sound wait");
    ASSERT_NE(wait, log.end());
    EXPECT_EQ(*std::next(wait), "close sound") << "the sound ends before the build goes on";
}

TEST_F(ReaderMediaTest, APlainSoundPlaysOncePerVisitAndTheMidiMusicAtEveryBuild) {
    make_file("c/Corsi/din.wav");
    make_file("c/Corsi/musica.mid");
    page("suono.pag", 16777214, {R"(midi("C:\\Corsi\\musica.mid",""))", R"(suoni([suono("C:\\Corsi\\din.wav","",0,0)]))"});
    const Window w = main_window("suono.pag");
    rebuild(w);
    EXPECT_EQ(sent("play bello"), 2u) << "each build starts the music again";
    EXPECT_EQ(sent("open \"c:\\corsi\\musica.mid\" type sequencer alias bello"), 2u);
    EXPECT_EQ(sent("play sound"), 1u) << "the plain sound plays on the first build of the visit only";
}

TEST_F(ReaderMediaTest, ARealMediaSoundIsToldWhenNoPlayerIsNamed) {
    make_file("c/Corsi/intervista.RM");
    make_file("c/Corsi/brano.rmi");
    page("rm.pag", 16777214, {R"(suoni([suono("C:\\Corsi\\intervista.RM","",0,0)]))"});
    modals->push(platform::answer_button(0));
    main_window("rm.pag");
    ASSERT_EQ(notes().size(), 1u);
    EXPECT_NE(notes()[0].find("RealMedia"), std::string::npos);
    EXPECT_EQ(sent("close sound"), 0u) << "nothing is played on the devices";
    page("rmi.pag", 16777214, {R"(suoni([suono("C:\\Corsi\\brano.rmi","",0,0)]))"});
    main_window("rmi.pag");
    EXPECT_EQ(notes().size(), 1u) << "a MIDI file is no RealMedia sound";
    EXPECT_EQ(sent("open \"c:\\corsi\\brano.rmi\" type sequencer alias sound"), 1u);
}

// A note that a page raises while it is built (here a sound that cannot be heard) comes once the
// page is built and painted: the presentation's first page shows behind it, and the presentation's
// timer already runs.
TEST_F(ReaderMediaTest, ANoteThePageRaisesComesOverThePageBuiltWithItsTimerRunning) {
    make_file("c/Corsi/annuncio.rm");
    page("voce_1.pag", kGreen);
    page("voce_2.pag", kYellow);
    page("presenta.pag", kBlue,
         {R"(suoni([suono("C:\\Corsi\\annuncio.rm","",0,0)]))",
          R"(stream_pagine(3000,"semplice","",["C:\\Corsi\\voce_1.pag","C:\\Corsi\\voce_2.pag"]))"});
    bool looked = false;
    modals->push([&](const platform::ModalRequest&) {
        looked = true;
        const auto w = zureduv::main_page_window();
        EXPECT_TRUE(w.has_value());
        if (!w) return platform::answer_button(0);
        EXPECT_EQ(title(*w), "C:\\Corsi\\voce_1.pag") << "the presentation's first page behind the note";
        EXPECT_FALSE(has_colour(*w, platform::win_GetClientRect(*w), kBlue));
        EXPECT_EQ(pixel(*w, 100, 75), kGreen);
        EXPECT_EQ(count(pagedb::database_pagina(), "timermov"), 1u) << "the presentation's timer runs";
        return platform::answer_button(0);
    });
    main_window("presenta.pag");
    EXPECT_TRUE(looked) << "no note";
    ASSERT_EQ(notes().size(), 1u);
    EXPECT_NE(notes()[0].find("RealMedia"), std::string::npos);
}

TEST_F(ReaderMediaTest, AVoiceStreamKeepsThePageAndLeavesItPainted) {
    make_file("c/Corsi/racconto.wav");
    page("voce_1.pag", kYellow);
    page("voce.pag", 16777214,
         {R"(stream_suoni("C:\\Corsi\\racconto.wav","20 20 120 100",[elenco(0,"C:\\Corsi\\voce_1.pag",0,0,"",""),)"
          R"(elenco(3000,"C:\\Corsi\\voce_1.pag",0,0,"","")]))"});
    shell::set_single(pagedb::database_stato(), shell::str_fact("purchè_first", "si"));  // a page was opened
    const Window w = main_window("voce.pag");
    EXPECT_EQ(sent("open \"c:\\corsi\\racconto.wav\" type waveaudio alias stream"), 1u);
    EXPECT_EQ(sent("pause stream"), 1u);
    EXPECT_FALSE(pagedb::database_pagina().contains(Pattern::any("prima_volta_del_suono")));
    const auto zone = platform::win_children(w);
    ASSERT_EQ(zone.size(), 1u) << "the zone window on the page of the first mark";
    EXPECT_EQ(platform::win_GetText(zone[0]), "C:\\Corsi\\voce_1.pag");
    const platform::Rct asked = platform::win_GetUpdateRect(w);
    EXPECT_TRUE(asked.right <= asked.left || asked.bottom <= asked.top) << "no repaint follows the opening";
}

// The sample's media page has MIDI music and a voice stream: the music leaves the stream its
// first build, so the zone shows the first voice page, and the sound's clock the second at 3 s.
TEST_F(ReaderMediaTest, AVoiceStreamOpensBesideMidiMusicAndFollowsItsSound) {
    make_file("c/Corsi/racconto.wav");
    make_file("c/Corsi/musica.mid");
    page("voce_1.pag", kYellow);
    page("voce_2.pag", kBlue);
    page("voce.pag", 16777214,
         {R"(midi("C:\\Corsi\\musica.mid",""))",
          R"(stream_suoni("C:\\Corsi\\racconto.wav","20 20 120 100",[elenco(0,"C:\\Corsi\\voce_1.pag",0,0,"",""),)"
          R"(elenco(3000,"C:\\Corsi\\voce_2.pag",0,0,"","")]))"});
    shell::set_single(pagedb::database_stato(), shell::str_fact("purchè_first", "si"));
    const Window w = main_window("voce.pag");
    const auto zone = platform::win_children(w);
    ASSERT_EQ(zone.size(), 1u) << "no zone window of the voice stream";
    EXPECT_EQ(platform::win_GetText(zone[0]), "C:\\Corsi\\voce_1.pag");
    EXPECT_TRUE(zureduv::azione_ipertestuale(w, "<inizia stream>"));
    platform::clock_Advance(2500);
    EXPECT_EQ(platform::win_GetText(zone[0]), "C:\\Corsi\\voce_1.pag");
    platform::clock_Advance(1000);
    EXPECT_EQ(platform::win_GetText(zone[0]), "C:\\Corsi\\voce_2.pag");
}

// A page that a timed presentation turns to is a new visit, as a link makes it: after the
// presentation's own page played its sound, the page with the voice stream opens it, and the
// stream steps.
TEST_F(ReaderMediaTest, APageThePresentationTurnsToOpensItsVoiceStream) {
    for (const char* file : {"c/Corsi/racconto.wav", "c/Corsi/campanello.wav"}) make_file(file);
    page("voce_1.pag", kYellow);
    page("voce_2.pag", kBlue);
    page("voce.pag", 16777214,
         {R"(stream_suoni("C:\\Corsi\\racconto.wav","20 20 120 100",[elenco(0,"C:\\Corsi\\voce_1.pag",0,0,"",""),)"
          R"(elenco(3000,"C:\\Corsi\\voce_2.pag",0,0,"","")]))"});
    page("presenta.pag", 16777214,
         {R"(suoni([suono("C:\\Corsi\\campanello.wav","",0,0)]))",
          R"(stream_pagine(1000,"semplice","C:\\Corsi\\campanello.wav",["C:\\Corsi\\voce_2.pag","C:\\Corsi\\voce.pag"]))"});
    shell::set_single(pagedb::database_stato(), shell::str_fact("purchè_first", "si"));
    shell::set_single(pagedb::database_pagina(), shell::str_fact("prima_volta_del_suono", "vero"));
    const Window w = main_window("presenta.pag");
    EXPECT_EQ(title(w), "C:\\Corsi\\voce_2.pag");
    platform::clock_Advance(1100);
    ASSERT_EQ(title(w), "C:\\Corsi\\voce.pag");
    const auto zone = platform::win_children(w);
    ASSERT_EQ(zone.size(), 1u) << "no zone window of the voice stream";
    EXPECT_EQ(platform::win_GetText(zone[0]), "C:\\Corsi\\voce_1.pag");
    EXPECT_TRUE(zureduv::azione_ipertestuale(w, "<inizia stream>"));
    platform::clock_Advance(3500);
    EXPECT_EQ(platform::win_GetText(zone[0]), "C:\\Corsi\\voce_2.pag");
}

// The items a voice stream shows as it plays: a picture at its point, clickable, shown again after
// a rebuild; a page in the zone window only when its name holds ".pag" as written, so "VOCE_2.PAG"
// is taken for a picture (and shows nothing), where the authoring program shows that page.
TEST_F(ReaderMediaTest, StreamItemsArePagesOnlyWhenTheirNameHoldsPagInLowerCase) {
    make_file("c/Corsi/racconto.wav");
    page("voce_1.pag", kYellow);
    page("voce_2.pag", kBlue);
    save(halves(30, 20, kGreen, kGreen), "foto.bmp");
    page("voce.pag", 16777214,
         {R"(stream_suoni("C:\\Corsi\\racconto.wav","20 20 120 100",[elenco(0,"C:\\Corsi\\voce_1.pag",0,0,"",""),)"
          R"(elenco(1000,"C:\\Corsi\\foto.bmp",150,100,"","<pag.successiva>"),)"
          R"(elenco(2000,"C:\\Corsi\\VOCE_2.PAG",0,0,"",""),elenco(3000,"C:\\Corsi\\voce_2.pag",0,0,"","")]))"});
    shell::set_single(pagedb::database_stato(), shell::str_fact("purchè_first", "si"));
    const Window w = main_window("voce.pag");
    const auto zone = platform::win_children(w);
    ASSERT_EQ(zone.size(), 1u);
    const auto zone_page = [&] { return platform::win_GetText(zone[0]); };
    EXPECT_TRUE(zureduv::azione_ipertestuale(w, "<inizia stream>"));
    platform::clock_Advance(1500);
    EXPECT_EQ(pixel(w, 155, 105), kGreen) << "the picture at its point";
    const auto zones = registry();
    EXPECT_NE(std::find(zones.begin(), zones.end(), "coordinate|<pag.successiva>|niente|C:\\Corsi\\voce.pag|150,100,180,120"),
              zones.end());
    platform::clock_Advance(1000);
    EXPECT_EQ(zone_page(), "C:\\Corsi\\voce_1.pag") << "VOCE_2.PAG is no page to the reader";
    platform::clock_Advance(1000);
    EXPECT_EQ(zone_page(), "C:\\Corsi\\voce_2.pag");

    platform::win_Clear(w, kRed);
    rebuild(w);
    EXPECT_EQ(pixel(w, 155, 105), kGreen) << "the picture shown again after a rebuild";

    shell::program().produci = nullptr;  // the authoring program's step
    EXPECT_TRUE(media::produci(w, "C:\\Corsi\\VOCE_2.PAG", 0, 0, "", ""));
    EXPECT_EQ(pagedb::fold_case(zone_page()), "c:\\corsi\\voce_2.pag");
}

// The 10 ms timer of a marked video died with its window; the next marked video stops it by its
// record without an error reaching the pupil, and follows its own marks.
TEST_F(ReaderMediaTest, TheMarkTimerOfAWindowThatIsGoneIsStoppedWithoutAnError) {
    page("video.pag", kYellow);
    const Window gone = platform::win_Create(platform::w_TopLevel, {0, 0, 50, 50}, "vecchia", 0, {}, {1}, {});
    reader::starttimermove(gone);
    platform::win_Destroy(gone);
    const Window w = main_window("video.pag");
    EXPECT_NO_THROW(reader::starttimermove(w));
    const auto record = pagedb::database_timermove().first(Pattern::any("timermove"));
    ASSERT_TRUE(record);
    EXPECT_EQ(shell::window_of(record->args()[0]), w);
    EXPECT_EQ(pagedb::database_timermove().all(Pattern::any("timermove")).size(), 1u);
    EXPECT_TRUE(notes().empty());
    EXPECT_TRUE(render::killtimermove(w));
}

// F4 opens another page in the window: the old page's video goes with its page, as with a link.
TEST_F(ReaderMediaTest, F4TakesTheOldPagesVideoAway) {
    make_file("c/Corsi/mare.avi");
    page("video.pag", 16777214, {R"(file_avi([file_avi1("automatico","C:\\Corsi\\mare.avi","",10,10,90,70)]))"});
    page("pag2.pag", kBlue);
    const Window w = main_window("video.pag");
    const auto videos = [] { return pagedb::database_pagina().all(Pattern::any("finestra_figlia_per_avi")); };
    ASSERT_EQ(videos().size(), 1u);
    const Window video = shell::window_of(videos()[0].args()[1]);
    modals->push(platform::answer_text("C:\\Corsi\\pag2.pag"));
    platform::win_SendEvent(w, platform::ev_key(platform::e_char, F(4)));
    platform::flush_events();
    EXPECT_EQ(platform::win_GetText(w), "C:\\Corsi\\pag2.pag");
    EXPECT_FALSE(platform::win_Exists(video)) << "the old page's video window stayed";
    EXPECT_TRUE(videos().empty());
    EXPECT_TRUE(platform::win_children(w).empty());
    EXPECT_EQ(pixel(w, 50, 40), kBlue);
}

// The voice stream's zone takes the focus when it opens, so F4 reaches it first: the pupil's F4
// opens the page in the page window holding the zone, which goes with its page (no window of the
// old page is addressed after the change), and back on the media page the stream opens again.
TEST_F(ReaderMediaTest, F4FromAVoiceStreamsZoneOpensThePageInItsPageWindow) {
    for (const char* file : {"c/Corsi/racconto.wav", "c/Corsi/musica.mid", "c/Corsi/mare.avi"}) make_file(file);
    page("voce_1.pag", kYellow);
    page("pag2.pag", kBlue);
    page("voce.pag", 16777214,
         {R"(midi("C:\\Corsi\\musica.mid",""))",
          R"(file_avi([file_avi1("automatico","C:\\Corsi\\mare.avi","",130,10,190,70)]))",
          R"(stream_suoni("C:\\Corsi\\racconto.wav","20 20 120 100",[elenco(0,"C:\\Corsi\\voce_1.pag",0,0,"","")]))"});
    shell::set_single(pagedb::database_stato(), shell::str_fact("purchè_first", "si"));
    const Window w = main_window("voce.pag");
    // F4 pressed in `to` and the page chosen, then half a second of the page's timers.
    const auto f4 = [&](Window to, const std::string& page) {
        modals->push(platform::answer_text("C:\\Corsi\\" + page));
        platform::deliver_from_screen(to, platform::ev_key(platform::e_char, F(4)));
        platform::flush_events();
        platform::clock_Advance(500);
        EXPECT_TRUE(errors.empty()) << "F4 to " << page << " reported an error";
        EXPECT_EQ(title(w), "C:\\Corsi\\" + page);
    };
    for (int round = 0; round < 2; ++round) {
        const auto zone = pagedb::database_pagina().first(Pattern::any("finestra_toolbar"));
        ASSERT_TRUE(zone) << "no zone window of the voice stream, round " << round;
        const Window z = shell::window_of(zone->args()[0]);
        f4(z, "pag2.pag");
        EXPECT_EQ(pixel(w, 60, 60), kBlue) << "the page window does not show the new page";
        EXPECT_FALSE(platform::win_Exists(z)) << "the zone stayed";
        EXPECT_TRUE(platform::win_children(w).empty()) << "a window of the media page stayed";
        EXPECT_FALSE(pagedb::database_pagina().contains(Pattern::any("finestra_toolbar")));
        f4(w, "voce.pag");
    }
}

TEST_F(ReaderMediaTest, UncoveringOneVideoLeavesTheOtherPlayingAtItsPosition) {
    make_file("c/Corsi/mare.avi");
    make_file("c/Corsi/monti.MPG");
    page("video.pag", 16777214,
         {R"(file_avi([file_avi1("automatico","C:\\Corsi\\mare.avi","",10,10,90,70),file_avi1("automatico","C:\\Corsi\\monti.MPG","",100,10,180,70)]))"});
    const Window w = main_window("video.pag");
    ASSERT_EQ(sent("open \"C:\\Corsi\\monti.MPG\" type MPEGVideo alias movie2"), 1u);
    platform::clock_Advance(1500);
    std::string before, after, mode;
    platform::mciSendStringA("status movie2 position", &before, 64);
    log.clear();
    std::vector<Window> videos;
    for (const Term& f : pagedb::database_pagina().all(Pattern::any("finestra_figlia_per_avi")))
        videos.push_back(shell::window_of(f.args()[1]));
    ASSERT_EQ(videos.size(), 2u);
    for (Window v : videos) platform::win_SendEvent(v, platform::ev_update(platform::win_GetClientRect(v)));
    rebuild(w);
    platform::clock_Advance(500);
    platform::mciSendStringA("status movie2 position", &after, 64);
    platform::mciSendStringA("status movie2 mode", &mode, 64);
    EXPECT_EQ(mode, "playing");
    EXPECT_EQ(std::stol(after), std::stol(before) + 500) << "it went on from where it was";
    for (const std::string& line : log) EXPECT_TRUE(line.rfind("status", 0) == 0) << line << " was sent";
}

TEST_F(ReaderMediaTest, ABadAnimationFrameIsSkippedAndReportedOnce) {
    page("pag.pag");
    const Window w = main_window("pag.pag");
    std::vector<int> reports;
    platform::set_error_report([&](int code, const std::string&) { reports.push_back(code); });
    pagedb::database_pagina().add_end(Term::compound(
        "animazione_ii", {shell::window_term(w), Term::integer(1), Term::string(""), Term::string(""), Term::binary("no")}));
    EXPECT_FALSE(zureduv::disegna_animazione_mia(w, 0, 0, 0, 1));
    EXPECT_FALSE(zureduv::disegna_animazione_mia(w, 0, 0, 0, 1));
    EXPECT_EQ(reports.size(), 1u);
    platform::set_error_report(nullptr);
}

}  // namespace
}  // namespace zureduv_test
