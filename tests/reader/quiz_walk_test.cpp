// The sample course's quiz walked in reader mode as a pupil answers it: typed, ticked, chosen and
// listed answers, right and wrong, the feedback page and the right answer shown, the questions
// drawn in random order each once, and the result page showing the last mark and the average.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "pagedb/tokens.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window_registry.h"
#include "reader/more_actions.h"
#include "reader/new_window_links.h"
#include "reader/random_order.h"
#include "reader/scored_answers.h"
#include "tests/platform/control_input.h"
#include "tests/reader/reader_fixture.h"

namespace reader_test {
namespace {

constexpr Colour kAnswerBlue = 16711680;

class QuizWalkTest : public ReaderFixture {
protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        reader::install_more_actions();
        reader::install_scored_answers();
        reader::install_new_window_links();
        for (const char* folder : {"program", "sample"})
            for (const QString& name : QDir(QString(PELAGRIN_SOURCE_DIR "/") + folder).entryList(QDir::Files))
                QFile::copy(QString(PELAGRIN_SOURCE_DIR "/") + folder + "/" + name, host("c/Corsi/" + name));
        w = page_window_of("C:\\Corsi\\indice.pag", {}, 640, 480);
    }
    Window control(int id) const { return platform::win_GetCtlHandle(w, id); }
    // The page's file name, without its folder.
    std::string page_name() const { return bare(title(w)); }
    static std::string bare(const std::string& path) { return pagedb::fold_case(path.substr(path.find_last_of('\\') + 1)); }
    static std::string state_text(const char* kind) { return fact_text(pagedb::database_stato(), kind); }
    std::string feedback_page() const {
        const auto top = pagedb::database_pagina().first(Pattern::any("finestre_top"));
        return top ? bare(top->args()[1].as_string()) : "<none>";
    }
    // The index's text "Esercizio: tre domande" leads to the first question.
    void start() {
        click(w, {60, 180});
        ASSERT_EQ(page_name(), "domanda_1.pag");
    }
    // Presses "Domanda successiva" (the last control of the page) and lets the next page build.
    void next_question(int button) {
        control_input::click(control(button));
        platform::flush_events();
    }
    // Answers the question on screen, right or wrong, by its own control.
    void answer(bool right) {
        const std::string page = page_name();
        if (page.find("domanda_2") != std::string::npos) {
            control_input::click(control(right ? 1 : 2));
            EXPECT_FALSE(platform::ctl_IsChecked(w, right ? 1 : 2)) << "the mark stays as it was";
            next_question(3);
        } else {
            ASSERT_NE(page.find("domanda_3"), std::string::npos) << page;
            control_input::double_click_row(control(1), right ? 1 : 0);
            next_question(2);
        }
    }
    static bool shows(Window on, const platform::Rct& r, Colour c) {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (platform::win_GetPixel(on, {x, y}) == c) return true;
        return false;
    }
    // The result page's pixels of the mark and average texts against the same page with those
    // numbers written in.
    void expect_result(const std::string& mark, const std::string& average) {
        QFile result(host("c/Corsi/domanda_4.pag"));
        ASSERT_TRUE(result.open(QIODevice::ReadOnly));
        QByteArray text = result.readAll();
        text.replace("\"$\"", QByteArray("\"") + mark.c_str() + "\"").replace("\"%\"", QByteArray("\"") + average.c_str() + "\"");
        make_file("c/Corsi/atteso.pag", text);
        const Window expected = page_window_of("C:\\Corsi\\atteso.pag", {}, 640, 480);
        for (const platform::Rct& r : {platform::Rct{260, 140, 360, 180}, platform::Rct{260, 190, 360, 230}})
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x)
                    ASSERT_EQ(platform::win_GetPixel(w, {x, y}), platform::win_GetPixel(expected, {x, y})) << x << "," << y;
        platform::win_Destroy(expected);
    }
    Window w;
};

TEST_F(QuizWalkTest, APupilAnswersTheQuizTwice) {
    reader::seed_random(11);
    start();
    // A wrong typed answer: its feedback page, the right answer under the field, the mark.
    next_question(2);
    EXPECT_EQ(page_name(), "domanda_1.pag") << "no next question before an answer";
    control_input::answer(control(1), "Milano");
    EXPECT_EQ(feedback_page(), "falso.pag");
    EXPECT_TRUE(shows(w, {40, 169, 240, 194}, kAnswerBlue)) << "\"Risposta giusta : Roma\"";
    const auto popup = pagedb::database_pagina().first(Pattern::any("finestre_top"));
    ASSERT_TRUE(popup);
    platform::win_Invalidate(shell::window_of(popup->args()[0]), {0, 0, 240, 190});
    platform::flush_events();
    EXPECT_FALSE(shows(shell::window_of(popup->args()[0]), {0, 0, 240, 190}, kAnswerBlue))
        << "the right answer stays out of the feedback window";
    EXPECT_EQ(state_text("voto"), "voto(\"capitale\",20)");
    control_input::answer(control(1), "roma");
    EXPECT_EQ(state_text("voto"), "voto(\"capitale\",20)") << "a question is scored once";
    next_question(2);
    const std::string first = page_name();
    answer(true);
    const std::string second = page_name();
    answer(true);
    EXPECT_EQ(page_name(), "domanda_4.pag");
    EXPECT_NE(first, second);
    EXPECT_EQ(feedback_page(), "<none>") << "the last feedback window closed with its question";
    EXPECT_EQ(state_text("accumulatore").substr(state_text("accumulatore").find(',')), ",3,180)");
    expect_result("80", "60");

    // The second time through: a right typed answer, a wrong choice and a wrong list row.
    ASSERT_TRUE(reader::azione_ipertestuale(w, "#.\\domanda_1.pag"));
    platform::flush_events();
    control_input::answer(control(1), "ROMA");
    EXPECT_EQ(feedback_page(), "vero.pag");
    EXPECT_FALSE(shows(w, {40, 169, 240, 194}, kAnswerBlue));
    next_question(2);
    answer(false);
    answer(false);
    EXPECT_EQ(page_name(), "domanda_4.pag");
    expect_result("20", "40");
}

}  // namespace
}  // namespace reader_test
