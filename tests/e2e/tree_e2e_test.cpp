// A pupil uses the course map of "lezione_4.pag" in reader mode: the tree of "corso.alb" shows
// open, and a click on its node "Lezione 2" opens that lesson in place of the page.
#include <gtest/gtest.h>

#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// The node "Lezione 2" of the open tree (420, 110, 620, 420), in page coordinates.
constexpr ScreenPoint kLezione2Node{522, 196};

TEST(Tree, AClickOnANodeOpensItsLesson) {
    VoduruSession s("lezione_4.pag");
    ASSERT_TRUE(s.close_new_page_with_return());
    ASSERT_TRUE(s.wait_for_page_origin()) << "lezione_4 did not show";
    ASSERT_TRUE(s.enter_reader_mode()) << "no reader mode";
    const std::optional<ScreenPoint> origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin);
    s.settled_page(*origin);

    click(s.display(), at(*origin, kLezione2Node));
    EXPECT_TRUE(wait_until([&] { return s.lezione_2_shows(*origin); })) << "the node did not open lezione_2";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("tree.png");
}

}  // namespace
}  // namespace e2e
