// A pupil answers the sample quiz in reader mode: types the first question's answer into the
// answer field and presses Return, or clicks the second question's check box; the feedback page
// opens over the question.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// Points of "domanda_2.pag" in page coordinates: the check box "Una stella" (its rectangle's
// corner and a point of its box).
constexpr ScreenPoint kCheckBoxCorner{40, 140}, kCheckBox{50, 152};
constexpr int kCheckBoxWidth = 200, kCheckBoxHeight = 25;
// The colour of the feedback window for a right answer ("vero.pag", light green).
constexpr std::uint32_t kRightColour = 0xCCFFCC;

// The page's origin once the page shows in reader mode, or nothing.
std::optional<ScreenPoint> in_reader_mode(VoduruSession& s) {
    if (!s.close_new_page_with_return() || !s.wait_for_page_origin() || !s.enter_reader_mode()) return std::nullopt;
    return s.wait_for_page_origin();
}

bool feedback_opens(VoduruSession& s, ScreenPoint origin) {
    const ScreenPoint feedback = at(origin, kFeedback);
    return wait_until([&] { return screenshot(s.display()).at(feedback.x, feedback.y) == kRightColour; });
}

TEST(Quiz, TypingTheRightAnswerOpensItsFeedbackPage) {
    VoduruSession s("domanda_1.pag");
    const std::optional<ScreenPoint> origin = in_reader_mode(s);
    ASSERT_TRUE(origin) << "reader mode did not start";
    click(s.display(), at(*origin, kAnswerField));
    for (unsigned long letter : {XK_R, XK_o, XK_m, XK_a}) key(s.display(), letter);
    key(s.display(), XK_Return);
    EXPECT_TRUE(feedback_opens(s, *origin)) << "the feedback page did not open";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("quiz.png");
}

// On the second question the answers are a check box and a radio button, each acting on its
// press: a click on the check box "Una stella" opens its feedback page, and the box keeps its
// look (its mark is not the pupil's to change).
TEST(Quiz, ACheckBoxAnswerOpensItsFeedbackPageAndKeepsItsMark) {
    VoduruSession s("domanda_2.pag");
    const std::optional<ScreenPoint> origin = in_reader_mode(s);
    ASSERT_TRUE(origin) << "reader mode did not start";
    const ScreenPoint corner = at(*origin, kCheckBoxCorner);
    const auto look = [&] {
        return settled_area(s.display(), s.program().pid(), corner, kCheckBoxWidth, kCheckBoxHeight);
    };
    const std::vector<std::uint32_t> box = look();
    click(s.display(), at(*origin, kCheckBox));
    EXPECT_TRUE(feedback_opens(s, *origin)) << "the feedback page did not open";
    EXPECT_EQ(look(), box) << "the check box changed its look";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("quiz_check_box.png");
}

}  // namespace
}  // namespace e2e
