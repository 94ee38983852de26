// The start picture, the small page-window operations, the style words, the sound-file test and
// the restore under the selection frame.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/gui/clock.h"
#include "platform/gui/picture.h"
#include "render/scroll_image_window.h"
#include "render/splash_and_small_ops.h"
#include "render/style_tables.h"
#include "tests/render/render_fixture.h"

namespace render_test {
namespace {

using platform::Rct;

// One loop serves four lookup functions of the same signature. The rows pick numbers at the ends
// of the tables and in their gaps: stil_riempi has words for 3 and 6 but none for 4, 5 and 7.
TEST(StyleTables, NumbersGiveTheirWordsAndOthersNone) {
    using Table = std::optional<std::string_view> (*)(int);
    struct Case {
        Table table;
        int number;
        const char* word;  // nullptr: no word
    } cases[] = {
        {render::stil_sfondo, 0, "trasparente"}, {render::stil_sfondo, 4, "immag. trasl."},
        {render::stil_sfondo, 5, nullptr},       {render::stil_riempi, 3, "verticale"},
        {render::stil_riempi, 6, "quadretti"},   {render::stil_riempi, 4, nullptr},
        {render::stil_riempi, 5, nullptr},       {render::stil_riempi, 7, nullptr},
        {render::bordo_1, 2, "punti"},           {render::bordo_1, 3, nullptr},
        {render::inner_raised, 1, "inset"},      {render::inner_raised, 2, "raised"},
    };
    for (const Case& c : cases) {
        auto word = c.table(c.number);
        EXPECT_EQ(word.has_value(), c.word != nullptr) << c.number;
        // Both sides are tested because a mismatch has only been reported, not stopped, and an
        // empty optional or a null word must not be read.
        if (word && c.word) {
            EXPECT_EQ(*word, c.word);
        }
    }
    // One number below and one above the range, for each table.
    for (Table t : {render::stil_sfondo, render::stil_riempi, render::bordo_1, render::inner_raised})
        for (int n : {-1, 9}) EXPECT_FALSE(t(n)) << n;
}

// The name is compared without regard to capitals, and a mark in the middle is enough, as in
// "musica.wav.txt". The dot belongs to the mark, so plain "wav" is refused, as is the cut-off
// "brano.mi".
TEST(SoundFileTest, AnyMarkAnywhereInSmallLetters) {
    for (const char* name : {"BRANO.MID", "brano.aifc", "musica.wav.txt", "x.audio", "a.RMI"})
        EXPECT_TRUE(render::solo_se_suono(name)) << name;
    for (const char* name : {"brano.mp3", "wav", "", "brano.mi"}) EXPECT_FALSE(render::solo_se_suono(name)) << name;
}

TEST(Splash, CentredOnTheScreen) {
    // The picture is 218 by 154: (1024 - 218) / 2 = 403 and (768 - 154) / 2 = 307. One pixel more
    // each way gives 807 / 2 and 615 / 2, which truncate to the same corner.
    EXPECT_EQ(render::rettangolo_dello_splash({0, 0, 1024, 768}), (Rct{403, 307, 621, 461}));
    EXPECT_EQ(render::rettangolo_dello_splash({0, 0, 1025, 769}), (Rct{403, 307, 621, 461}));
}

class SmallOpsTest : public RenderFixture {};

// The call succeeds with or without the picture, so the clock is the only sign of which way it
// went.
TEST_F(SmallOpsTest, SplashWaitsOnlyWhenThePictureExists) {
    const auto before = platform::clock_Now();
    EXPECT_TRUE(render::disegna_start());
    EXPECT_EQ(platform::clock_Now(), before) << "no start picture: no delay";
    QImage start(218, 154, QImage::Format_RGB32);
    start.fill(Qt::red);
    // Has to be on disk before the second call, which looks for the file again.
    ASSERT_TRUE(start.save(host("c/Corsi/start.bmp"), "BMP"));
    EXPECT_TRUE(render::disegna_start());
    EXPECT_EQ(platform::clock_Now(), before + 300);
}

TEST_F(SmallOpsTest, AttivaImgScrollEnablesEveryLiveSubWindow) {
    const Window page = page_window();
    // Makes a disabled child window and records it with its rectangle, as the function under test
    // expects to find it.
    auto sub = [&](int left) {
        const Window w = platform::win_Create(platform::w_Child, {left, 0, left + 20, 20}, "", 0, page, {1}, {});
        platform::win_SetState(w, {platform::wsf_Disabled});
        pagedb::database_pagina().add_front(
            Term::compound("finestra_figlia_img", {shell::window_term(w), render::rct_term({left, 0, left + 20, 20})}));
        return w;
    };
    const Window first = sub(0);
    const Window stale = sub(30);
    const Window last = sub(60);
    // Its fact stays in the database. Facts are added at the front, so the dead window comes
    // between the two live ones, and a loop that stopped at it would leave one of them disabled.
    platform::win_Destroy(stale);
    render::attiva_img_scroll();
    EXPECT_TRUE(platform::win_IsEnabled(first));
    EXPECT_TRUE(platform::win_IsEnabled(last));
    pagedb::database_pagina().remove_all("finestra_figlia_img");
    render::attiva_img_scroll();  // none recorded: nothing happens
}

// The picture goes back with its corner at (100 - 10, 100 - 13) = (90, 87), so window point (212,
// 162) shows picture point (122, 75).
TEST_F(SmallOpsTest, AltroAncoraPutsTheSavedAreaBackOnce) {
    const Window w = page_window();
    platform::win_Clear(w, 0);
    const platform::Picture saved = picture(150, 100);
    pagedb::database_stato().add_front(Term::compound("pittura_per_individuazione", {shell::picture_term(saved)}));
    render::altro_ancora(w, {100, 100, 200, 150});
    EXPECT_EQ(platform::win_GetPixel(w, {90, 87}), colour_at(0, 0));
    EXPECT_EQ(platform::win_GetPixel(w, {212, 162}), colour_at(122, 75));
    // The 150 by 100 picture would reach x = 240 and y = 187, so only the clip keeps these two
    // points black.
    EXPECT_EQ(platform::win_GetPixel(w, {213, 162}), 0u) << "clipped at R + 13";
    EXPECT_EQ(platform::win_GetPixel(w, {212, 163}), 0u) << "clipped at B + 13";
    // The fact is used up, its picture destroyed and the clip widened to the client area again, so
    // later drawing is not cut off.
    EXPECT_FALSE(pagedb::database_stato().contains(Pattern::any("pittura_per_individuazione")));
    EXPECT_FALSE(platform::pict_Exists(saved));
    EXPECT_EQ(platform::win_GetClip(w), platform::win_GetClientRect(w));
    platform::win_Clear(w, 0);
    // With the fact gone there is nothing to restore, and the window cleared just before stays
    // black.
    render::altro_ancora(w, {100, 100, 200, 150});
    EXPECT_EQ(platform::win_GetPixel(w, {90, 87}), 0u);
}

}  // namespace
}  // namespace render_test
