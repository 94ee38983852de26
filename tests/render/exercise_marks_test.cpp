// Exercise marks: red and green hollow frames of a scored answer, their redrawing after a
// rebuild, the colour guard of an answer, the right answer of a completion exercise, and the
// score accumulator.
#include <gtest/gtest.h>

#include "platform/gui/window.h"
#include "render/exercise_marks.h"
#include "render/loading_steps.h"
#include "render/registry.h"
#include "shell/handles.h"
#include "shell/mode_switch.h"
#include "tests/render/picture_page_fixture.h"

namespace render_test {
namespace {

using pagedb::Pattern;
using pagedb::Term;

// Frames answers on small pages and checks the result by sampling pixels and reading the facts
// left in database_stato. The two rectangles lie apart, so a frame around one cannot colour the
// sampled points of the other. A scored click stores its window and rectangle in
// quadrato_rosso_per_ese, cerca_rct holds the right answer's rectangle, and the redrawing
// functions rebuild the frames from these two facts. The facts outlive a window, so tests that
// loop over cases reset them at the start of each pass.
constexpr platform::Rct kChosen{10, 10, 60, 40}, kRight{100, 10, 150, 40};

class ExerciseMarksTest : public PicturePageTest {
protected:
    void SetUp() override {
        PicturePageTest::SetUp();
        kept_interpreter = shell::mode_switch_services().azione_ipertestuale;
        // The interpreter is replaced by a recorder, so the tests see which action text would run
        // without running it.
        shell::mode_switch_services().azione_ipertestuale = [this](Window, const std::string& action) {
            actions.push_back(action);
            return true;
        };
    }
    void TearDown() override {
        // The services are shared beyond this test and the recorder points into this fixture, so
        // the kept interpreter has to go back before the fixture is destroyed.
        shell::mode_switch_services().azione_ipertestuale = kept_interpreter;
        PicturePageTest::TearDown();
    }

    // A page window whose brush is solid yellow, as a drawing or a pop-up may leave it.
    Window filled_window() {
        const Window w = page_window();
        // With this brush, a frame drawn as a filled rectangle would show yellow at its centre
        // instead of the page's grey.
        platform::win_SetBrush(w, {platform::pat_Solid, kYellow});
        return w;
    }
    static void right_answer() {
        shell::set_single(pagedb::database_stato(), Term::compound("cerca_rct", {render::rct_term(kRight)}));
    }
    // The frame colour at the top-left corner and the colour inside the rectangle.
    static std::pair<Colour, Colour> mark(Window w, const platform::Rct& r) {
        // For kChosen this samples (10, 10) and the centre (35, 25).
        return {pixel(w, r.left, r.top), pixel(w, (r.left + r.right) / 2, (r.top + r.bottom) / 2)};
    }
    static std::optional<Term> chosen() {
        return pagedb::database_stato().first(Pattern::any("quadrato_rosso_per_ese"));
    }
    static void accumulator(const std::string& name, int count, double sum) {
        shell::set_single(pagedb::database_stato(), Term::compound("accumulatore", {Term::string(name),
                                                                                    Term::integer(count),
                                                                                    Term::real(sum)}));
    }
    static std::string accumulator() {
        auto f = pagedb::database_stato().first(Pattern::any("accumulatore"));
        if (!f) return "<none>";
        const auto& a = f->args();
        return a[0].as_string() + " " + std::to_string(a[1].as_integer()) + " " + std::to_string(int(a[2].as_real()));
    }

    std::function<bool(Window, const std::string&)> kept_interpreter;
    std::vector<std::string> actions;
};

TEST_F(ExerciseMarksTest, AScoredClickFramesTheChosenAnswerRedAndTheRightOneGreenWithoutFilling) {
    right_answer();
    const Window w = filled_window();
    // One call does both: it frames and records the clicked rectangle, and frames the rectangle
    // already held by cerca_rct. The right answer must therefore be set before the click.
    render::introduci_quad(w, "|vero.pag 10", kChosen);

    EXPECT_EQ(mark(w, kChosen), std::make_pair(kRed, kGrey));
    EXPECT_EQ(mark(w, kRight), std::make_pair(kGreen, kGrey));
    EXPECT_EQ(platform::win_GetBrush(w).colour, kYellow) << "the window keeps its brush";
    ASSERT_TRUE(chosen());
    EXPECT_EQ(shell::window_of(chosen()->args()[0]), w);
    EXPECT_EQ(render::rct_of(chosen()->args()[1]), kChosen);

    const Window other = filled_window();
    render::introduci_quad(other, "#C:\\Corsi\\altra.pag", kRight);
    EXPECT_EQ(mark(other, kRight), std::make_pair(kGrey, kGrey)) << "an action without a score marks nothing";
    // The unscored action also leaves the recorded choice alone, which still names the first
    // window.
    EXPECT_EQ(shell::window_of(chosen()->args()[0]), w);
}

TEST_F(ExerciseMarksTest, ARebuiltPageShowsTheMarksOfItsOwnWindowOnly) {
    struct Case {
        const char* name;
        bool chosen_here, right;
        Colour chosen_frame, right_frame;
    };
    const Case cases[] = {
        {"chosen here with a right answer", true, true, kRed, kGreen},
        {"chosen here without a right answer", true, false, kRed, kGrey},
        {"chosen in another window", false, true, kGrey, kGrey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pagedb::database_stato().remove_all("cerca_rct");
        if (c.right) right_answer();
        const Window w = filled_window();
        // In the last case the choice belongs to a second page window. The right answer is set
        // there too, yet its green frame stays away, so both frames depend on the window of the
        // recorded choice.
        const Window owner = c.chosen_here ? w : page_window();
        shell::set_single(pagedb::database_stato(), Term::compound("quadrato_rosso_per_ese",
                                                                   {shell::window_term(owner), render::rct_term(kChosen)}));
        render::disegna_rct_ese1(w);
        render::disegna_rct_ese2(w);
        EXPECT_EQ(mark(w, kChosen), std::make_pair(c.chosen_frame, kGrey));
        EXPECT_EQ(mark(w, kRight), std::make_pair(c.right_frame, kGrey));
    }
}

TEST_F(ExerciseMarksTest, AColourGuardedAnswerActsOnlyOnItsColour) {
    // An action may start with a decimal colour and a semicolon. With 8421504 (0x808080) the
    // prefix matches the pixel, is cut off, and the rest is marked and run. Another number still
    // counts as a guard but does nothing. Text without a prefix, or with a word such as rosso
    // before the semicolon, is no guard and gives an empty result.
    struct Case {
        const char* action;
        bool guarded, marked;
        std::vector<std::string> run;
    };
    // The pixel under the pointer is the page's grey (8421504).
    const Case cases[] = {
        {"8421504;|vero.pag 10", true, true, {"|vero.pag 10"}},
        {"255;|vero.pag 10", true, false, {}},
        {"16777215;<pag.successiva>", true, false, {}},
        {"<pag.successiva>", false, false, {}},
        {"rosso;|vero.pag", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        actions.clear();
        pagedb::database_stato().remove_all("quadrato_rosso_per_ese");
        const Window w = page_window();
        // The point (70, 70) lies outside kChosen, so the colour is read from plain page and not
        // from the answer's own area.
        const auto result = render::azione_con_colore(w, c.action, {70, 70}, kChosen);
        EXPECT_EQ(result.has_value(), c.guarded);
        // A guarded answer returns true even when the colour differs and nothing runs; an empty
        // result passes here because the line above has already checked it.
        EXPECT_TRUE(result.value_or(true));
        EXPECT_EQ(chosen().has_value(), c.marked);
        EXPECT_EQ(mark(w, kChosen).first, c.marked ? kRed : kGrey);
        EXPECT_EQ(actions, c.run);
    }
}

// The right answer names no window: it shows under its field in the window that holds the field
// (its form-control record), and in no other page window, such as the pop-up of a wrong answer.
TEST_F(ExerciseMarksTest, ACompletionExerciseShowsItsRightAnswerBelowItsFieldOnly) {
    // Both windows are the same size and large enough for the scanned area, so the field's
    // rectangle would fit in the pop-up just as well.
    const Window w = page_window(400, 300), popup = page_window(400, 300);
    const Term field = render::rct_term({100, 200, 300, 220});
    render::disegna_rct_ese3(w);
    EXPECT_EQ(pixel(w, 110, 230), kGrey) << "no answer recorded, nothing shown";

    shell::set_single(pagedb::database_stato(),
                      Term::compound("giusto_per_completamento", {Term::string("Roma"), field}));
    // This record ties the field to the first window. Its rectangle is the same term as in
    // giusto_per_completamento, and the pop-up gets no such record.
    pagedb::database_pagina().add_front(Term::compound(
        "miei_controlli", {shell::window_term(w), Term::string("edit"), Term::string("Roma"),
                           Term::string("|80 vero=|20 falso"), field, Term::list({})}));
    const auto marked = [](Window window) {
        int blue = 0, outside = 0;
        for (int y = 190; y < 260; ++y)
            for (int x = 90; x < 320; ++x) {
                // Anything that is not page grey is counted, so the two counters separate pixels
                // by place and not by colour.
                if (pixel(window, x, y) == kGrey) continue;
                // The field spans y 200 to 220, so the answer's band starts at 220+4 = 224 and
                // ends 20 pixels lower at 244, with the field's own left and right edges.
                const bool inside = x >= 100 && x < 300 && y >= 224 && y < 244;
                (inside ? blue : outside) += 1;
            }
        return std::pair{blue, outside};
    };
    // Both windows are drawn before either is measured, so a stray answer in the pop-up would be
    // caught.
    for (const Window window : {w, popup}) render::disegna_rct_ese3(window);
    const auto [blue, outside] = marked(w);
    EXPECT_GT(blue, 100) << "the text \"Risposta giusta : Roma\"";
    EXPECT_EQ(outside, 0) << "only in the field's height 4 pixels below it";
    EXPECT_EQ(marked(popup), (std::pair{0, 0})) << "nothing in a window without the field";
}

TEST_F(ExerciseMarksTest, ScoresAccumulateOncePerPageAndRichTextPage) {
    const Window w = page_window();
    const Window rich = keep(platform::win_Create(platform::w_Child, {0, 0, 50, 50}, "0", 0, w, {1}, {}));
    const Window gone = keep(platform::win_Create(platform::w_Child, {0, 0, 50, 50}, "gone", 0, w, {1}, {}));
    // Destroyed before the cases run, so the last case records a control that no longer exists.
    platform::win_Destroy(gone);
    struct Case {
        const char* name;
        Window rich_text;  // finestra_bella_rtf, or none
        const char* before;
        const char* after;
    };
    // The stored name decides whether a score counts. If it equals the current page, 2 and 150
    // stay; otherwise the count becomes 3, the sum 150+30 = 180, and the current name replaces the
    // old one. With a live rich-text control the name is the page file, a bar and the control's
    // page, so a change in the file part alone is enough to add.
    const Case cases[] = {
        {"same page counts once", {}, "C:\\Corsi\\pagina.pag", "C:\\Corsi\\pagina.pag 2 150"},
        {"another page adds", {}, "A", "C:\\Corsi\\pagina.pag 3 180"},
        {"the rich-text control's page follows the page", rich, "A", "C:\\Corsi\\pagina.pag | 0 3 180"},
        {"another page with a control on its page 0 adds", rich, "C:\\Corsi\\altra.pag | 0",
         "C:\\Corsi\\pagina.pag | 0 3 180"},
        {"a control that is gone leaves the page", gone, "A", "C:\\Corsi\\pagina.pag 3 180"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pagedb::database_stato().remove_all("finestra_bella_rtf");
        if (c.rich_text)
            pagedb::database_stato().add_front(Term::compound("finestra_bella_rtf", {shell::window_term(c.rich_text)}));
        accumulator(c.before, 2, 150.0);
        // The result is true as well when the page was already counted; it does not tell whether
        // the score was added.
        EXPECT_TRUE(render::per_accumulazione(w, 30.0));
        EXPECT_EQ(accumulator(), c.after);
    }
    pagedb::database_stato().remove_all("accumulatore");
    EXPECT_FALSE(render::per_accumulazione(w, 30.0)) << "no accumulator yet";
}

}  // namespace
}  // namespace render_test
