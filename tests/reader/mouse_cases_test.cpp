// The reader's mouse cases through the page window's handler: texts, buttons, image-map areas,
// colour-keyed areas, the panorama press and the media zone.
#include "reader/mouse_cases.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/gui/draw.h"
#include "platform/gui/event.h"
#include "platform/gui/picture.h"
#include "render/button_actions.h"
#include "render/registry.h"
#include "tests/reader/reader_fixture.h"

namespace reader_test {
namespace {

using platform::Pnt;
using render_test::kBlue;
using render_test::kRed;

// Sends presses, releases and moves to a page window and reads the outcome from its title, its
// pixels, the state facts and the list ran, which a replaced sound_file case fills in place of
// playing. The page pag1 is red and pag2 blue, so a followed link shows in the title and on the
// screen. Objects are registered by add() under the title the window has at that moment, so this
// must happen while their page is shown. Image-map tests need the press and the release, because
// each does its own part of a click.
constexpr const char* kPag2 = "C:\\Corsi\\pag2.pag";

class MouseCasesTest : public ReaderFixture {
protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        page("pag1.pag", kRed);
        page("pag2.pag", kBlue);
        w = page_window_of(kPag1);
        reader::reader_cases().sound_file = [this](Window, const std::string& s) {
            ran.push_back(s);
            return true;
        };
    }

    // The strings s1 and s2 mean different things by kind: a text keeps its link in strings, an
    // image-map area in s1, and a colour-keyed area has its colour in s1 and its action in s2.
    void add(const std::string& kind, const std::string& s1, const std::string& s2, const platform::Rct& r,
             std::vector<std::string> strings = {}) {
        render::registra({w, kind, s1, s2, title(w), r, std::move(strings)});
    }
    void press(Pnt p, int button = platform::mb_Left) { platform::win_SendEvent(w, platform::ev_mouse(platform::e_mousedown, p, button)); }
    void release(Pnt p, int button = platform::mb_Left) { platform::win_SendEvent(w, platform::ev_mouse(platform::e_mouseup, p, button)); }
    void move(Pnt p) { platform::win_SendEvent(w, platform::ev_mouse(platform::e_mousemove, p, 0)); }
    // Entries come in stored order, so a test can compare the order in which the pages were left.
    std::vector<std::string> history() const {
        std::vector<std::string> out;
        for (const Term& f : pagedb::database_stato().all(Pattern::any("ultimo_link_visitato")))
            out.push_back(f.args()[0].as_string());
        return out;
    }

    Window w;
    std::vector<std::string> ran;  // sound-file actions run
};

TEST_F(MouseCasesTest, ALeftPressOnATextRunsItsLinkEdgesIncluded) {
    add("testo semplice", "Avanti", "255", {20, 20, 80, 40}, {"statico", "#C:\\Corsi\\pag2.pag", "0"});
    add("testo semplice", "Muto", "255", {100, 20, 140, 40}, {"statico", "a.wav"});  // not three strings
    // This is the very corner of the second text, so the press does hit it, and nothing runs
    // because its strings are too few.
    press({100, 20});
    press({60, 30}, platform::mb_Right);
    EXPECT_EQ(title(w), kPag1);
    EXPECT_TRUE(ran.empty());
    // The bottom right corner of the first text counts as inside.
    press({80, 40});
    EXPECT_EQ(title(w), kPag2);
    EXPECT_EQ(pixel(w, 5, 5), kBlue);
    // A link followed from a text leaves no entry, unlike one followed from a button.
    EXPECT_TRUE(history().empty());
}

TEST_F(MouseCasesTest, ButtonPressesRecordThePagesLeftInOrderWithTheirWholePaths) {
    // Each page has a button whose down link goes to the next page.
    const auto button = [](const std::string& link) {
        std::string b = "pulsante(\"C:\\\\Corsi\\\\p.bmp\",150,100,179,129,0,0,0,0,\"niente\",\"" + link + "\"";
        // Eighteen more arguments follow the down link: "niente" at i = 3, 8 and 13, and an empty
        // string elsewhere.
        for (int i = 0; i < 18; ++i) b += i % 5 == 3 ? ",\"niente\"" : ",\"\"";
        return b + ")";
    };
    QImage picture(30, 30, QImage::Format_RGB32);
    picture.fill(Qt::green);
    save(picture, "p.bmp");
    page("pag1.pag", kRed, {"pulsanti([" + button("#C:\\\\Corsi\\\\pag2.pag") + "])"});
    page("pag2.pag", kBlue, {"pulsanti([" + button("<pag.successiva>") + "])"});
    page("pag3.pag", kRed);
    // The window was opened on the earlier pag1. With this fact gone, the update that follows
    // builds the page from the file just rewritten, and only then is there a button to press.
    pagedb::database_stato().remove_all("struttura_unica");
    platform::win_SendEvent(w, platform::ev_update(platform::win_GetClientRect(w)));
    // The button covers x 150 to 179 and y 100 to 129, edges included: this press and the next use
    // two opposite corners.
    press({150, 129});
    EXPECT_EQ(title(w), kPag2);
    press({179, 100});
    // The next page's name is worked out from pag2, 2 + 1 = 3, and comes out in lower case, while
    // the history keeps the spelling of the titles left.
    EXPECT_EQ(title(w), "c:\\corsi\\pag3.pag");
    EXPECT_EQ(history(), (std::vector<std::string>{kPag1, kPag2}));
}

TEST_F(MouseCasesTest, AnImageMapActionRunsOncePerClick) {
    add("coordinate", "area.wav", "", {20, 20, 60, 60});
    press({30, 30});
    release({30, 30});
    EXPECT_EQ(ran, (std::vector<std::string>{"area.wav"}));
    EXPECT_TRUE(history().empty());  // the pointer had not entered the area

    // After the pointer entered it, the press puts its look back and records the link.
    platform::win_Clear(w, kBlue);
    // The area's edges are inclusive, so 20 to 60 is 41 pixels and the picture reaches to 61. It
    // is taken while the window is blue and put back over red, which makes the restored part
    // visible.
    const platform::Picture before = platform::pict_GetFromWin(w, {20, 20, 61, 61});
    pagedb::database_stato().add_front(Term::compound("pittura_per_update", {shell::picture_term(before)}));
    platform::win_Clear(w, kRed);
    press({60, 60});
    release({60, 60});
    EXPECT_EQ(ran, (std::vector<std::string>{"area.wav", "area.wav"}));
    EXPECT_EQ(pixel(w, 25, 25), kBlue);
    EXPECT_EQ(pixel(w, 10, 10), kRed);
    // The saved picture is used up by the press, so it cannot be put back twice.
    EXPECT_FALSE(platform::pict_Exists(before));
    EXPECT_EQ(history(), (std::vector<std::string>{}));  // ".wav" is no page link
}

TEST_F(MouseCasesTest, AnImageMapPageLinkIsRecordedAtThePressAndFollowedAtTheRelease) {
    add("coordinate", "#C:\\Corsi\\pag2.pag", "", {20, 20, 60, 60});
    const platform::Picture before = platform::pict_GetFromWin(w, {20, 20, 61, 61});
    pagedb::database_stato().add_front(Term::compound("pittura_per_update", {shell::picture_term(before)}));
    // The press only writes the history entry and leaves the page as it is; the release follows
    // the link.
    press({40, 40});
    EXPECT_EQ(title(w), kPag1);
    release({40, 40});
    EXPECT_EQ(title(w), kPag2);
    EXPECT_EQ(history(), (std::vector<std::string>{kPag1}));
}

TEST_F(MouseCasesTest, AColourKeyedAreaAnswersWhereverItsColourIsShown) {
    // 16777200 and 16777215 are both "1.67772e+07" with six digits; as colours they differ.
    add("coordinate colore", "colore 16777215", "bianco\xA7" "bianco.wav", {0, 0, 10, 10});
    add("coordinate colore", "colore 16777200", "quasi\xA7" "quasi.wav", {0, 0, 10, 10});
    // Brush and pen share the colour, so the outline of the rectangle is keyed like its inside.
    platform::win_SetBrush(w, platform::Brush{platform::pat_Solid, 16777200});
    platform::win_SetPen(w, platform::Pen{1, platform::ps_Solid, 16777200});
    platform::draw_Rect(w, {100, 100, 150, 150});
    release({120, 120}, platform::mb_Right);
    EXPECT_EQ(ran, (std::vector<std::string>{"quasi.wav"}));
    EXPECT_EQ(platform::cursor_Get(w), render::kCursoreMano);
    // The point lies inside the rectangle both entries were registered with, yet nothing runs: the
    // colour under the pointer decides, not the place.
    release({5, 5});  // red: no area
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(MouseCasesTest, TheFirstPanoramaPressRecordsItsPoint) {
    pagedb::database_pagina().add_front(Term::compound(
        "immagine_panorama", {shell::window_term(w), pagedb::to_term(pagedb::Rct{0, 0, 10, 10}), Term::handle(0)}));
    // The point lies outside the rectangle stored in immagine_panorama and is recorded all the
    // same.
    press({12, 34});
    EXPECT_EQ(fact_text(pagedb::database_stato(), "premuto_per_panorama"), R"(premuto_per_panorama("vero",12,34))");
    // A second press leaves the first point standing.
    press({50, 60});
    EXPECT_EQ(fact_text(pagedb::database_stato(), "premuto_per_panorama"), R"(premuto_per_panorama("vero",12,34))");
}

TEST_F(MouseCasesTest, LeavingAPlayingMediaZoneStopsItOnce) {
    set_flag("prima_volta_per_fermarlo", "vero");
    pagedb::database_stato().add_front(
        Term::compound("per_fermarlo", {Term::string("movie1"), pagedb::to_term(pagedb::Rct{10, 10, 50, 50})}));
    // The zone includes its right and bottom edges, so (50, 50) is still inside and (51, 50) is
    // the first point outside.
    move({50, 50});
    EXPECT_TRUE(media.empty());
    move({51, 50});
    // Leaving has set the flag to "falso", so further moves outside send nothing more.
    move({90, 90});
    EXPECT_EQ(media, (std::vector<std::string>{"mciSendStringA(stop movie1 )", "mciSendStringA(seek movie1 to start)"}));
    EXPECT_EQ(flag("prima_volta_per_fermarlo"), "falso");
}

TEST_F(MouseCasesTest, AuthorModeLeavesTheObjectsToTheEditor) {
    add("testo semplice", "Avanti", "255", {20, 20, 80, 40}, {"statico", "#C:\\Corsi\\pag2.pag", "0"});
    add("coordinate", "area.wav", "", {20, 20, 60, 60});
    set_mode("voduru");
    // The point lies in both objects, so outside author mode this click would have something to
    // run.
    press({30, 30});
    release({30, 30});
    EXPECT_EQ(title(w), kPag1);
    EXPECT_TRUE(ran.empty());
}

}  // namespace
}  // namespace reader_test
