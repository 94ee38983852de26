// The sample course in reader mode as a pupil walks it: from the first lesson forward through
// every lesson by the forward buttons, back again, to the index by the home button and into the
// first lesson from the index. Each page must show its title and look the same on every visit:
// no effect of lezione_3 or lezione_4 is left for a later visit to uncover (such as the letters of
// a turned text that reach past its rectangle, shown on the screen only by a later repaint).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// The home button of the lessons and the index's button to the first lesson, in page coordinates.
constexpr ScreenPoint kHomeButton{35, 455}, kIndexButton{605, 375};

struct Title {
    int left, top, right, bottom;
    std::uint32_t rgb;
};

// Whether the page at `origin` shows its title text in its colour.
bool shows_title(const Shot& shot, ScreenPoint origin, const Title& t) {
    return count_colour(shot, t.rgb, origin.x + t.left, origin.y + t.top, origin.x + t.right, origin.y + t.bottom) > 0;
}

TEST(Reader, TheSampleCourseWalksThroughEveryLessonAndBack) {
    VoduruSession s("lezione_1.pag");
    ASSERT_TRUE(s.close_new_page_with_return() && s.wait_for_page_origin());
    ASSERT_TRUE(s.enter_reader_mode()) << "F7 did not enter reader mode";
    const std::optional<ScreenPoint> found = s.wait_for_page_origin();
    ASSERT_TRUE(found);
    const ScreenPoint origin = *found;

    const auto lesson = [](std::uint32_t rgb) { return Title{40, 30, 600, 80, rgb}; };
    const Title third{40, 15, 600, 60, 0x000080}, index{40, 40, 480, 110, 0x000080};
    const struct {
        ScreenPoint button;
        const char* page;
        Title title;
    } steps[] = {
        {kForwardButton, "lezione_2", lesson(0x800000)},
        {kForwardButton, "lezione_3", third},
        {kForwardButton, "lezione_4", lesson(0x000080)},
        {kBackButton, "lezione_3", third},
        {kBackButton, "lezione_2", lesson(0x800000)},
        {kBackButton, "lezione_1", lesson(0x008000)},
        {kHomeButton, "indice", index},
        {kIndexButton, "lezione_1", lesson(0x008000)},
    };
    // Pages are compared without the parts that move by themselves (the index's banner); a page
    // turn shows in the title band.
    std::map<std::string, std::vector<std::uint32_t>> seen{{"lezione_1", s.settled_page(origin)}};
    std::vector<std::uint32_t> shown = seen["lezione_1"];
    std::string current = "lezione_1";
    for (const auto& step : steps) {
        SCOPED_TRACE(step.page);
        click(s.display(), at(origin, step.button));
        const auto look = s.page_change(origin, shown, {moving_parts(current), moving_parts(step.page), kTitleBand});
        ASSERT_TRUE(look) << "the button led nowhere";
        shown = *look;
        current = step.page;
        EXPECT_TRUE(shows_title(screenshot(s.display()), origin, step.title)) << "no title text";
        auto visited = seen.find(step.page);
        if (visited != seen.end()) {
            EXPECT_TRUE(visited->second == shown) << "the page looks different from its first visit";
        } else {
            for (const auto& [page, pixels] : seen) EXPECT_FALSE(pixels == shown) << "shows " << page << " again";
            seen[step.page] = shown;
        }
        if (HasFailure()) {
            s.keep_screenshot(std::string("walk_") + step.page + ".png");
            return;
        }
    }
    EXPECT_TRUE(s.no_error_box());
}

}  // namespace
}  // namespace e2e
