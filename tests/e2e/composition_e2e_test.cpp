// The author composes a multiple-choice exercise with the keyboard: Ctrl+Q ("Autocomposizione
// esercizio" of the File menu), Return through the wizard's steps and in "Valutazione", and the
// first question page opens. F7, a click on an answer shows its result page over the question;
// "avanti" brings the next question, whose answers work in turn. The pages are written beside the
// page that was open, never into the program folder nor the folder voduru was started from.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <regex>

#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// Light green of "vero.pag" and light red of "falso.pag" (the pages' background colours).
constexpr std::uint32_t kVero = 0xCCFFCC, kFalso = 0xFFCCCC;
constexpr ScreenPoint kAvanti{604, 454};

// The centre of the check box of the answer whose mark is `mark`, in page coordinates.
std::optional<ScreenPoint> answer_box(const std::string& page_text, const std::string& mark) {
    static const std::regex button(R"re(pulsante\("[^"]*generici10\.bmp",(\d+),(\d+),(\d+),(\d+),[^|]*\|(\d+) )re");
    for (std::sregex_iterator it(page_text.begin(), page_text.end(), button), end; it != end; ++it) {
        if ((*it)[5] != mark) continue;
        return ScreenPoint{(std::stoi((*it)[1]) + std::stoi((*it)[3])) / 2, (std::stoi((*it)[2]) + std::stoi((*it)[4])) / 2};
    }
    return std::nullopt;
}

bool shows(VoduruSession& s, std::uint32_t colour) {
    return find_colour_run(screenshot(s.display()), colour, 200).has_value();
}

// Clicks `p` until `done` holds: a click that comes while the page is still being rebuilt finds
// no button yet, and a click that repeats an answer already given changes nothing.
bool click_until(VoduruSession& s, ScreenPoint p, const std::function<bool()>& done) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        click(s.display(), p);
        if (wait_until(done, std::chrono::seconds(6))) return true;
    }
    return false;
}

TEST(Composition, AWizardExerciseOpensAndItsQuestionsFollowInTheReader) {
    const std::string program = program_folder_copy();
    ::setenv("PELAGRIN_HOME", program.c_str(), 1);
    VoduruSession s("lezione_1.pag", "altrove");
    ::unsetenv("PELAGRIN_HOME");
    ASSERT_TRUE(s.close_new_page_with_return());
    const auto start = s.wait_for_page_origin();
    ASSERT_TRUE(start) << "the page did not show";

    focus(s.display(), s.task_window());
    chord(s.display(), XK_Control_L, XK_q);
    for (const char* step : {"Scelta tipo esercizio", "Tipo Domanda", "Tipologia risposte", "Tipo Avanzamento", "Valutazione"}) {
        const XWindow dialog = wait_for_window(s.display(), step);
        if (!dialog) s.keep_screenshot("no_wizard_step.png");
        ASSERT_NE(dialog, 0u) << step;
        focus(s.display(), dialog);
        key(s.display(), XK_Return);
        ASSERT_TRUE(wait_for_no_window(s.display(), step)) << step;
    }
    const std::string first = s.folder() + "/Primo_esercizio1.pag";
    ASSERT_TRUE(wait_until([&] { return !read_file(s.folder() + "/media.pag").empty(); })) << "the exercise was not written";
    EXPECT_TRUE(read_file(program + "/Primo_esercizio1.pag").empty()) << "written into the program folder";
    EXPECT_FALSE(std::filesystem::exists(s.folder() + "/altrove/Primo_esercizio1.pag")) << "written into the start folder";
    // The question page has the same grey band at its foot as the start page; it opens centred in
    // the frame, which has the project toolbar by now, so it lies where the band moved to.
    wait_until([&] {
        const auto now = s.wait_for_page_origin();
        return now && (now->x != start->x || now->y != start->y);
    }, std::chrono::seconds(10));
    ASSERT_TRUE(s.enter_reader_mode());
    const auto origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin) << "the first question did not show";
    s.settled_page(*origin);
    const auto right = answer_box(read_file(first), "80");
    ASSERT_TRUE(right) << read_file(first);
    ASSERT_TRUE(click_until(s, at(*origin, *right), [&] { return shows(s, kVero); })) << "the right answer shows vero.pag";
    EXPECT_FALSE(shows(s, kFalso));

    ASSERT_TRUE(click_until(s, at(*origin, kAvanti), [&] { return !shows(s, kVero); }))
        << "the next question did not replace the first";
    const auto wrong = answer_box(read_file(s.folder() + "/Primo_esercizio2.pag"), "10");
    ASSERT_TRUE(wrong);
    s.settled_page(*origin);
    EXPECT_TRUE(click_until(s, at(*origin, *wrong), [&] { return shows(s, kFalso); }))
        << "question 2's wrong answer shows falso.pag";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("composition.png");
}

}  // namespace
}  // namespace e2e
