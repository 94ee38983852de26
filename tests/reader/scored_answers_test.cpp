// Scored answers and the question sequence through the interpreter: the mark and the score, the
// feedback window, a question answered once, and the next question by number or at random.
#include <gtest/gtest.h>

#include "platform/gui/control.h"
#include "platform/gui/dialog.h"
#include "platform/host/paths.h"
#include "reader/random_order.h"
#include "reader/scored_answers.h"
#include "render/registry.h"
#include "shell/facts.h"
#include "tests/reader/reader_fixture.h"

namespace reader_test {
namespace {

using render_test::kBlue;
using render_test::kRed;

constexpr const char* kRight = "|80 *C:\\Corsi\\vero.pag 50 50 150 120;Roma";

class ScoredAnswersTest : public ReaderFixture {
protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        reader::install_scored_answers();
        reader::seed_random(3);
        for (int n = 1; n <= 6; ++n) page("dom" + std::to_string(n) + ".pag", n % 2 ? kRed : kBlue);
        page("vero.pag", kBlue);
        // What the switch to reader mode leaves.
        auto& s = pagedb::database_stato();
        shell::set_single(s, shell::str_fact("disattiva_pulsante_esercizio", "si"));
        shell::set_single(s, Term::compound("accumulatore", {Term::string(""), Term::integer(0), Term::real(0.0)}));
        shell::set_single(s, Term::compound("num_contr", {Term::integer(1)}));
        shell::set_single(s, Term::compound("colleziona", {Term::integer(0)}));
        w = page_window_of("C:\\Corsi\\dom1.pag");
    }
    static std::string state_text(const char* kind) { return fact_text(pagedb::database_stato(), kind); }
    // Runs the action and lets the window rebuild.
    void run(const std::string& action) {
        EXPECT_TRUE(reader::azione_ipertestuale(w, action));
        platform::flush_events();
    }
    std::vector<Window> feedback_windows() const {
        std::vector<Window> out;
        for (const Term& f : pagedb::database_pagina().all(Pattern::any("finestre_top"))) out.push_back(shell::window_of(f.args()[0]));
        return out;
    }
    Window w;
};

TEST_F(ScoredAnswersTest, AnAnswerIsScoredOnceAndOpensItsFeedbackPage) {
    run(kRight);
    EXPECT_EQ(state_text("voto"), "voto(\"Roma\",80)");
    EXPECT_EQ(state_text("accumulatore"), "accumulatore(\"C:\\\\Corsi\\\\dom1.pag\",1,80)");
    EXPECT_EQ(state_text("disattiva_pulsante_esercizio"), "disattiva_pulsante_esercizio(\"no\")");
    const auto windows = feedback_windows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(platform::win_GetParent(windows[0]), w);
    EXPECT_EQ(title(windows[0]), "C:\\Corsi\\vero.pag");
    EXPECT_EQ(platform::win_MapPoints(windows[0], w, {{0, 0}}).front(), (platform::Pnt{50, 50}));

    run("|45 *C:\\Corsi\\vero.pag 10 10 90 90;Bari");
    EXPECT_EQ(state_text("voto"), "voto(\"Roma\",80)") << "the question was answered";
    EXPECT_EQ(feedback_windows(), windows);
}

TEST_F(ScoredAnswersTest, AMalformedAnswerScoresNothing) {
    for (const char* action : {"|80 *C:\\Corsi\\vero.pag 50 50 150 120", "|80 *C:\\Corsi\\vero.pag 50 50 150;x",
                               "|80 *C:\\Corsi\\manca.pag 50 50 150 120;x", "|pochi *C:\\Corsi\\vero.pag 5 5 9 9;x",
                               "|80 *C:\\Corsi\\vero.pag 5 -5 9 9;x"}) {
        SCOPED_TRACE(action);
        run(action);
        EXPECT_EQ(state_text("voto"), "<none>");
        EXPECT_EQ(state_text("disattiva_pulsante_esercizio"), "disattiva_pulsante_esercizio(\"si\")");
        EXPECT_TRUE(feedback_windows().empty());
    }
}

// The next question waits for an answer; once answered, 'ç' shows it and lets it be answered,
// and the score runs on across the questions, each page counted once.
TEST_F(ScoredAnswersTest, TheNextQuestionComesOnceTheQuestionIsAnswered) {
    platform::win_CreateControl(platform::ctl_Edit, {0, 0, 50, 20}, "", w, 1);
    pagedb::database_pagina().add_front(Term::compound("finestra_controllo", {shell::window_term(platform::win_GetCtlHandle(w, 1))}));
    run("<domanda successiva>");
    EXPECT_EQ(title(w), "C:\\Corsi\\dom1.pag") << "unanswered";
    EXPECT_NO_THROW(platform::win_GetCtlHandle(w, 1)) << "the question keeps its answer fields";
    run(kRight);
    run("<domanda successiva>");
    EXPECT_EQ(title(w), "C:\\Corsi\\dom2.pag");
    EXPECT_TRUE(feedback_windows().empty()) << "the feedback window closes";
    EXPECT_EQ(state_text("disattiva_pulsante_esercizio"), "disattiva_pulsante_esercizio(\"si\")");
    EXPECT_EQ(platform::win_GetPixel(w, {5, 5}), kBlue) << "the new page is built";
    run("|40 *C:\\Corsi\\vero.pag 50 50 150 120;Bari");
    EXPECT_EQ(state_text("accumulatore"), "accumulatore(\"C:\\\\Corsi\\\\dom2.pag\",2,120)");
    run("\xE7" "C:\\Corsi\\dom2.pag");
    run("|40 *C:\\Corsi\\vero.pag 50 50 150 120;Bari");
    EXPECT_EQ(state_text("accumulatore"), "accumulatore(\"C:\\\\Corsi\\\\dom2.pag\",2,120)") << "counted once";
    EXPECT_EQ(state_text("voto"), "voto(\"Bari\",40)");
}

// The question link takes the old question's answer fields away and lets the new question make
// its own, also when the link comes from a button rather than a next-question keyword.
// A lesson copied to another folder keeps the folder it was made in in its links: the pages are
// found by their bare names in the current folder, and the window takes each with that folder as
// its title, so the questions step on to the last one. A name that exists as written stays so,
// and a bare one steps on in the current folder.
TEST_F(ScoredAnswersTest, ALessonWhoseLinksNameAFolderThatIsGoneStepsOnWhereItWasFound) {
    platform::set_current_folder("C:\\Corsi");
    run("#C:\\Fatta\\dom1.pag");
    EXPECT_EQ(title(w), "C:\\Corsi\\dom1.pag");
    for (int n = 2; n <= 3; ++n) {
        run("|80 *C:\\Fatta\\vero.pag 50 50 150 120;Roma");
        ASSERT_EQ(feedback_windows().size(), 1u);
        EXPECT_EQ(title(feedback_windows()[0]), "C:\\Corsi\\vero.pag");
        run("<domanda successiva>");
        EXPECT_EQ(title(w), "C:\\Corsi\\dom" + std::to_string(n) + ".pag");
    }
    EXPECT_EQ(state_text("accumulatore"), "accumulatore(\"C:\\\\Corsi\\\\dom2.pag\",2,160)");
    run("#dom1.pag");
    EXPECT_EQ(title(w), "dom1.pag");
    run("|80 *vero.pag 50 50 150 120;Roma");
    run("<domanda successiva>");
    EXPECT_EQ(title(w), ".\\dom2.pag");
}

TEST_F(ScoredAnswersTest, TheQuestionLinkReplacesTheAnswerFields) {
    page("dom2.pag", kBlue, {"controlli_pagina([controllo(\"edit\",\"Bari\",\"\",10,40,90,60,[])])"});
    page("dom1.pag", kRed, {"controlli_pagina([controllo(\"edit\",\"Roma\",\"\",10,10,90,30,[])])"});
    shell::set_single(pagedb::database_stato(), shell::str_fact("prima_volta_per_controlli", "vero"));
    platform::win_SendEvent(w, platform::ev_update(platform::win_GetClientRect(w)));
    const Window old_field = platform::win_GetCtlHandle(w, 1);
    run(kRight);
    run("\xE7" "C:\\Corsi\\dom2.pag");
    EXPECT_FALSE(platform::win_Exists(old_field));
    const Window new_field = platform::win_GetCtlHandle(w, 1);
    EXPECT_EQ(platform::win_MapPoints(new_field, w, {{0, 0}}).front(), (platform::Pnt{10, 40}));
}

TEST_F(ScoredAnswersTest, AQuestionPageThatIsMissingLeavesTheWindowItsPage) {
    run(kRight);
    run("\xE7" "C:\\Corsi\\manca.pag");
    EXPECT_EQ(title(w), "C:\\Corsi\\dom1.pag");
    EXPECT_FALSE(pagedb::database_pagina().contains(Pattern::any("sfondo"))) << "the page content is already gone";
}

// A random cycle of six questions shows pages 2 to 5 once each, in a drawn order, then page 6; an
// unanswered page draws nothing, so no question is lost from the cycle.
TEST_F(ScoredAnswersTest, ARandomCycleShowsEachQuestionOnce) {
    std::vector<std::string> shown;
    for (int question = 0; question < 5; ++question) {
        run("<dom.next 2 6");
        EXPECT_EQ(title(w), shown.empty() ? "C:\\Corsi\\dom1.pag" : shown.back()) << "unanswered: no draw";
        run(kRight);
        run("<dom.next 2 6");
        shown.push_back(title(w));
    }
    EXPECT_EQ(shown.back(), "C:\\Corsi\\dom6.pag");
    std::vector<std::string> middle(shown.begin(), shown.end() - 1);
    std::sort(middle.begin(), middle.end());
    EXPECT_EQ(middle, (std::vector<std::string>{"C:\\Corsi\\dom2.pag", "C:\\Corsi\\dom3.pag", "C:\\Corsi\\dom4.pag",
                                                 "C:\\Corsi\\dom5.pag"}));
    run(kRight);
    run("<dom.next 2 6");
    EXPECT_EQ(title(w), "C:\\Corsi\\dom6.pag") << "the cycle is over";
}

TEST_F(ScoredAnswersTest, ANextQuestionKeywordClosesTheQuestionsWindows) {
    shell::set_single(pagedb::database_stato(), shell::str_fact("disattiva_pulsante_esercizio", "no"));
    platform::win_CreateControl(platform::ctl_Edit, {0, 0, 50, 20}, "", w, 1);
    pagedb::database_pagina().add_front(Term::compound("finestra_controllo", {shell::window_term(platform::win_GetCtlHandle(w, 1))}));
    shell::set_single(pagedb::database_stato(), Term::compound("giusto_per_completamento",
                                                               {Term::string("Roma"), render::rct_term({0, 0, 50, 20})}));
    run("<dom.next x 6");
    EXPECT_ANY_THROW(platform::win_GetCtlHandle(w, 1)) << "the form controls go";
    EXPECT_EQ(state_text("giusto_per_completamento"), "<none>");
    EXPECT_EQ(state_text("num_contr"), "num_contr(1)") << "a bad number draws nothing";
}

}  // namespace
}  // namespace reader_test
