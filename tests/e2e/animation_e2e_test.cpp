// A teacher makes an animated button: "Crea animazioni" builds a frame file from the picture
// series giro1.bmp ... giro5.bmp of the course ("File generico" takes the first picture, whose
// name the teacher shortens to the base, "&Crea" saves it), then "Pulsanti animati" and a rubber
// band on the page open the animated-button dialog, whose "File" takes the animation; in reader
// mode the button shows the five pictures in turn.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <cctype>
#include <functional>
#include <set>

#include "tests/e2e/dialog_steps.h"
#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// Five solid colours that no sample page uses.
constexpr std::uint32_t kColours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFF00FF, 0x00FFFF};
// Where the button goes, in page coordinates: below the tree and its caption, above the foot band.
constexpr ScreenPoint kBandFrom{30, 345}, kBandTo{90, 400};

std::vector<std::pair<std::string, std::string>> picture_series() {
    std::vector<std::pair<std::string, std::string>> files;
    for (int n = 1; n <= 5; ++n) {
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(QColor::fromRgb(kColours[n - 1]));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        files.push_back({"giro" + std::to_string(n) + ".bmp", bytes.toStdString()});
    }
    return files;
}

// True when the area at (x, y, w, h) dialog units of the dialog titled `title` shows dark text.
bool shows_text(Display* d, XWindow dialog, const std::string& title, int x, int y, int w, int h) {
    const Shot shot = screenshot(d, on_screen(dialog_area(d, dialog, title), x, y, w, h));
    int dark = 0;
    for (std::uint32_t c : shot.pixels) dark += ((c >> 16) & 0xFF) < 0x60 && ((c >> 8) & 0xFF) < 0x60 && (c & 0xFF) < 0x60;
    return dark > 10;
}

TEST(Animation, ATeacherBuildsAnAnimationGivesItToAButtonAndSeesItRun) {
    VoduruSession s("lezione_1.pag", "", picture_series());
    ASSERT_TRUE(s.close_new_page_with_return());
    const auto origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin) << "the page did not show";
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));

    // "&Sfondi", then right along the menu bar to "Pr&oduzione", whose third item is the command.
    ASSERT_TRUE(walk_menu(s.display(), s.task_window(), XK_s,
                          {XK_Right, XK_Right, XK_Right, XK_Right, XK_Right, XK_Down, XK_Down}));
    const XWindow builder = wait_for_window(s.display(), "animazioni");
    ASSERT_NE(builder, 0u);
    focus(s.display(), builder);
    key(s.display(), XK_space);  // "File generico" has the focus
    ASSERT_TRUE(choose_file(s.display(), "Scegli la prima immagine", s.folder() + "/giro1.bmp",
                            [&] { return shows_text(s.display(), builder, "animazioni", 24, 150, 60, 15); }));  // "&Crea"
    // The base field (72, 66 dialog units), after "File generico": its name loses "1.bmp".
    focus(s.display(), builder);
    key(s.display(), XK_Tab);
    key(s.display(), XK_End);
    for (int i = 0; i < 5; ++i) key(s.display(), XK_BackSpace);
    key(s.display(), XK_Return);  // "&Crea", the default button
    const std::string ani = s.folder() + "/giro.ani";
    ASSERT_TRUE(choose_file(s.display(), "Salva l' animazione", s.folder() + "/giro",
                            [&] { return read_file(ani).find("animazione_i(5,") != std::string::npos; }))
        << "the animation was not saved";
    ASSERT_TRUE(wait_until([&] { return !find_windows(s.display(), "giro.ani").empty(); })) << "the caption";
    focus(s.display(), find_windows(s.display(), "giro.ani").front());
    key(s.display(), XK_Escape);
    ASSERT_TRUE(wait_for_no_window(s.display(), "giro.ani"));

    // "&Sfondi", right to "O&ggetti", its last item "Pulsanti animati", then a rubber band.
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));
    ASSERT_TRUE(walk_menu(s.display(), s.task_window(), XK_s, {XK_Right, XK_Right, XK_Up}));
    drag(s.display(), at(*origin, kBandFrom), at(*origin, kBandTo));
    const XWindow dialog = wait_for_window(s.display(), "Pulsanti animati");
    ASSERT_NE(dialog, 0u);
    focus(s.display(), dialog);
    key(s.display(), XK_space);  // "File" has the focus
    ASSERT_TRUE(choose_file(s.display(), "Scegli l' animazione", s.folder() + "/giro.ani",
                            [&] { return shows_text(s.display(), dialog, "Pulsanti animati", 56, 6, 28, 13); }));
    const std::string page = s.folder() + "/lezione_1.pag";
    // "&Applica".
    ASSERT_TRUE(press_until(s.display(), "Pulsanti animati", [&] { chord(s.display(), XK_Alt_L, XK_a); }, [&] {
        return read_file(page).find("giro.ani\",30,345,\"#\",\"auto 100\")") != std::string::npos;
    })) << read_file(page);

    const ScreenPoint button = at(*origin, {kBandFrom.x + 10, kBandFrom.y + 6});
    EXPECT_TRUE(wait_until([&] { return screenshot(s.display()).at(button.x, button.y) == kColours[0]; }))
        << "author mode shows the first picture";
    ASSERT_TRUE(s.enter_reader_mode());
    // Reader mode has no toolbar: the page moves up, so its origin is found again.
    const auto reader_origin = s.wait_for_page_origin();
    ASSERT_TRUE(reader_origin);
    const ScreenPoint shown = at(*reader_origin, {kBandFrom.x + 10, kBandFrom.y + 6});
    std::set<std::uint32_t> seen;
    EXPECT_TRUE(wait_until([&] {
        seen.insert(screenshot(s.display(), {shown.x, shown.y, 1, 1}).at(0, 0));
        return std::all_of(std::begin(kColours), std::end(kColours), [&](std::uint32_t c) { return seen.count(c) > 0; });
    })) << "the button did not show all five pictures";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("animation.png");
}

}  // namespace
}  // namespace e2e
