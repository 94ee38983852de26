// The action interpreter over page windows: what each action text does to the window, its page
// and the fact stores, including the texts that do nothing.
#include "reader/action_interpreter.h"

#include <gtest/gtest.h>

#include "platform/gui/timer.h"
#include "reader/page_links.h"
#include "tests/reader/reader_fixture.h"

namespace reader_test {
namespace {

using render_test::kBlue;
using render_test::kGreen;
using render_test::kRed;

// The text form of the fact that score() stores; the real 15.0 is written as 15.
const std::string kScore = R"(accumulatore("nome",2,15))";

// Gives each test two pages that differ in background, red pag1 and blue pag2, so that one pixel
// shows which page a window holds.
class ActionTableTest : public ReaderFixture {
protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        page("pag1.pag", kRed);
        page("pag2.pag", kBlue);
        make_folder("c/Corsi/cache");
        // The cached page has the same name as the blue pag2 but a green background (65280 is
        // 0x00FF00), so the colour shows which of the two files was opened.
        write_page("cache/pag2.pag", {"sfondo([colore(65280,0,0,200,150)],[])"});
    }
    // Stores a score unlike the fresh accumulatore("",0,0), so a reset can be told from a state
    // left alone.
    void score() {
        shell::set_single(pagedb::database_stato(),
                          Term::compound("accumulatore", {Term::string("nome"), Term::integer(2), Term::real(15.0)}));
    }
};

TEST_F(ActionTableTest, EachActionTextLeadsToItsPageAndState) {
    struct Case {
        std::string action;
        std::string title;     // of the window afterwards
        Colour shown;          // the page's background at (5, 5)
        bool closes_media;     // "close all" was sent
        bool keeps_score;      // the exercise state stayed
    };
    const std::string same = kPag1;
    // Texts match exactly: a capital letter or a trailing space makes one unknown. "#" and
    // "<pag.successiva>" are full changes that close the media and reset the score, while "-",
    // "\xB0" and the "con suono" form change the page and keep both. "@" uses only the file name
    // and opens it in the cache, so D:\altrove\pag2.pag becomes C:\Corsi\cache\pag2.pag. An action
    // that names a missing page leaves window, media and score as they were.
    const Case cases[] = {
        // Texts that are no case of the interpreter, or whose page is not there: nothing happens.
        {"", same, kRed, false, true},
        {"nessuna", same, kRed, false, true},
        {"<ascensore>", same, kRed, false, true},
        {"<Pag.successiva>", same, kRed, false, true},
        {"<pag.successiva> ", same, kRed, false, true},
        {"<pag.precedente>", same, kRed, false, true},  // pag0.pag does not exist
        {"<inizia suono>", same, kRed, false, true},    // no page sound
        {"#C:\\Corsi\\manca.pag", same, kRed, false, true},
        {"#", same, kRed, false, true},
        {"-C:\\Corsi\\manca.pag", same, kRed, false, true},
        {"@" + std::string(300, 'x') + ".pag", same, kRed, false, true},
        // Page changes.
        {"<pag.successiva>", "c:\\corsi\\pag2.pag", kBlue, true, false},
        {"<pag.successiva con suono>", "c:\\corsi\\pag2.pag", kBlue, false, true},
        {"#C:\\Corsi\\pag2.pag", "C:\\Corsi\\pag2.pag", kBlue, true, false},
        {"-C:\\Corsi\\pag2.pag", "C:\\Corsi\\pag2.pag", kBlue, false, true},
        {"\xB0" "C:\\Corsi\\pag2.pag", "C:\\Corsi\\pag2.pag", kBlue, false, true},
        {"@D:\\altrove\\pag2.pag", "C:\\Corsi\\cache\\pag2.pag", kGreen, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Cases must not inherit facts from one another. The score is stored after this, as the
        // clearing would take it away.
        pagedb::clear_all_databases();
        pagedb::rimetti_tutto(Term::binary(""));
        set_mode("zureduv");
        const Window w = page_window_of(kPag1);
        score();
        // Opening the window may already have sent media commands; from here the log holds only
        // what the action sends.
        media.clear();
        // The result is true even for a text that does nothing, so success is read from the window
        // and the facts below.
        EXPECT_TRUE(reader::azione_ipertestuale(w, c.action));
        EXPECT_EQ(title(w), c.title);
        EXPECT_EQ(pixel(w, 5, 5), c.shown);
        EXPECT_EQ(!media.empty() && media.front() == "mciSendStringA(close all)", c.closes_media);
        EXPECT_EQ(fact_text(pagedb::database_stato(), "accumulatore") == kScore, c.keeps_score);
        platform::win_Destroy(w);
    }
}

TEST_F(ActionTableTest, AFullPageChangeStartsThePageAfresh) {
    const Window w = page_window_of(kPag1);
    // The score, the vote and the flags are moved away from their starting values first, otherwise
    // a change that reset nothing could pass.
    score();
    shell::set_single(pagedb::database_stato(), Term::compound("voto", {Term::string("a"), Term::real(8)}));
    for (const char* flag : {"prima_volta_per_rtf", "prima_volta_per_albero", "prima_volta_per_controlli"})
        set_flag(flag, "falso");
    ASSERT_TRUE(reader::azione_ipertestuale(w, "#C:\\Corsi\\pag2.pag"));
    auto& state = pagedb::database_stato();
    // Not all facts are treated alike: accumulatore is put back to its empty form, while voto is
    // removed and leaves no fact.
    EXPECT_EQ(fact_text(state, "accumulatore"), R"(accumulatore("",0,0))");
    EXPECT_EQ(fact_text(state, "voto"), "<none>");
    EXPECT_EQ(fact_text(state, "num_contr"), "num_contr(1)");
    EXPECT_EQ(fact_text(state, "colleziona"), "colleziona(0)");
    EXPECT_EQ(flag("disattiva_pulsante_esercizio"), "si");
    EXPECT_EQ(flag("fermo_a"), "0");
    for (const char* f : {"prima_volta_per_rtf", "prima_volta_per_albero", "prima_volta_per_controlli", "solo_prima"})
        EXPECT_EQ(flag(f), "vero") << f;
    EXPECT_EQ(fact_text(pagedb::database_pagina(), "prima_volta_del_suono"), R"(prima_volta_del_suono("vero"))");
}

TEST_F(ActionTableTest, AFullPageChangeFailsOnlyWithoutAnActivePageWindow) {
    const Window w = page_window_of(kPag1);
    // The record of the active page window is removed while the window itself stays open, so the
    // change can load the page but then finds no window to go on with.
    pagedb::database_finestre_prime().remove_all("finestra_prima_a");
    EXPECT_FALSE(reader::azione_ipertestuale(w, "#C:\\Corsi\\pag2.pag"));
    EXPECT_EQ(title(w), "C:\\Corsi\\pag2.pag");  // committed before it looked for the window
    // Run from another case, the failure only ends that case.
    EXPECT_TRUE(reader::azione_ipertestuale(w, "<pag.successiva>"));
}

TEST_F(ActionTableTest, ALinkOnAChildWindowChangesThatWindowAndTheParentLinkTheParent) {
    const Window main = page_window_of(kPag1);
    // Both windows start on the red pag1, so a change in one can be told from a change in the
    // other.
    const Window child = page_window_of(kPag1, main);
    ASSERT_TRUE(reader::azione_ipertestuale(child, "#C:\\Corsi\\pag2.pag"));
    EXPECT_EQ(title(child), "C:\\Corsi\\pag2.pag");
    EXPECT_EQ(pixel(child, 5, 5), kBlue);
    EXPECT_EQ(title(main), kPag1);
    EXPECT_EQ(pixel(main, 5, 5), kRed);

    // The action is given to the child, but "!" makes it act on the parent, which has kept pag1
    // until now.
    ASSERT_TRUE(reader::azione_ipertestuale(child, "!C:\\Corsi\\pag2.pag"));
    EXPECT_EQ(title(main), "C:\\Corsi\\pag2.pag");
    EXPECT_EQ(pixel(main, 5, 5), kBlue);
}

TEST_F(ActionTableTest, ChartKeywordsShowTheirNote) {
    const Window w = page_window_of(kPag1);
    // The notes are modal, so an answer for each must be queued before the action that shows it.
    modals->push(platform::answer_button(0));
    modals->push(platform::answer_button(0));
    EXPECT_TRUE(reader::azione_ipertestuale(w, "<grafico a torta>"));
    EXPECT_TRUE(reader::azione_ipertestuale(w, "<grafico a istogrammi>"));
    ASSERT_EQ(modals->log().size(), 2u);
    EXPECT_EQ(modals->log()[0].text, "Questo pulsante, effettivo solo nel ZUREDUV, mostra il grafico a torta dell'esercizio.");
    EXPECT_EQ(modals->log()[1].title, "Note");
}

// Cases owned by other parts are hooks: one that returns false passes the text on to the next, and
// one that returns true ends the search.
TEST_F(ActionTableTest, CasesOfOtherPartsAreTriedInTheirOrderAndFallThroughWhenTheyFail) {
    const Window w = page_window_of(kPag1);
    std::vector<std::string> tried;
    auto& cases = reader::reader_cases();
    // Each hook logs its own mark before the text it was given. The text arrives whole, with its
    // marks, hence "||*+x.pag" from the first hook.
    cases.scored_answer = [&](Window, const std::string& s) { tried.push_back("|" + s); return false; };
    cases.tabella_link = [&](Window, const std::string& s) { tried.push_back("*" + s); return false; };
    cases.niente_link = [&](Window, const std::string& s) { tried.push_back("+" + s); return true; };
    cases.sound_file = [&](Window, const std::string& s) { tried.push_back("wav " + s); return true; };
    EXPECT_TRUE(reader::azione_ipertestuale(w, "|*+x.pag"));
    // The extension is matched whatever its case, and the sound case comes before the page change
    // that "#" would otherwise start.
    EXPECT_TRUE(reader::azione_ipertestuale(w, "#suono.WAV"));
    EXPECT_EQ(tried, (std::vector<std::string>{"||*+x.pag", "*|*+x.pag", "+|*+x.pag", "wav #suono.WAV"}));
    EXPECT_EQ(title(w), kPag1);
}

TEST_F(ActionTableTest, AMissingPageRestartsTheAnimatedButtonTimerAt400Ms) {
    const Window w = page_window_of(kPag1);
    const int id = platform::timer_Set(w, 200);
    // The record ties the window to its timer id; this is where the restart finds the timer to
    // replace.
    pagedb::database_pagina().add_end(Term::compound("timervr1", {shell::window_term(w), Term::integer(id)}));
    EXPECT_FALSE(reader::se_esiste_si("C:\\Corsi\\manca.pag"));
    // The record is read again and not compared with id, because a restarted timer may have
    // another id.
    const auto record = pagedb::database_pagina().first(Pattern::any("timervr1"));
    ASSERT_TRUE(record);
    EXPECT_EQ(platform::timer_Period(static_cast<int>(record->args()[1].as_integer())), 400);
}

}  // namespace
}  // namespace reader_test
