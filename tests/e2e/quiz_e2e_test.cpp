// A pupil answers the first question of the sample quiz in reader mode: types the answer into the
// answer field, presses Return, and the feedback page opens over the question.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// Points of "domanda_1.pag" in page coordinates: the answer field, and a point of the feedback
// window ("vero.pag", light green) that opens over the question.
constexpr ScreenPoint kAnswerField{140, 152};
constexpr ScreenPoint kFeedback{500, 200};
constexpr std::uint32_t kRightColour = 0xCCFFCC;

TEST(Quiz, TypingTheRightAnswerOpensItsFeedbackPage) {
    VoduruSession s("domanda_1.pag");
    ASSERT_TRUE(s.close_new_page_with_return() && s.wait_for_page_origin());
    ASSERT_TRUE(s.enter_reader_mode()) << "reader mode did not start";
    const std::optional<ScreenPoint> origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin);
    click(s.display(), at(*origin, kAnswerField));
    for (unsigned long letter : {XK_R, XK_o, XK_m, XK_a}) key(s.display(), letter);
    key(s.display(), XK_Return);
    const ScreenPoint feedback = at(*origin, kFeedback);
    EXPECT_TRUE(wait_until([&] { return screenshot(s.display()).at(feedback.x, feedback.y) == kRightColour; }))
        << "the feedback page did not open";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("quiz.png");
}

}  // namespace
}  // namespace e2e
