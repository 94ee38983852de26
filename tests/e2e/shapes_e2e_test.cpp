// The sample page of shapes, "forme.pag", as a teacher opens it: the drawings show their fills
// (solid, hollow, hatched) and their 3-D looks, and a click on a drawing selects it, which puts
// the black handles outside its corners.
#include <gtest/gtest.h>

#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

constexpr std::uint32_t kBackground = 0xE6E6E6;  // the page's colour
constexpr std::uint32_t kBlue = 0x0000FF, kBlack = 0x000000;
constexpr std::uint32_t kLight = 0xFFFFFF, kShadow = 0x808080, kFace = 0xC0C0C0;

struct Box {
    int left, top, right, bottom;  // page coordinates, right and bottom outside
};

int count(const Shot& shot, ScreenPoint origin, std::uint32_t rgb, Box b) {
    return count_colour(shot, rgb, origin.x + b.left, origin.y + b.top, origin.x + b.right, origin.y + b.bottom);
}

TEST(Shapes, TheShapesPageShowsItsFillsAndLooksAndAClickSelectsADrawing) {
    VoduruSession s("forme.pag");
    ASSERT_TRUE(s.close_new_page_with_return());
    // The page lies where the red rectangle's fill shows: its first row starts at page (21, 141),
    // inside the rectangle's outline of width 2.
    std::optional<ScreenPoint> origin;
    ASSERT_TRUE(wait_until([&] {
        const auto fill = find_colour_run(screenshot(s.display()), kRed, 50);
        if (fill) origin = ScreenPoint{fill->x - 21, fill->y - 141};
        return fill.has_value();
    })) << "the page did not show";
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));
    s.settled_page(*origin);  // drawn to the end
    const Shot shot = screenshot(s.display());

    // The solid red rectangle (20,140)-(80,200) is red inside; the hollow circle beside it shows
    // the page through its middle inside its black ring.
    EXPECT_EQ(shot.at(origin->x + 50, origin->y + 170), kRed);
    EXPECT_EQ(shot.at(origin->x + 125, origin->y + 170), kBackground);
    EXPECT_GT(count(shot, *origin, kBlack, {95, 140, 155, 200}), 100);
    // The crossed hexagon: blue hatching with the page between its lines.
    const Box hexagon{180, 155, 220, 185};
    EXPECT_GT(count(shot, *origin, kBlue, hexagon), 100);
    EXPECT_GT(count(shot, *origin, kBackground, hexagon), 300);
    // The 3-D looks: a grey face with light and shadow edges.
    const Box looks{20, 220, 305, 270};
    EXPECT_GT(count(shot, *origin, kFace, looks), 1000);
    EXPECT_GT(count(shot, *origin, kLight, looks), 200);
    EXPECT_GT(count(shot, *origin, kShadow, looks), 200);

    // A click on the red rectangle selects it: its top-left handle covers (14,134)-(20,140).
    const Box handle{14, 134, 20, 140};
    ASSERT_LT(count(shot, *origin, kBlack, handle), 36) << "the corner is not black before";
    click(s.display(), {origin->x + 50, origin->y + 170});
    EXPECT_TRUE(wait_until([&] { return count(screenshot(s.display()), *origin, kBlack, handle) == 36; }))
        << "no handle at the selected rectangle's corner";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("shapes.png");
}

}  // namespace
}  // namespace e2e
