// A pupil follows a link of the rich text on "testo_ricco.pag" in reader mode: a click on the
// blue phrase "Torna all'indice" opens the course's index in place of the page.
#include <gtest/gtest.h>

#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// The colour of the text's link phrases, and the rich-text box (40, 90, 600, 400) in page
// coordinates.
constexpr std::uint32_t kLinkBlue = 0x0000FF;
constexpr ScreenPoint kBoxTopLeft{40, 90}, kBoxBottomRight{600, 400};

// The lowest point of the box that shows a link's blue: on the text's first page the second
// link, "Torna all'indice", stands below the first.
std::optional<ScreenPoint> lowest_link_point(const Shot& shot, ScreenPoint origin) {
    const ScreenPoint a = at(origin, kBoxTopLeft), b = at(origin, kBoxBottomRight);
    for (int y = b.y - 1; y >= a.y; --y)
        for (int x = a.x; x < b.x; ++x)
            if (shot.at(x, y) == kLinkBlue) return ScreenPoint{x, y};
    return std::nullopt;
}

TEST(RichText, AClickOnALinkPhraseOpensItsPage) {
    VoduruSession s("testo_ricco.pag");
    ASSERT_TRUE(s.close_new_page_with_return());
    ASSERT_TRUE(s.wait_for_page_origin()) << "testo_ricco did not show";
    ASSERT_TRUE(s.enter_reader_mode()) << "no reader mode";
    const std::optional<ScreenPoint> origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin);
    std::optional<ScreenPoint> link;
    ASSERT_TRUE(wait_until([&] { return (link = lowest_link_point(screenshot(s.display()), *origin)).has_value(); }))
        << "the text shows no link phrase";

    click(s.display(), *link);
    // The index shows its sun (510, 30, 610, 130) in the same window, and no grey band at its foot.
    EXPECT_TRUE(s.wait_for_colour_at(at(*origin, {560, 80}), kSunColour)) << "the link did not open the index";
    EXPECT_FALSE(find_colour_run(screenshot(s.display()), kLezione1Band, 600)) << "the text's page still shows";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("rich_text.png");
}

}  // namespace
}  // namespace e2e
