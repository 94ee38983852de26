// A picture button whose picture this computer cannot show (y.emf, an enhanced metafile): the
// teacher, in voduru started from another folder, sees its place as that of a button whose
// picture is missing (manca.bmp), a dotted frame with the file's name; the pupil, in zureduv,
// sees nothing there, while a button after it on the page shows its picture.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "tests/e2e/dialog_steps.h"
#include "tests/e2e/zureduv_session.h"

namespace e2e {
namespace {

// A few bytes with the header of an enhanced metafile, under its extension.
const std::string kButtonMetafile = std::string("\1\0\0\0", 4) + std::string(80, '\0');
// The buttons' places on the page, and the blue of the picture of the one that can be shown.
constexpr ScreenRect kUnshowable{350, 100, 100, 60}, kMissing{100, 100, 100, 60}, kShown{100, 300, 60, 40};
constexpr std::uint32_t kButtonBlue = 0x0000FF;

// A picture button at `r` that does nothing when pressed.
std::string button_at(const std::string& picture, const ScreenRect& r) {
    std::string states;
    for (int i = 0; i < 4; ++i) states += R"(,"niente","nessuna","","","")";
    return "pulsante(\"" + picture + "\"," + std::to_string(r.x) + "," + std::to_string(r.y) + "," +
           std::to_string(r.x + r.width) + "," + std::to_string(r.y + r.height) + ",0,0,0,0" + states + ")";
}

std::string page_with(const std::string& buttons) { return kEmptyPage + ("pulsanti([" + buttons + "])\r\n"); }

TEST(UnshowableButton, TheTeacherSeesItMarkedAsAButtonWhosePictureIsMissing) {
    const std::string page = page_with(button_at("y.emf", kUnshowable) + "," + button_at("manca.bmp", kMissing));
    VoduruSession s("bottoni.pag", "altrove", {{"bottoni.pag", page}, {"y.emf", kButtonMetafile}});
    const std::optional<ScreenPoint> origin = named_page_without_new_page(s);
    ASSERT_TRUE(origin) << "the page did not show";
    Display* d = s.display();
    EXPECT_TRUE(wait_until([&] { return missing_marked(screenshot(d), *origin, kMissing); }))
        << "no mark where the button whose picture is missing stands";
    EXPECT_TRUE(wait_until([&] { return missing_marked(screenshot(d), *origin, kUnshowable); }))
        << "no dotted frame with the name where the button of y.emf stands";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("unshowable_button_voduru.png");
}

TEST(UnshowableButton, ThePupilSeesNothingWhereItStands) {
    ZureduvSession s(false, [](const std::string& folder) {
        std::ofstream(folder + "/indice.pag", std::ios::binary)
            << page_with(button_at("y.emf", kUnshowable) + "," + button_at("blu.bmp", kShown));
        std::ofstream(folder + "/y.emf", std::ios::binary) << kButtonMetafile;
        std::ofstream(folder + "/blu.bmp", std::ios::binary) << solid_bmp(kShown.width, kShown.height, 0, 0, 255);
    });
    Display* d = s.display();
    const std::optional<ScreenPoint> origin = s.wait_for_page([&](ScreenPoint o) {
        const Shot shot = screenshot(d);
        return shot.at(o.x + 300, o.y + 455) == kLezione1Band && shot.at(o.x + 130, o.y + 320) == kButtonBlue;
    });
    ASSERT_TRUE(origin) << "the page with its blue button did not show";
    s.settled_page(*origin);
    EXPECT_EQ(missing_dark_in(screenshot(d), *origin, kUnshowable), 0) << "something is drawn where the button stands";
    EXPECT_TRUE(no_error_box(d));
    if (HasFailure()) s.keep_screenshot("unshowable_button_zureduv.png");
}

}  // namespace
}  // namespace e2e
