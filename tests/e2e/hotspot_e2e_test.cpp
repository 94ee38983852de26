// A teacher marks a hot spot on the landscape that "lezione_1.pag" shows in its scrolling window:
// "Mappa sottofinestra" from the "Produzione" menu, a rectangle dragged on the picture, the index
// page chosen as the link in the "coordinate" dialog, "&Applica". The lesson stays the page that
// F7 turns to reader mode, where a click inside the rectangle opens the index.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "tests/e2e/dialog_steps.h"

namespace e2e {
namespace {

// The scrolling window of the landscape lies at page coordinates (240, 110) to (600, 400).
constexpr ScreenPoint kSpotBandFrom{300, 150}, kSpotBandTo{420, 260}, kInside{360, 200};
constexpr const char* kLandscapeInPlace = "\"paesaggio.bmp\",\"finestra\",\"1000 1 1\",240,110,600,400)";

// "&Sfondi", right along the menu bar to "Pr&oduzione", then down to "Mappa sottofinestra" (the
// greyed items are passed over), and a band dragged on the picture; the hot-spot dialog it opens,
// or 0. A band that brings no dialog is drawn again after a new walk; should the drag have come
// outside the marking mode, it moved the picture (and saved the page), so the picture is dragged
// back first, for the spot and the later click to find it where they expect.
XWindow mark_spot(VoduruSession& s, ScreenPoint origin, const std::string& page) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!wait_until([&] { return read_file(page).find(kLandscapeInPlace) != std::string::npos; }) ||
            !walk_menu(s.display(), s.task_window(), XK_s,
                       {XK_Right, XK_Right, XK_Right, XK_Right, XK_Right, XK_Down, XK_Down, XK_Down, XK_Down,
                        XK_Down, XK_Down}))
            return 0;
        drag(s.display(), at(origin, kSpotBandFrom), at(origin, kSpotBandTo));
        if (wait_until([&] { return !find_windows(s.display(), "coordinate").empty(); }, std::chrono::seconds(30)))
            return find_windows(s.display(), "coordinate").front();
        if (read_file(page).find(kLandscapeInPlace) == std::string::npos)
            drag(s.display(), at(origin, kSpotBandTo), at(origin, kSpotBandFrom));
    }
    return 0;
}

TEST(HotSpot, AHotSpotMarkedOnTheScrollingPictureOpensItsPageInReaderMode) {
    VoduruSession s("lezione_1.pag");
    ASSERT_TRUE(s.close_new_page_with_return());
    std::optional<ScreenPoint> origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin);
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));
    const std::string page = s.folder() + "/lezione_1.pag";

    const XWindow dialog = mark_spot(s, *origin, page);
    ASSERT_TRUE(dialog) << "the band opened no hot-spot dialog";
    const DialogArea d = dialog_area(s.display(), dialog, "coordinate");
    // "Collega con :": its list opened by the keyboard, the seventh entry "altra pagina" taken,
    // the index picked in the page chooser; then "&Applica" pressed (Alt+A is shared with "&Aiuto").
    focus(s.display(), dialog);  // the keys go to the dialog, not to the window that had them
    click(s.display(), control(d, 54, 22, 152, 12));
    key(s.display(), XK_F4);
    for (int i = 0; i < 6; ++i) key(s.display(), XK_Down);
    key(s.display(), XK_Return);
    ASSERT_TRUE(answer_file_dialog(s, "Collega a:", "indice.pag")) << "no page chooser";
    EXPECT_TRUE(press_until_closed(s, control(d, 6, 102, 62, 14), "coordinate"));
    EXPECT_TRUE(wait_until([&] {
        const std::string text = read_file(page);
        const auto spot = text.find("coordinate_figlia([coord_figlia(");
        return spot != std::string::npos && text.find("indice.pag\",\"niente\")])", spot) != std::string::npos;
    })) << "the page file did not get the hot spot";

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
