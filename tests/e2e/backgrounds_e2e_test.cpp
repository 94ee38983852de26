// The author takes a page background from the program's stock: the "Sfondi" menu by its key,
// "Immagini da risorse", then Return in "Risorse" chooses the first picture. The picture covers
// the whole page (the grey band at the foot of lezione_1 goes) and the page file keeps it.
#include <X11/keysym.h>
#include <gtest/gtest.h>


#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

int band_pixels(Display* d, ScreenPoint origin) {
    return count_colour(screenshot(d), kLezione1Band, origin.x + 250, origin.y + kLezione1BandTop + 5, origin.x + 400,
                        origin.y + kPageHeight - 5);
}

TEST(Backgrounds, APictureOfTheStockBecomesTheWholeBackground) {
    VoduruSession s("lezione_1.pag");
    ASSERT_TRUE(s.close_new_page_with_return());
    const auto origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin) << "the page did not show";
    ASSERT_GT(band_pixels(s.display(), *origin), 1000);

    if (const XWindow task = s.task_window()) focus(s.display(), task);
    chord(s.display(), XK_Alt_L, XK_s);
    key(s.display(), XK_Down);  // the first item is active: "Colore unico", then "Immagini da file"
    key(s.display(), XK_Down);
    key(s.display(), XK_Return);
    const XWindow dialog = wait_for_window(s.display(), "Risorse");
    if (!dialog) s.keep_screenshot("no_risorse.png");
    ASSERT_NE(dialog, 0u);
    focus(s.display(), dialog);
    key(s.display(), XK_Return);
    ASSERT_TRUE(wait_for_no_window(s.display(), "Risorse"));

    EXPECT_TRUE(wait_until([&] { return band_pixels(s.display(), *origin) == 0; })) << "the band is painted over";
    const std::string page = read_file(s.folder() + "/lezione_1.pag");
    const std::string line = page.substr(0, page.find('\r'));
    EXPECT_EQ(line.rfind("sfondo([],[immagine(\"", 0), 0u) << line;
    EXPECT_NE(line.find("sfondi\\\\carta.bmp\",\"\",\"\",0,0,"), std::string::npos) << line;
    EXPECT_TRUE(s.no_error_box());
}

}  // namespace
}  // namespace e2e
