// A teacher, in voduru started from another folder, draws a band for "Immagini" and picks with
// "File.." a picture of a format this computer cannot show (x.emf): the format's note comes at
// once, as the file chooser closes, and is the only note ("Introduci il nome del file" never
// comes); "&Applica" then makes the object with the file's name, and the page marks its place
// with the dotted frame and the name, as it marks a missing picture.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>

#include "tests/e2e/dialog_steps.h"
#include "tests/e2e/text_pixels.h"

namespace e2e {
namespace {

// A few bytes with the header of an enhanced metafile, under its extension.
const std::string kMetafile = std::string("\1\0\0\0", 4) + std::string(80, '\0');

TEST(UnshowablePicture, APictureOfAFormatThatCannotBeShownIsToldAtOnceAndMadeWithItsName) {
    VoduruSession s("vuota.pag", "altrove", {{"vuota.pag", kEmptyPage}, {"x.emf", kMetafile}});
    const std::string page = s.folder() + "/vuota.pag";
    const std::optional<ScreenPoint> origin = named_page_without_new_page(s);
    ASSERT_TRUE(origin) << "the page did not show";
    Display* d = s.display();
    const auto box = open_from_band(s, *origin, XK_i, "Immagini", {100, 100}, {300, 220});
    ASSERT_TRUE(box) << "the image dialog did not open";
    click(d, control(*box, 6, 6, 44, 13));  // "File.."
    ASSERT_TRUE(answer_file_dialog(s, "Scegli l'immagine", "x.emf")) << "no file chooser";

    // The note comes before anything else is pressed; its first line, read from its pixels, tells the
    // format (the line that follows holds the file's host path, wrapped where the box's width falls).
    const XWindow note = wait_for_window(d, "Note");
    ASSERT_TRUE(note) << "no note as the picture was chosen";
    EXPECT_TRUE(wait_until([&] {
        const ScreenRect r = window_rect(d, note);
        return shows_whole_text(screenshot(d, r).pixels, r.width, "Le immagini in formato EMF non si possono mostrare",
                                default_font());
    })) << "the note does not tell the format";
    ASSERT_TRUE(dismiss_note(d));

    ASSERT_TRUE(press_until_closed(s, control(*box, 112, 192, 56, 15), "Immagini"))  // "&Applica"
        << "the dialog did not close (a note over it?)";

    // The stored place of the picture named x.emf, and the mark there.
    const std::regex entry(R"re(immagini_assolute\(\[immagine\("[^"]*x\.emf","stira","[^"]*",(\d+),(\d+),(\d+),(\d+)\))re");
    std::smatch m;
    std::string text;
    ASSERT_TRUE(wait_until([&] { return std::regex_search(text = read_file(page), m, entry); }))
        << "the page holds no picture named x.emf: " << text;
    const int left = std::stoi(m[1]), top = std::stoi(m[2]), right = std::stoi(m[3]), bottom = std::stoi(m[4]);
    const ScreenRect place{left, top, right - left, bottom - top};
    EXPECT_TRUE(wait_until([&] { return missing_marked(screenshot(d), *origin, place); }))
        << "no dotted frame with the name where the picture stands";
    EXPECT_TRUE(find_windows(d, "Note").empty()) << "a second note";
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("unshowable_picture.png");
}

}  // namespace
}  // namespace e2e
