// Links inside rich-text boxes: what each link code does to its box, and a reader's click on a
// link phrase of a page's box running its code through the page window.
#include <gtest/gtest.h>


#include "pagedb/page_objects.h"
#include "pagedb/term_text.h"
#include "pagedb/tokens.h"
#include "platform/gui/window_registry.h"
#include "platform/richtext/ter.h"
#include "platform/richtext/ter_widget.h"
#include "reader/rich_text_links.h"
#include "shell/facts.h"
#include "tests/platform/control_input.h"
#include "tests/reader/reader_fixture.h"

namespace reader_test {
namespace {

using render_test::kBlue;
using render_test::kRed;

// Exercises link codes at three depths: handed straight to the code runner with a box, sent as the
// hypertext message to the message handler, and started by a real click or a page link. SetUp
// writes two pages and two rich-text files and opens the window w on the first page; box() then
// puts a loaded rich-text box inside w. The tests share the state database, so facts that steer
// the building of boxes are set before a page window opens.
class RichTextLinksTest : public ReaderFixture {
protected:
    // The base SetUp comes first because it assigns the whole table of reader cases. The files are
    // written before the window opens, since page_window_of builds the page before it returns.
    void SetUp() override {
        ReaderFixture::SetUp();
        reader::install_rich_text_links();
        page("pag1.pag", kRed);
        page("pag2.pag", kBlue);
        // Three \page breaks give four pages, numbered 0 to 3. Hidden text (\v) just before a link
        // phrase holds that phrase's code, so the first page shows "Vai avanti".
        write_page("libro.rtf", {R"({\rtf1 Vai {\v pagina successiva}{\linkphrase avanti}\page due {\v #C:\Corsi\pag2.pag}{\linkphrase fuori}\page tre\page quattro})"});
        write_page("capitolo2.rtf", {R"({\rtf1 Il secondo capitolo})"});
        w = page_window_of("C:\\Corsi\\pag1.pag", {}, 300, 200);
    }
    Window box() {
        const Window b = platform::TerCreateWindowAlt(10, 10, 200, 150, 1, w, 0x601);
        platform::ReadTerFile(b, "C:\\Corsi\\libro.rtf");
        // The window text carries the current page number, from which the next and previous codes
        // work; a freshly loaded box stands on page 0.
        platform::win_SetText(b, "0");
        return b;
    }
    static std::string state_text(const char* kind) { return fact_text(pagedb::database_stato(), kind); }
    Window w;
};

TEST_F(RichTextLinksTest, EachLinkCodeDoesItsCase) {
    const Window b = box();
    struct Case {
        const char* code;
        bool result;
        int page;          // the page the box shows afterwards
        const char* text;  // the box's window text afterwards
    };
    // The cases share one box, so their order matters: the page runs 0, 1, 2, stays 2, then 3, 2,
    // 0, 0, 0. Letter case is ignored but a trailing space is not, and going back from page 0
    // fails without moving.
    for (const Case& c : {Case{"pagina successiva", true, 1, "1"}, Case{"PAGINA Successiva", true, 2, "2"},
                          Case{"pagina successiva ", false, 2, "2"}, Case{"pagina successiva", true, 3, "3"},
                          Case{"pagina precedente", true, 2, "2"}, Case{"indice", true, 0, "0"},
                          Case{"pagina precedente", false, 0, "0"}, Case{"altro", false, 0, "0"}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(reader::scegli_azione_per_BUF(b, c.code), c.result);
        EXPECT_EQ(platform::ter_CurrentPage(b), c.page);
        EXPECT_EQ(platform::win_GetText(b), c.text);
    }
    EXPECT_EQ(state_text("pagina_ipertesto_te"), "pagina_ipertesto_te(0)") << "a repaint shows the same page";
    EXPECT_EQ(state_text("disattiva_pulsante_esercizio"), "disattiva_pulsante_esercizio(\"si\")");
    platform::win_SetText(b, "due");
    EXPECT_FALSE(reader::scegli_azione_per_BUF(b, "pagina successiva")) << "the window text is no page number";
}

TEST_F(RichTextLinksTest, FilesAreUsedInLowerCase) {
    const Window b = box();
    // The file was written as capitolo2.rtf; the mixed-case code must still load it.
    EXPECT_TRUE(reader::scegli_azione_per_BUF(b, "Capitolo2.RTF"));
    EXPECT_EQ(platform::ter_GetText(b), "Il secondo capitolo");
    EXPECT_TRUE(reader::scegli_azione_per_BUF(b, "Libro.rtf#pag1.pag")) << "a rich-text name comes before a page name";
    EXPECT_TRUE(reader::scegli_azione_per_BUF(b, "Suono.WAV"));
    EXPECT_EQ(media, (std::vector<std::string>{"sndPlaySoundA(suono.wav)"}));
    EXPECT_TRUE(reader::scegli_azione_per_BUF(b, "#C:\\Corsi\\Pag2.pag"));
    platform::flush_events();
    // Both sides are compared in folded case, so the test does not fix the letter case of the
    // title.
    EXPECT_EQ(pagedb::fold_case(title(w)), "c:\\corsi\\pag2.pag") << "the page link runs on the main page window";
}

// In reader mode a click on a phrase of a page's box runs its code; in author mode it does not.
TEST_F(RichTextLinksTest, AClickOnAPhraseOfAPagesBoxRunsItsCode) {
    const pagedb::FileRtf object{"libro.rtf", "", "no", "no", {10, 10, 210, 160}};
    page("libro.pag", kRed, {"file_rtf([" + pagedb::term_to_string(pagedb::to_term(object)) + "])"});
    // Set before the window opens, because page_window_of already builds the page and its boxes.
    shell::set_single(pagedb::database_stato(), shell::str_fact("prima_volta_per_rtf", "vero"));
    const Window reader_page = page_window_of("C:\\Corsi\\libro.pag", {}, 300, 200);
    const auto fact = pagedb::database_stato().first(Pattern::any("finestra_bella_rtf"));
    ASSERT_TRUE(fact);
    const Window b = shell::window_of(fact->args()[0]);
    // Counted from 0 in the visible "Vai avanti", position 5 is the "v" of "avanti", inside the
    // phrase.
    control_input::click_at_text(b, 5);
    platform::flush_events();
    EXPECT_EQ(platform::ter_CurrentPage(b), 1);
    EXPECT_EQ(platform::win_GetText(b), "1");
    (void)reader_page;
}

// A page link that keeps its window ('-', and '°' as table tabs use) replaces the old page's
// rich-text boxes by the new page's: one live box, showing the new page's text.
TEST_F(RichTextLinksTest, ALinkInTheSameWindowMakesTheNewPagesBoxesInsteadOfTheOld) {
    const auto box_line = [](const char* file) {
        return "file_rtf([" + pagedb::term_to_string(pagedb::to_term(pagedb::FileRtf{file, "", "no", "no", {10, 10, 210, 160}})) + "])";
    };
    page("libro.pag", kRed, {box_line("libro.rtf")});
    page("capitolo.pag", kBlue, {box_line("capitolo2.rtf")});
    for (const char* link : {"-", "\xB0"}) {
        SCOPED_TRACE(link);
        // Set anew in each round, so the second link starts from the same state whatever the first
        // one left.
        shell::set_single(pagedb::database_stato(), shell::str_fact("prima_volta_per_rtf", "vero"));
        const Window on = page_window_of("C:\\Corsi\\libro.pag", {}, 300, 200);
        ASSERT_TRUE(reader::azione_ipertestuale(on, std::string(link) + "C:\\Corsi\\capitolo.pag"));
        platform::flush_events();
        std::vector<std::string> shown;
        // Gathers the text of each live child, so an old box left behind would show up as a second
        // entry and fail the comparison.
        for (const Window child : platform::win_children(on))
            if (platform::win_Exists(child)) shown.push_back(platform::ter_GetText(child));
        EXPECT_EQ(shown, std::vector<std::string>{"Il secondo capitolo"});
        platform::win_Destroy(on);
    }
}

TEST_F(RichTextLinksTest, OnlyTheReadersLinkMessageIsTaken) {
    const Window b = box();
    // The message carries the box's id as its last argument, which tells the handler which box was
    // clicked.
    const platform::Event link = platform::ev_native(platform::kTerHypertextMessage, 0, std::int64_t(b.id));
    set_mode("voduru");
    EXPECT_FALSE(reader::messaggio_collegamento_rtf(w, link));
    set_mode("zureduv");
    EXPECT_FALSE(reader::messaggio_collegamento_rtf(w, platform::ev_native(2725, 0, std::int64_t(b.id))));
    // Page 0 starts with the plain word "Vai", so the caret is on no phrase; the message still
    // counts as taken, and the box stays on its page.
    platform::TerPosPage(b, 0);
    EXPECT_TRUE(reader::messaggio_collegamento_rtf(w, link)) << "no phrase at the caret: the code is empty";
    EXPECT_EQ(platform::ter_CurrentPage(b), 0);
}

}  // namespace
}  // namespace reader_test
