// The reader's simple texts: registered on every build of their page, so their links answer after
// any repaint, while their sounds play once per visit; a movement naming no file leaves the text to
// the quiet writer; an external movement the list does not hold paints at once.
#include <gtest/gtest.h>

#include <algorithm>

#include "pagedb/term_codec.h"
#include "pagedb/term_text.h"
#include "platform/gui/font.h"
#include "platform/gui/window.h"
#include "platform/gui/window_registry.h"
#include "shell/error_sink.h"
#include "tests/zureduv/zureduv_fixture.h"
#include "text_controls/movement_tables.h"
#include "zureduv/action_interpreter.h"

namespace zureduv_test {
namespace {

class ReaderTextsTest : public ZureduvFixture {
protected:
    static std::string text(const std::string& movement, const std::string& link, const std::string& shown,
                            platform::Rct r) {
        const platform::FontBytes font = platform::font_Create(platform::ff_Helvetica, platform::fs_Bold, 14);
        const pagedb::TestoSem t{movement, link, "255", shown, {r.left, r.top, r.right, r.bottom},
                                 "0x0000 0x0000 0 0 0 0 0", pagedb::Font{std::string(font.begin(), font.end())},
                                 int(kBlue)};
        std::string out;
        pagedb::write_term(out, pagedb::to_term(t));
        return out;
    }
    static std::size_t texts_registered(Window w) {
        const Pattern of_window{"struttura_unica", {shell::window_term(w), Term::string("testo semplice"), {}, {}, {}, {}, {}, {}}};
        return pagedb::database_stato().all(of_window).size();
    }
    std::size_t sounds() const {
        return std::size_t(std::count_if(media.begin(), media.end(),
                                         [](const std::string& m) { return m.rfind("sndPlaySoundA(", 0) == 0; }));
    }
};

TEST_F(ReaderTextsTest, ATextAnswersItsLinkAfterRepaintsAndSoundsOncePerVisit) {
    page("due.pag");
    page("testi.pag", 16777214,
         {"testo_semplice([" + text("statico;C:\\Corsi\\bip.wav", "#C:\\Corsi\\due.pag", "Vai", {20, 20, 120, 50}) + "])"});
    const Window w = main_window("testi.pag");
    for (int n = 0; n < 3; ++n) repaint(w);
    EXPECT_EQ(texts_registered(w), 1u);
    EXPECT_EQ(sounds(), 1u);
    EXPECT_TRUE(has_colour(w, {20, 20, 120, 50}, kBlue));

    click(w, {30, 30});
    EXPECT_EQ(title(w), "C:\\Corsi\\due.pag");
}

// Two page windows, each with a linked text: the main window and a moving page window opened from
// it. Following a link in one window forgets that window's objects only, so the other's text still
// answers, whichever window was used last.
TEST_F(ReaderTextsTest, ATextAnswersInItsWindowAfterAnotherWindowFollowedItsLink) {
    for (const char* page_name : {"due.pag", "tre.pag"}) page(page_name);
    page("testi.pag", 16777214, {"testo_semplice([" + text("statico", "#C:\\Corsi\\due.pag", "Vai", {20, 100, 120, 130}) + "])"});
    page("pop.pag", 16777214, {"testo_semplice([" + text("statico", "#C:\\Corsi\\tre.pag", "Su", {5, 5, 60, 30}) + "])"});
    const Window a = main_window("testi.pag");
    ASSERT_TRUE(zureduv::azione_ipertestuale(a, "&C:\\Corsi\\pop.pag 130 10 195 140"));
    platform::flush_events();
    const auto opened = platform::win_children(a);
    ASSERT_EQ(opened.size(), 1u);
    const Window b = opened[0];

    click(b, {10, 10});
    EXPECT_EQ(title(b), "C:\\Corsi\\tre.pag") << "the second window's text turned its page";
    click(a, {30, 110});
    EXPECT_EQ(title(a), "C:\\Corsi\\due.pag") << "the main window's text answers after the second window's link";
    EXPECT_EQ(title(b), "C:\\Corsi\\tre.pag");
}

TEST_F(ReaderTextsTest, AMovementNamingNoFileLeavesTheTextToTheQuietWriter) {
    page("testi.pag", 16777214,
         {"testo_semplice([" + text("sconosciuto", "", "Uno", {10, 10, 100, 40}) + "," +
          text("statico", "", "Due", {10, 60, 100, 90}) + "])"});
    shell::SinkRecorder trapped;
    const Window w = main_window("testi.pag");
    EXPECT_TRUE(has_colour(w, {10, 10, 100, 40}, kBlue));
    EXPECT_TRUE(has_colour(w, {10, 60, 100, 90}, kBlue));
    EXPECT_EQ(texts_registered(w), 2u);
    EXPECT_TRUE(trapped.entries().empty());  // no picture was looked for
}

TEST_F(ReaderTextsTest, AnExternalMovementTheListDoesNotHoldPaintsAtOnce) {
    using M = text_controls::MovimentoEsterno;
    EXPECT_EQ(text_controls::ricava_i_parametri("Dissolvenza;Laser"), (M{12005, 0, 1}));  // no list file
    make_file("c/Corsi/lista_movimento_testo.lst", "movimento_testo_esterno(\"Dissolvenza\",2012,30,8)\r\n");
    EXPECT_EQ(text_controls::ricava_i_parametri("Dissolvenza;Laser"), (M{2012, 30, 8}));
    EXPECT_EQ(text_controls::ricava_i_parametri("Manca"), (M{12005, 0, 1}));
}

}  // namespace
}  // namespace zureduv_test
