// Author editing as a teacher does it with the mouse: the tree picture of "lezione_1.pag" dragged
// to another place lands there, on the screen and in the page file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

std::string text_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(Editing, APictureDraggedWithTheMouseLandsWhereItIsDropped) {
    VoduruSession s("lezione_1.pag");
    ASSERT_TRUE(s.close_new_page_with_return());
    const std::optional<ScreenPoint> origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin);
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));
    const std::string page = s.folder() + "/lezione_1.pag";
    ASSERT_NE(text_of(page).find("\"albero.bmp\",\"stira\",\"1000 1 1\",40,120,190,300"), std::string::npos);
    // The tree lies at page coordinates 40,120 to 190,300; it is dragged by 60,50.
    const std::vector<std::uint32_t> before = s.settled_page(*origin);

    drag(s.display(), {origin->x + 100, origin->y + 200}, {origin->x + 160, origin->y + 250});
    EXPECT_TRUE(wait_until([&] {
        return text_of(page).find("\"albero.bmp\",\"stira\",\"1000 1 1\",100,170,250,350") != std::string::npos;
    })) << "the page file does not hold the tree at its new place";
    const std::vector<std::uint32_t> after = s.settled_page(*origin);
    EXPECT_FALSE(after == before) << "the screen did not change";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("drag.png");
}

}  // namespace
}  // namespace e2e
