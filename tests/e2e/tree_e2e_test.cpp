// A pupil uses the course map of "lezione_4.pag" in reader mode: the tree of "corso.alb" shows
// open, and a click on its node "Lezione 2" opens that lesson in place of the page. The lesson
// opened from the tree steps on by its arrows as when the arrows reached it: its forward arrow
// shows lezione_3, in voduru's reader mode and in zureduv.
#include <gtest/gtest.h>

#include "tests/e2e/voduru_session.h"
#include "tests/e2e/zureduv_session.h"

namespace e2e {
namespace {

// The node "Lezione 2" of the open tree (420, 110, 620, 420), in page coordinates.
constexpr ScreenPoint kLezione2Node{522, 196};
// lezione_3's red area (page 470, 330 to 600, 420), which no other lesson shows.
constexpr ScreenRect kLezione3Red{480, 340, 110, 70};

bool lezione_3_shows(Display* d, ScreenPoint origin) {
    const ScreenRect r{origin.x + kLezione3Red.x, origin.y + kLezione3Red.y, kLezione3Red.width, kLezione3Red.height};
    return count_colour(screenshot(d), kRed, r.x, r.y, r.x + r.width, r.y + r.height) == r.width * r.height;
}

TEST(Tree, AClickOnANodeOpensItsLessonWhoseForwardArrowStepsOn) {
    VoduruSession s("lezione_4.pag");
    ASSERT_TRUE(s.close_new_page_with_return());
    ASSERT_TRUE(s.wait_for_page_origin()) << "lezione_4 did not show";
    ASSERT_TRUE(s.enter_reader_mode()) << "no reader mode";
    const std::optional<ScreenPoint> origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin);
    s.settled_page(*origin);

    click(s.display(), at(*origin, kLezione2Node));
    EXPECT_TRUE(wait_until([&] { return s.lezione_2_shows(*origin); })) << "the node did not open lezione_2";
    s.settled_page(*origin);
    click(s.display(), at(*origin, kForwardButton));
    EXPECT_TRUE(wait_until([&] { return lezione_3_shows(s.display(), *origin); })) << "the forward arrow did nothing";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("tree.png");
}

// zureduv: the index's way into the first lesson, the forward arrow to lezione_4, its tree's
// "Lezione 2", and that lesson's forward arrow.
TEST(Tree, InZureduvALessonOpenedFromTheTreeStepsOnByItsForwardArrow) {
    ZureduvSession s(true);
    const std::optional<ScreenPoint> found = s.wait_for_index();
    ASSERT_TRUE(found) << "the index page did not show";
    const ScreenPoint origin = *found;
    constexpr ScreenPoint kToTheLessons{605, 375};  // the index's way into the first lesson
    const struct {
        ScreenPoint point;
        const char* page;
    } steps[] = {{kToTheLessons, "lezione_1"}, {kForwardButton, "lezione_2"}, {kForwardButton, "lezione_3"},
                 {kForwardButton, "lezione_4"}, {kLezione2Node, "lezione_2"}, {kForwardButton, "lezione_3"}};
    std::vector<std::uint32_t> shown = s.settled_page(origin, moving_parts("indice"));
    std::string current = "indice";
    for (const auto& step : steps) {
        const auto look = s.turn_page(origin, step.point, shown, current, step.page);
        ASSERT_TRUE(look) << "the click on the way to " << step.page << " led nowhere";
        shown = *look;
        current = step.page;
    }
    EXPECT_TRUE(lezione_3_shows(s.display(), origin)) << "not lezione_3";
    EXPECT_TRUE(no_error_box(s.display()));
    if (HasFailure()) s.keep_screenshot("tree_zureduv.png");
}

}  // namespace
}  // namespace e2e
