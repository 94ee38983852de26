// Rich-text boxes of a page: the style word, the boxes made once per page with the bad ones left
// out, the page number in the window text, the background picture and the author hand-over.
#include <gtest/gtest.h>

#include <QImage>

#include "pagedb/databases.h"
#include "platform/richtext/ter.h"
#include "platform/richtext/ter_widget.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "tests/render/render_fixture.h"
#include "text_controls/rich_text_boxes.h"

using namespace render_test;
using text_controls::disegna_controllo_RTF;

class RichTextBoxes : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        shell::set_single(pagedb::database_stato(), shell::str_fact("prima_volta_per_rtf", "vero"));
        write_page("libro.rtf", {R"({\rtf1 uno\page due\page tre})"});
        w = page_window();
    }
    static pagedb::FileRtf box(const std::string& file, platform::Rct r, const std::string& h = "si",
                               const std::string& v = "no", const std::string& background = "") {
        return {file, background, h, v, {r.left, r.top, r.right, r.bottom}};
    }
    std::vector<Window> boxes() const {
        std::vector<Window> out;
        for (const Term& f : facts(pagedb::database_stato(), "finestra_bella_rtf")) out.push_back(shell::window_of(f.args()[0]));
        return out;
    }
    Window w;
};

TEST_F(RichTextBoxes, StyleWordFromTheScrollSwitches) {
    struct Case {
        const char* h;
        const char* v;
        std::optional<int> style;
    };
    for (const Case& c : {Case{"no", "no", 0x601}, Case{"si", "no", 0x605}, Case{"no", "si", 0x609},
                          Case{"si", "si", 0x60D}, Case{"Si", "no", std::nullopt}, Case{"no", "", std::nullopt}}) {
        SCOPED_TRACE(std::string(c.h) + "/" + c.v);
        EXPECT_EQ(text_controls::ricava_ter(c.h, c.v), c.style);
    }
}

// A box that cannot be made is left out and the others are made, and the pass ends the first-time
// switch, so a repaint makes no box twice.
TEST_F(RichTextBoxes, BadBoxesAreLeftOutAndARepaintMakesNoneAgain) {
    set_mode("zureduv");
    ASSERT_TRUE(disegna_controllo_RTF(w, {box("libro.rtf", {10, 20, 210, 120}), box("manca.rtf", {0, 0, 50, 50}),
                                          box("libro.rtf", {0, 0, 50, 50}, "forse"), box("LIBRO.RTF", {220, 20, 380, 120})}));
    const auto made = boxes();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(platform::win_GetOuterRect(made[1]).left, 12);
    EXPECT_EQ(platform::win_GetClientRect(made[1]).right, 196) << "2 pixels inside on each side";
    EXPECT_EQ(platform::ter_GetText(made[0]), "uno\ndue\ntre");
    EXPECT_EQ(first_string(pagedb::database_stato(), "prima_volta_per_rtf"), "falso");
    EXPECT_TRUE(platform::win_HookEnabled(w)) << "the reader's page lets link clicks through";
    EXPECT_TRUE(facts(pagedb::database_stato(), "struttura_unica").empty()) << "the reader registers nothing";
    EXPECT_FALSE(disegna_controllo_RTF(w, {box("libro.rtf", {10, 20, 210, 120})}));
    EXPECT_EQ(boxes().size(), 2u);
    EXPECT_TRUE(disegna_controllo_RTF(w, {})) << "an empty list only ends the switch";
}

TEST_F(RichTextBoxes, NewBoxesShowTheRecordedPage) {
    set_mode("zureduv");
    ASSERT_TRUE(disegna_controllo_RTF(w, {box("libro.rtf", {0, 0, 200, 100})}));
    EXPECT_EQ(platform::win_GetText(boxes()[0]), "0");
    EXPECT_EQ(platform::ter_CurrentPage(boxes()[0]), 0);
    pagedb::database_stato().add_front(Term::compound("pagina_ipertesto_te", {Term::integer(2)}));
    shell::set_single(pagedb::database_stato(), shell::str_fact("prima_volta_per_rtf", "vero"));
    ASSERT_TRUE(disegna_controllo_RTF(w, {box("libro.rtf", {0, 0, 200, 100})}));
    EXPECT_EQ(platform::win_GetText(boxes()[0]), "2");
    EXPECT_EQ(platform::ter_CurrentPage(boxes()[0]), 2);
}

TEST_F(RichTextBoxes, BackgroundPictureWhenItIsFound) {
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    make_folder("c/Corsi");
    ASSERT_TRUE(red.save(host("c/Corsi/carta.bmp")));
    set_mode("zureduv");
    ASSERT_TRUE(disegna_controllo_RTF(w, {box("libro.rtf", {0, 0, 200, 100}, "no", "no", "carta.bmp"),
                                          box("libro.rtf", {0, 100, 200, 200}, "no", "no", "manca.bmp")}));
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(platform::ter_widget(boxes()[1]).background.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_TRUE(platform::ter_widget(boxes()[0]).background.isNull());
}

// In author mode a box is an object of the page: registered, and its mouse goes to the page window
// as the left button's, at the same place on the page.
TEST_F(RichTextBoxes, AuthorBoxesAreRegisteredAndHandTheMouseOver) {
    set_mode("voduru");
    ASSERT_TRUE(disegna_controllo_RTF(w, {box("libro.rtf", {40, 30, 240, 130}, "si", "si", "carta.bmp")}));
    const Term entry = facts(pagedb::database_stato(), "struttura_unica").at(0);
    EXPECT_EQ(entry.args()[1].as_string(), "rtf");
    EXPECT_EQ(entry.args()[2].as_string(), "libro.rtf");
    EXPECT_EQ(entry.args()[3].as_string(), "carta.bmp");
    EXPECT_FALSE(platform::win_HookEnabled(w));
    const Window b = boxes().at(0);
    received.clear();
    EXPECT_TRUE(platform::win_RunSubClassHandler(b, platform::ev_mouse(platform::e_mousedown, {5, 6}, platform::mb_Right)));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].button, platform::mb_Left) << "a right press reaches the page as a left press";
    EXPECT_EQ(received[0].point, (platform::Pnt{47, 38}));
    EXPECT_EQ(first_string(pagedb::database_pagina(), "premuto_per_trascina"), "vero");
    shell::set_single(pagedb::database_pagina(), shell::str_fact("voduru_per_trascina", "no"));
    EXPECT_FALSE(platform::win_RunSubClassHandler(b, platform::ev_mouse(platform::e_mousemove, {5, 6}, 0)));
    EXPECT_FALSE(platform::win_RunSubClassHandler(b, platform::ev_key(platform::e_keydown, 'a')));
    set_mode("zureduv");
    EXPECT_FALSE(platform::win_RunSubClassHandler(b, platform::ev_mouse(platform::e_mousedown, {5, 6}, 0)));
    EXPECT_EQ(received.size(), 1u);
}

// The author's box whose document is missing has no window, but is registered under its stored
// name and its place is marked at every drawing of the page, so it can be found and mended.
TEST_F(RichTextBoxes, AnAuthorBoxWithoutItsDocumentIsRegisteredAndMarked) {
    set_mode("voduru");
    const auto marked = [this] {
        for (int x = 40; x < 240; ++x)
            if (platform::win_GetPixel(w, {x, 30}) == 0) return true;
        return false;
    };
    ASSERT_TRUE(disegna_controllo_RTF(w, {box("C:\\Altrove\\manca.rtf", {40, 30, 240, 130})}));
    EXPECT_TRUE(boxes().empty());
    const auto entries = facts(pagedb::database_stato(), "struttura_unica");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].args()[2].as_string(), "C:\\Altrove\\manca.rtf");
    EXPECT_TRUE(marked());
    platform::win_Clear(w, 0xFFFFFF);
    disegna_controllo_RTF(w, {box("C:\\Altrove\\manca.rtf", {40, 30, 240, 130})});
    EXPECT_TRUE(marked()) << "marked again by the next drawing";
}
