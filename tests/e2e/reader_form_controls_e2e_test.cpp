// The sample's first question in zureduv as a pupil meets it: its controls look the same full
// screen (where the frame draws its status line in its own small italic font) and framed; a
// wrong typed answer shows the right one under the field, and nowhere in the feedback window.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "tests/e2e/zureduv_session.h"

namespace e2e {
namespace {

// Page points of the index's link to the exercise; page rectangles of "Domanda successiva",
// of the right answer's place under the answer field, and of the feedback window.
constexpr ScreenPoint kExerciseLink{60, 180};
constexpr ScreenRect kNextQuestionButton{40, 380, 180, 30}, kRightAnswerPlace{40, 169, 200, 25};
constexpr ScreenRect kWrongFeedbackWindow{380, 60, 240, 190};
// The background of the feedback window of a wrong answer ("falso.pag").
constexpr std::uint32_t kWrongPink = 0xFFCCCC;

// The blue of the right answer's text, its smoothed edges included.
bool answer_blue(std::uint32_t rgb) {
    return (rgb & 0xFF) >= 0xA0 && (rgb >> 16 & 0xFF) < 0x60 && (rgb >> 8 & 0xFF) < 0x60;
}

int answer_blue_in(const Shot& shot, ScreenPoint origin, const ScreenRect& r) {
    int n = 0;
    for (int y = origin.y + r.y; y < origin.y + r.y + r.height; ++y)
        for (int x = origin.x + r.x; x < origin.x + r.x + r.width; ++x) n += answer_blue(shot.at(x, y));
    return n;
}

// From the index, the first question of the exercise; its page origin.
std::optional<ScreenPoint> open_first_question(ZureduvSession& s) {
    const std::optional<ScreenPoint> origin = s.wait_for_index();
    if (!origin) return std::nullopt;
    const std::vector<std::uint32_t> index = s.settled_page(*origin, moving_parts("indice"));
    click(s.display(), at(*origin, kExerciseLink));
    if (!s.page_change(*origin, index, {moving_parts("indice"), moving_parts("domanda_1"), kTitleBand}))
        return std::nullopt;
    return origin;
}

TEST(ReaderFormControls, TheNextQuestionButtonLooksTheSameFullScreenAndFramed) {
    std::vector<std::uint32_t> looks[2];
    for (const bool framed : {false, true}) {
        SCOPED_TRACE(framed ? "framed" : "full screen");
        ZureduvSession s(framed);
        const std::optional<ScreenPoint> origin = open_first_question(s);
        ASSERT_TRUE(origin) << "the first question did not show";
        if (!framed) {
            ASSERT_GT(ZureduvSession::red_in(s.status_line()), 20) << "the status line shows";
        }
        looks[framed] = settled_area(s.display(), s.program().pid(), at(*origin, {kNextQuestionButton.x, kNextQuestionButton.y}),
                                     kNextQuestionButton.width, kNextQuestionButton.height);
    }
    EXPECT_TRUE(looks[0] == looks[1]) << "\"Domanda successiva\" differs full screen from framed";
}

TEST(ReaderFormControls, AWrongAnswerShowsTheRightOneUnderTheFieldOnly) {
    ZureduvSession s(true);
    const std::optional<ScreenPoint> origin = open_first_question(s);
    ASSERT_TRUE(origin) << "the first question did not show";
    click(s.display(), at(*origin, kAnswerField));
    for (unsigned long letter : {XK_P, XK_a, XK_r, XK_i, XK_g, XK_i}) key(s.display(), letter);
    key(s.display(), XK_Return);
    const ScreenPoint feedback = at(*origin, kFeedback);
    ASSERT_TRUE(wait_until([&] { return screenshot(s.display()).at(feedback.x, feedback.y) == kWrongPink; }))
        << "the wrong answer opened no feedback window";
    ASSERT_TRUE(wait_until([&] { return answer_blue_in(screenshot(s.display()), *origin, kRightAnswerPlace) > 20; }))
        << "no right answer under the field";
    s.settled_page(*origin, moving_parts("domanda_1"));
    EXPECT_EQ(answer_blue_in(screenshot(s.display()), *origin, kWrongFeedbackWindow), 0)
        << "the right answer in the feedback window";
    EXPECT_TRUE(no_error_box(s.display()));
}

}  // namespace
}  // namespace e2e
