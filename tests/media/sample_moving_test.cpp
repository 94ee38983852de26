// The sample course's moving pages in reader mode, on the virtual clock: the page of animated
// buttons, a moving picture and a video with marks, and the panorama page with its hot area.
#include <gtest/gtest.h>

#include <QDir>

#include "media/presentation_engine.h"
#include "platform/gui/clock.h"
#include "platform/gui/draw.h"
#include "render/install.h"
#include "render/registry.h"
#include "shell/file_location.h"
#include "shell/page_loading.h"
#include "tests/media/media_fixture.h"
#include "text_controls/install.h"

namespace media_test {
namespace {

// Opens pages of the sample course in a 640 by 480 window and checks what their moving parts have
// done as the clock goes on. SetUp puts the course, its buttons and the clip art into the
// fixture's course folder before it installs rendering, text controls and media, and loaded() then
// builds one page by name. The tests read the result from the window's pixels and from the facts
// the page left in the page, state and video databases.
class SampleMovingTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        copy_folder(PELAGRIN_SOURCE_DIR "/sample", "c/Corsi");
        copy_folder(PELAGRIN_SOURCE_DIR "/program/pulsanti", "c/Corsi/pulsanti");
        copy_folder(PELAGRIN_SOURCE_DIR "/program/clipart", "c/Corsi");
        render::install();
        text_controls::install();
        media::install();
        shell::set_single(pagedb::database_stato(), shell::str_fact("purchè_first", "si"));
    }
    void copy_folder(const QString& from, const QString& to) {
        make_folder(to);
        // QFile::copy does not overwrite and returns false when the target exists. The clip art
        // goes into the same folder as the course, so a name already there is passed over and the
        // course's own file stays. Subfolders are not followed, which is why "pulsanti" has a call
        // of its own.
        for (const QString& name : QDir(from).entryList(QDir::Files))
            if (!QFile::exists(host(to + "/" + name))) {
                ASSERT_TRUE(QFile::copy(from + "/" + name, host(to + "/" + name)));
            }
    }
    Window loaded(const std::string& name) {
        const std::string file = "C:\\Corsi\\" + name;
        shell::camb_dir(file);
        const Window w = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 640, 480}, file, 0, {}, {1},
                                                   shell::win_finestra_principale_eh()));
        shell::carica_la_pagina(w, file);
        return w;
    }
    // The reader entries of animated buttons: picture buttons whose picture is a frame file.
    static std::size_t animated_entries(Window w) {
        std::size_t n = 0;
        // Only the window and the word "pulsanti" are fixed; the six empty terms leave the other
        // arguments open. The third argument is the picture's name, and the comparison adds 1 for
        // a frame file and 0 for another.
        for (const Term& f : pagedb::database_stato().all(
                 Pattern{"struttura_unica", {shell::window_term(w), Term::string("pulsanti"), {}, {}, {}, {}, {}, {}}}))
            n += f.args()[2].as_string().ends_with(".ani");
        return n;
    }
};

TEST_F(SampleMovingTest, TheMovingPageAnimatesItsButtonsMovesItsPictureAndFollowsItsVideo) {
    shell::set_single(pagedb::database_stato(), shell::str_fact("evita_update_bmp", "no"));
    // Taken before the page is loaded, because the wait of at least 300 happens inside the loading
    // itself.
    const std::int64_t start = platform::clock_Now();
    const Window w = loaded("movimento.pag");
    EXPECT_GE(platform::clock_Now() - start, 300) << "the sun moves into place";
    const platform::Colour frame_1 = platform::win_GetPixel(w, {290, 90});
    platform::clock_Advance(200);
    EXPECT_NE(platform::win_GetPixel(w, {290, 90}), frame_1) << "the star turns";
    EXPECT_EQ(animated_entries(w), 2u);
    auto video = pagedb::database_pagina().first(Pattern::any("finestra_figlia_per_avi"));
    ASSERT_TRUE(video);
    // The video's fact holds its window as second argument, and the press goes to that window, not
    // to the page.
    platform::win_SendEvent(shell::window_of(video->args()[1]), platform::ev_mouse(platform::e_mousedown, {5, 5}, 0));
    EXPECT_EQ(count(pagedb::database_video(), "video_2"), 2u);
    EXPECT_TRUE(media::is_pending(w, "stream_di_testi_su_video"));
    platform::clock_Advance(2100);
    EXPECT_EQ(count(pagedb::database_pagina(), "simil_produci"), 2u) << "both marks shown once";
    EXPECT_FALSE(media::is_pending(w, "stream_di_testi_su_video"));
}

TEST_F(SampleMovingTest, ThePanoramaPageShowsItsCentreWithItsHotArea) {
    loaded("panorama.pag");
    auto view = pagedb::database_pagina().first(Pattern::any("immagine_panorama"));
    ASSERT_TRUE(view);
    // The view is 960 - 320 = 640 wide, the full width of the window that loaded() makes.
    EXPECT_EQ(render::rct_of(view->args()[1]), (platform::Rct{320, 0, 960, 460}));
    EXPECT_EQ(count(pagedb::database_pagina(), "coordinate_virtuali"), 1u);
}

}  // namespace
}  // namespace media_test
