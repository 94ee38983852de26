// Composed exercises: the wizard's steps, the question pages and result pages read back through
// the page-file reader, answers in random slots, and a reader's run through a scored exercise.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "dialogs/exercise_builder.h"
#include "dialogs/exercise_type_dialog.h"
#include "dialogs/lesson_dialog.h"
#include "dialogs/multiple_choice_dialog.h"
#include "platform/host/files.h"
#include "tests/dialogs/composition_fixture.h"

using namespace dialogs_test;

namespace {

// The title carries double quotes, a backslash and angle brackets, so it comes back equal from a
// page file only if writing and reading treat each of them alike.
const std::string kTitolo = "Quiz \"difficile\" \\ <run>";

std::string state_fact(const char* kind) {
    const auto fact = pagedb::database_stato().first(pagedb::Pattern::any(kind));
    return fact ? pagedb::term_to_string(*fact) : "<none>";
}

}  // namespace

// Runs the composition as an author would and judges it by its results: wizard() queues what
// happens in each dialog and opens the first one, opened() finds the page window that came up, and
// the tests read the written page files back and look up their buttons by mark, since the slot an
// answer lands in is random.
class ExerciseComposition : public CompositionFixture {
protected:
    // The wizard from step 1: `radios` is the radio button pressed in each step before "&Avanti"
    // (0: the default), `last` fills the last dialog and presses its confirm button.
    void wizard(const std::vector<int>& radios, std::function<void(Window)> last) {
        // All steps are queued before the first dialog opens, in the order the dialogs appear. The
        // radio id is captured by value because the step runs after this loop has ended.
        for (int radio : radios)
            modals->push(on_dialog([radio](Window d) {
                if (radio) platform::ctl_Click(d, radio);
                platform::ctl_Click(d, 1);
            }));
        modals->push(on_dialog([last](Window d) {
            last(d);
            // If the confirm button was refused, the dialog is still there. Pressing button 2 lets
            // the modal call end, so the test fails at its expectations.
            if (platform::win_Exists(d)) platform::ctl_Click(d, 2);
        }));
        dialogs::dlg_eser1_Create(task);
        platform::flush_events();
    }
    std::optional<Window> opened() const {
        const auto fact = pagedb::database_finestre_prime().first(pagedb::Pattern::any("finestra_prima_a"));
        if (!fact) return std::nullopt;
        return shell::window_of(fact->args()[0]);
    }
    // The answer button of a page whose action gives `mark`.
    static std::string answer_with_mark(const pagedb::Database& db, const std::string& mark) {
        // A "starts with" test. The blank after the mark is part of the match, so mark "5" takes
        // "|5 ..." but neither "|50 ..." nor "|95 ...".
        for (const std::string& a : button_actions(db))
            if (a.rfind("|" + mark + " ", 0) == 0) return a;
        return "";
    }
};

TEST_F(ExerciseComposition, AMultipleChoiceOfThreeQuestionsRunsToItsAverage) {
    // With a fixed seed the random placing of the answers repeats from run to run.
    dialogs::seme_composizione(35);
    // Four zeros leave four steps at their defaults; the function then fills the fifth dialog.
    wizard({0, 0, 0, 0}, [](Window d) {
        platform::ctl_SetText(d, dialogs::kMcTitolo, kTitolo);
        platform::ctl_SetText(d, dialogs::kMcNome, "Quiz");
        platform::ctl_SetText(d, dialogs::kMcNumero, "3");
        platform::ctl_Click(d, 1);
    });
    EXPECT_EQ(state_fact("caratteristiche"),
              "caratteristiche(\"Scelta multipla\",\"Solo testo\",\"Solo testo\",\"Sequenziale\",\"\")");
    // Three questions give three numbered pages plus the pages for a right answer, a wrong answer
    // and the average. read_back() returns an empty string when a page reads without trouble.
    for (const char* file : {"Quiz1.pag", "Quiz2.pag", "Quiz3.pag", "vero.pag", "falso.pag", "media.pag"}) {
        auto db = page_store();
        EXPECT_EQ(read_back(std::string("C:\\Corsi\\") + file, db), "") << file;
    }
    const auto w = opened();
    ASSERT_TRUE(w);
    EXPECT_EQ(platform::win_GetText(*w), "C:\\Corsi\\Quiz1.pag");

    set_mode("zureduv");
    shell::set_single(pagedb::database_stato(), shell::str_fact("disattiva_pulsante_esercizio", "si"));
    // The score starts from nothing: no page, no answers, sum 0.0. Any other start would shift the
    // totals expected after the loop.
    shell::set_single(pagedb::database_stato(),
                      Term::compound("accumulatore", {Term::string(""), Term::integer(0), Term::real(0.0)}));
    const char* marks[] = {"80", "10", "80"};  // right, wrong (the absurd answer), right
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        // The page to read is taken from the window's title, so each pass works on the page the
        // reader really reached, not on an assumed name.
        auto db = page_store();
        ASSERT_EQ(read_back(platform::win_GetText(*w), db), "");
        const auto shown = texts(db);
        EXPECT_TRUE(std::find(shown.begin(), shown.end(), kTitolo) != shown.end());
        const std::string answer = answer_with_mark(db, marks[i - 1]);
        ASSERT_FALSE(answer.empty());
        reader::azione_ipertestuale(*w, answer);
        platform::flush_events();
        // The third page is the last question, so no following page is expected from it.
        if (i < 3) {
            EXPECT_EQ(after(*w, "<domanda successiva>"), "c:\\corsi\\quiz" + std::to_string(i + 1) + ".pag");
        }
    }
    // The last page answered, the number of answers and their sum: 80 + 10 + 80 = 170 over 3.
    EXPECT_EQ(state_fact("accumulatore"), "accumulatore(\"C:\\\\Corsi\\\\Quiz3.pag\",3,170)");
    auto last = page_store();
    read_back("C:\\Corsi\\Quiz3.pag", last);
    const auto actions = button_actions(last);
    // The button is found by the file its action names, so its place among the buttons does not
    // matter.
    const auto media = std::find_if(actions.begin(), actions.end(), [](const std::string& a) { return a.find("media.pag") != std::string::npos; });
    ASSERT_NE(media, actions.end());
    EXPECT_TRUE(reader::azione_ipertestuale(*w, *media)) << "the average page opens over the last question: " << *media;
    auto average = page_store();
    ASSERT_EQ(read_back("C:\\Corsi\\media.pag", average), "");
    const auto average_texts = texts(average);
    EXPECT_TRUE(std::find(average_texts.begin(), average_texts.end(), "%") != average_texts.end())
        << "the text that shows the average";
}

TEST_F(ExerciseComposition, TrueFalseSkipsTheAnswerStepAndTakesTheTimerFields) {
    // Three steps come before the last dialog, against four for multiple choice. The step left out
    // shows as the empty third argument of "caratteristiche".
    wizard({10103, 10090, 10057}, [](Window d) {
        platform::ctl_SetText(d, dialogs::kEseNumero, "2");
        platform::ctl_SetText(d, dialogs::kEseNome, "VF");
        platform::ctl_Click(d, 1);
    });
    EXPECT_EQ(state_fact("caratteristiche"),
              "caratteristiche(\"Vero / Falso\",\"Testo e immagine\",\"\",\"Sequenziale con timer\",\"\")");
    // The test types no timer values, so 20000 and 20 are what the dialogs offer by themselves.
    EXPECT_EQ(state_fact("caratteristiche_ancora"), "caratteristiche_ancora(\"\",\"\",\"20000\",\"20\")");
    auto first = page_store(), second = page_store();
    ASSERT_EQ(read_back("C:\\Corsi\\VF1.pag", first), "");
    ASSERT_EQ(read_back("C:\\Corsi\\VF2.pag", second), "");
    EXPECT_TRUE(first.first(pagedb::Pattern::any("timer_pagina")));
    EXPECT_FALSE(second.first(pagedb::Pattern::any("timer_pagina"))) << "the last page has no timer";
    EXPECT_EQ(answer_with_mark(first, "95").find("vero.pag") != std::string::npos, true);
    EXPECT_EQ(answer_with_mark(first, "5").find("falso.pag") != std::string::npos, true);
}

TEST_F(ExerciseComposition, CompletionPagesHoldTheAnswerFieldOnItsOwnLine) {
    // No name is typed, so the page takes the dialog's own: "Primo_esercizio" and the question
    // number 1.
    wizard({10104, 0, 0}, [](Window d) {
        platform::ctl_SetText(d, dialogs::kEseNumero, "1");
        platform::ctl_Click(d, 1);
    });
    auto db = page_store();
    ASSERT_EQ(read_back("C:\\Corsi\\Primo_esercizio1.pag", db), "");
    EXPECT_TRUE(db.first(pagedb::Pattern::any("controlli_pagina")));
    EXPECT_EQ(button_actions(db), (std::vector<std::string>{"<domanda successiva>"})) << "one question: only avanti";
}

TEST_F(ExerciseComposition, AnswersTakeEveryOrderOfTheSlots) {
    // procura_risposte() is called here without the wizard, so the folder fact has to be set by
    // hand.
    shell::set_single(pagedb::database_stato(), shell::str_fact("nuova_dir", "C:\\Corsi\\"));
    dialogs::seme_composizione(1);
    std::set<std::string> orders, sides;
    // Four answers have 4! = 24 orders. If all are equally likely, the chance that 400 draws miss
    // one is about 24 * (23/24)^400, roughly one in a million, and the fixed seed makes the
    // outcome repeatable.
    for (int i = 0; i < 400; ++i) {
        ASSERT_TRUE(dialogs::procura_risposte("Scelta multipla", "Solo testo", {"80", "10", "45", "30"}));
        std::string order;
        // Joins the slot numbers into a key such as "3 1 4 2 ". Facts left over from an earlier
        // round would lengthen the key and push the number of distinct keys past 24.
        for (const Term& t : pagedb::database_stato().all(pagedb::Pattern::any("pick_up"))) order += std::to_string(t.args()[0].as_integer()) + " ";
        orders.insert(order);
        const auto tf = dialogs::procura_risposte("Vero / Falso", "", {"95", "5", "", ""});
        ASSERT_TRUE(tf);
        // Cuts the button text at the mark 95 and looks for the coordinates 382,318 before the
        // cut. Both outcomes must turn up, so the right answer is not tied to one side.
        sides.insert(tf->buttons.substr(0, tf->buttons.find("|95")).find("382,318") != std::string::npos ? "1" : "2");
    }
    EXPECT_EQ(orders.size(), 24u);
    EXPECT_EQ(sides.size(), 2u);
    EXPECT_FALSE(dialogs::procura_risposte("Scelta multipla", "Video", {}));
}

TEST_F(ExerciseComposition, CountsBelowOneAreRefusedAndTheDialogStaysOpen) {
    for (const char* count : {"0", "-2", "dieci", ""}) {
        SCOPED_TRACE(count);
        // Every count starts from a fresh case; the check for exactly one note would fail in the
        // second pass if notes carried over.
        fresh_case();
        reader::install();
        // The step is copied into the queue, so the flag is shared through a pointer for the test
        // to see what the step wrote.
        auto open_after = std::make_shared<bool>(false);
        modals->push(on_dialog([=](Window d) {
            platform::ctl_SetText(d, dialogs::kMcNumero, count);
            platform::ctl_Click(d, 1);
            *open_after = platform::win_Exists(d);
            if (*open_after) platform::ctl_Click(d, 2);
        }));
        // Queued after the dialog's step because the note opens while that step is running and
        // takes the next answer.
        modals->push(platform::answer_button(0));
        dialogs::dlg_autocomposizione_esercizio_Create(task);
        EXPECT_TRUE(*open_after);
        EXPECT_EQ(notes(), (std::vector<std::string>{dialogs::kDatiMancanti}));
        EXPECT_FALSE(platform::file_exists("C:\\Corsi\\Primo_esercizio1.pag"));
    }
}

// Numbers typed with blanks around them are taken as the numbers: the count " 2 " makes two
// pages and the wait "20000 " keeps the first page's timer.
TEST_F(ExerciseComposition, NumbersTypedWithBlanksAroundThemAreTaken) {
    for (int radio : {10103, 10090})
        modals->push(on_dialog([radio](Window d) {
            platform::ctl_Click(d, radio);
            platform::ctl_Click(d, 1);
        }));
    modals->push(on_dialog([](Window d) {
        platform::ctl_Click(d, 10057);
        platform::ctl_SetText(d, dialogs::kAttesa, "20000 ");
        platform::ctl_Click(d, 1);
    }));
    modals->push(on_dialog([](Window d) {
        platform::ctl_SetText(d, dialogs::kEseNumero, " 2 ");
        platform::ctl_SetText(d, dialogs::kEseNome, "VF");
        platform::ctl_Click(d, 1);
        if (platform::win_Exists(d)) platform::ctl_Click(d, 2);
    }));
    dialogs::dlg_eser1_Create(task);
    platform::flush_events();
    EXPECT_EQ(notes(), std::vector<std::string>{});
    // The trailing blank is gone from the stored wait, and the untouched second number keeps its
    // default 20.
    EXPECT_EQ(state_fact("caratteristiche_ancora"), "caratteristiche_ancora(\"\",\"\",\"20000\",\"20\")");
    auto first = page_store(), second = page_store();
    ASSERT_EQ(read_back("C:\\Corsi\\VF1.pag", first), "");
    ASSERT_EQ(read_back("C:\\Corsi\\VF2.pag", second), "");
    EXPECT_TRUE(first.first(pagedb::Pattern::any("timer_pagina")));
}
