// The sample course's media page in reader mode, through the real players: its sound and MIDI
// music play, its voice stream waits paused on its first page, and its video draws in its window.
#include <gtest/gtest.h>

#include <QDir>
#include <random>

#include "platform/gui/clock.h"
#include "platform/gui/draw.h"
#include "render/install.h"
#include "shell/page_loading.h"
#include "tests/media/media_fixture.h"

namespace media_test {
namespace {

class SampleMediaTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        copy_folder(PELAGRIN_SOURCE_DIR "/sample", "c/Corsi");
        copy_folder(PELAGRIN_SOURCE_DIR "/program/pulsanti", "c/Corsi/pulsanti");
        render::install();
        media::install();
        platform::media_UseClockDevices(false);
        platform::clock_UseVirtual(false);
        shell::set_single(pagedb::database_stato(), shell::str_fact("purchè_first", "si"));
    }
    void TearDown() override {
        MediaFixture::TearDown();
        platform::clock_UseVirtual(true);
    }
    void copy_folder(const QString& from, const QString& to) {
        make_folder(to);
        for (const QString& name : QDir(from).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(from + "/" + name, host(to + "/" + name)));
    }
    static std::string status(const std::string& alias, const std::string& item) {
        std::string reply;
        platform::mciSendStringA("status " + alias + " " + item, &reply, 200);
        return reply;
    }
    // A short video is playing, or, on a machine so busy that the page took longer than the
    // video to come up, has played to its end.
    static bool played_or_playing(const std::string& alias) {
        const std::string mode = status(alias, "mode");
        if (mode == "playing") return true;
        const std::string position = status(alias, "position"), length = status(alias, "length");
        return mode == "stopped" && !length.empty() && std::stoi(length) > 0 && position == length;
    }
};

TEST_F(SampleMediaTest, TheMediaPagePlaysItsSoundsAndVideo) {
    const std::string file = "C:\\Corsi\\multimedia.pag";
    const Window w = page_window(file);
    shell::carica_la_pagina(w, file);
    EXPECT_EQ(status("stream", "mode"), "paused");
    EXPECT_NEAR(std::stoi(status("stream", "length")), 6000, 10);
    auto zone = pagedb::database_pagina().first(Pattern::any("finestra_toolbar"));
    ASSERT_TRUE(zone);
    EXPECT_EQ(shell::bare_name(platform::win_GetText(shell::window_of(zone->args()[0]))), "voce_1.pag");
    // The stream's opening closed everything before it and took the buttons off the page; the
    // rebuild that it asks for (not cancelled by the opening of the video) plays the music again
    // and brings the buttons back, and leaves the video, opened once, playing.
    platform::flush_events();
    EXPECT_EQ(status("bello", "mode"), "playing");
    EXPECT_TRUE(played_or_playing("movie1")) << status("movie1", "mode");
    EXPECT_EQ(pagedb::database_pagina().count("finestra_figlia_per_avi"), 1u);
    Pattern buttons{"struttura_unica", {{}, pagedb::Term::string("pulsanti")}};
    buttons.args.resize(8);
    EXPECT_TRUE(pagedb::database_stato().contains(buttons)) << "the stream's button is not on the page";
    auto video = pagedb::database_pagina().first(Pattern::any("finestra_figlia_per_avi"));
    ASSERT_TRUE(video);
    platform::vpi_Sleep(500);
    const Window picture = shell::window_of(video->args()[1]);
    EXPECT_NE(platform::win_GetPixel(picture, {5, 5}), 16777215u) << "the video draws its pictures";
    EXPECT_GT(std::stoi(status("movie1", "position")), 0);
}

// The sample's video, "filmato.avi", shown by "movimento.pag" (standing on its first picture) and
// by "multimedia.pag" (playing at once). A video file found nowhere is not told; a file of random
// bytes is told once, naming the file, on the first of the two pages and never on the second. Each
// page is built whole, its video window empty, and goes on: the media page's voice stream waits on
// its first page.
TEST_F(SampleMediaTest, AVideoThatCannotBePlayedIsToldOnceAndThePagesGoOn) {
    const QString video = host("c/Corsi/filmato.avi");
    struct Case {
        const char* file;
        std::size_t notes;
    };
    for (const Case c : {Case{"missing", 0}, Case{"random bytes", 1}}) {
        SCOPED_TRACE(c.file);
        QFile::remove(video);
        if (c.notes) {
            std::mt19937 bytes(89);
            QByteArray noise(64 * 1024, '\0');
            for (char& b : noise) b = char(bytes());
            QFile file(video);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(noise);
        }
        if (c.notes) modals->push(platform::answer_button(0));
        for (const std::string page : {"C:\\Corsi\\movimento.pag", "C:\\Corsi\\multimedia.pag"}) {
            SCOPED_TRACE(page);
            const std::size_t windows = pagedb::database_pagina().count("finestra_figlia_per_avi");
            const Window w = page_window(page);
            shell::carica_la_pagina(w, page);
            platform::flush_events();
            EXPECT_EQ(pagedb::database_pagina().count("finestra_figlia_per_avi"), windows + 1) << "no video window";
            EXPECT_EQ(platform::mciSendStringA("status movie1 mode"), platform::MCIERR_INVALID_DEVICE_ID);
            if (page.ends_with("multimedia.pag")) {
                EXPECT_EQ(status("stream", "mode"), "paused");
            }
            platform::mciSendStringA("close all");  // the page is left
            platform::win_Destroy(w);
        }
        ASSERT_EQ(modals->log().size(), c.notes);
        if (c.notes) {
            EXPECT_EQ(modals->log()[0].text.rfind("Il video non si pu\xF2 mostrare: il file ", 0), 0u) << modals->log()[0].text;
            EXPECT_NE(modals->log()[0].text.find("filmato.avi"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace media_test
