// A teacher marks a hot spot on the landscape that "lezione_1.pag" shows in its scrolling window:
// "Mappa sottofinestra" from the "Produzione" menu, a rectangle dragged on the picture, the index
// page typed as the link in the "coordinate" dialog, "&Applica". In reader mode a click inside the
// rectangle opens the index.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// The scrolling window of the landscape lies at page coordinates (240, 110) to (600, 400).
constexpr ScreenPoint kBandFrom{300, 150}, kBandTo{420, 260}, kInside{360, 200};

void type(Display* d, const std::string& text) {
    for (char c : text) key(d, c == '\\' ? XK_backslash : c == '.' ? XK_period : static_cast<unsigned long>(c));
}

TEST(HotSpot, DISABLED_AHotSpotMarkedOnTheScrollingPictureOpensItsPageInReaderMode) {
    VoduruSession s("lezione_1.pag");
    ASSERT_TRUE(s.close_new_page_with_return());
    std::optional<ScreenPoint> origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin);
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));
    const std::string page = s.folder() + "/lezione_1.pag";

    // "&Sfondi", right along the menu bar to "Pr&oduzione", then down to "Mappa sottofinestra"
    // (the greyed items are passed over).
    focus(s.display(), s.task_window());
    chord(s.display(), XK_Alt_L, XK_s);
    for (int i = 0; i < 5; ++i) key(s.display(), XK_Right);
    for (int i = 0; i < 6; ++i) key(s.display(), XK_Down);
    key(s.display(), XK_Return);
    drag(s.display(), at(*origin, kBandFrom), at(*origin, kBandTo));

    const XWindow dialog = wait_for_window(s.display(), "coordinate");
    ASSERT_TRUE(dialog) << "the band opened no hot-spot dialog";
    focus(s.display(), dialog);
    key(s.display(), XK_Tab);  // from the look list to the link
    chord(s.display(), XK_Control_L, XK_a);
    type(s.display(), ".\\indice.pag");
    chord(s.display(), XK_Alt_L, XK_a);
    EXPECT_TRUE(wait_until([&] {
        return read_file(page).find("coordinate_figlia([coord_figlia(60,40,180,150,\"#.\\\\indice.pag\",\"niente\")])") !=
               std::string::npos;
    })) << "the page file did not get the hot spot";
    EXPECT_TRUE(wait_for_no_window(s.display(), "coordinate"));

    ASSERT_TRUE(s.enter_reader_mode()) << "no reader mode";
    origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin);
    click(s.display(), at(*origin, kInside));
    EXPECT_TRUE(s.wait_for_colour_at(at(*origin, {560, 80}), kSunColour)) << "the hot spot did not open the index";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("hotspot.png");
}

}  // namespace
}  // namespace e2e
