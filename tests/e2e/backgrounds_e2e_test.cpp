// The author sets a page background through the "Sfondi" menu, reached by its key: "Immagini da
// risorse", then Return in "Risorse", chooses the first picture of the program's stock;
// "Gradient", then Return, the dialog's first gradient. Either covers the whole page (the grey
// band at the foot of lezione_1 goes) and the page file keeps it.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

int band_pixels(Display* d, ScreenPoint origin) {
    return count_colour(screenshot(d), kLezione1Band, origin.x + 250, origin.y + kLezione1BandTop + 5, origin.x + 400,
                        origin.y + kPageHeight - 5);
}

// Opens item `downs` below the first of the "Sfondi" menu, waits for its dialog `title` and
// presses Return there; true when the dialog closed.
bool confirm_sfondi_item(VoduruSession& s, int downs, const std::string& title) {
    if (!walk_menu(s.display(), s.task_window(), XK_s, std::vector<unsigned long>(std::size_t(downs), XK_Down)))
        return false;
    const XWindow dialog = wait_for_window(s.display(), title);
    if (!dialog) return false;
    focus(s.display(), dialog);
    key(s.display(), XK_Return);
    return wait_for_no_window(s.display(), title);
}

TEST(Backgrounds, APictureOfTheStockBecomesTheWholeBackground) {
    VoduruSession s("lezione_1.pag");
    ASSERT_TRUE(s.close_new_page_with_return());
    const auto origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin) << "the page did not show";
    ASSERT_GT(band_pixels(s.display(), *origin), 1000);

    // The first item is active: "Colore unico", then "Immagini da file", "Immagini da risorse".
    ASSERT_TRUE(confirm_sfondi_item(s, 2, "Risorse"));

    EXPECT_TRUE(wait_until([&] { return band_pixels(s.display(), *origin) == 0; })) << "the band is painted over";
    const std::string page = read_file(s.folder() + "/lezione_1.pag");
    const std::string line = page.substr(0, page.find('\r'));
    EXPECT_EQ(line.rfind("sfondo([],[immagine(\"", 0), 0u) << line;
    EXPECT_NE(line.find("sfondi\\\\carta.bmp\",\"\",\"\",0,0,"), std::string::npos) << line;
    EXPECT_TRUE(s.no_error_box());
}

TEST(Backgrounds, TheFirstGradientBecomesTheWholeBackground) {
    VoduruSession s("lezione_1.pag");
    ASSERT_TRUE(s.close_new_page_with_return());
    const auto origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin) << "the page did not show";
    ASSERT_GT(band_pixels(s.display(), *origin), 1000);

    ASSERT_TRUE(confirm_sfondi_item(s, 3, "Gradient"));

    EXPECT_TRUE(wait_until([&] { return band_pixels(s.display(), *origin) == 0; })) << "the band is painted over";
    // Black to red (no colours chosen yet), the first linear gradient, granularity 256.
    const std::string page = read_file(s.folder() + "/lezione_1.pag");
    const std::string line = page.substr(0, page.find('\r'));
    EXPECT_NE(line.find("immagine(\"0 255 1 256\",\"\",\"\",0,0,"), std::string::npos) << line;
    EXPECT_TRUE(s.no_error_box());
    if (HasFailure()) s.keep_screenshot("gradient.png");
}

TEST(Backgrounds, TheTransitionDialogStoresTheEffectChosenByItsKeys) {
    // A page with nothing that rules a transition out (lezione_1's picture window does), and
    // with no transition yet.
    VoduruSession s("barra_1.pag");
    ASSERT_TRUE(s.close_new_page_with_return());
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));
    const std::string page = s.folder() + "/barra_1.pag";
    ASSERT_EQ(read_file(page).find("animazione_sfondo("), std::string::npos);

    // "Transizione", below the separator.
    ASSERT_TRUE(walk_menu(s.display(), s.task_window(), XK_s, {XK_Down, XK_Down, XK_Down, XK_Down}));
    const XWindow dialog = wait_for_window(s.display(), "Transizione");
    ASSERT_NE(dialog, 0u);
    focus(s.display(), dialog);
    key(s.display(), XK_Return);
    ASSERT_TRUE(wait_for_no_window(s.display(), "Transizione"));

    // The dialog opened on the start effect 2000 ("Lineare"), delay 6, step 2.
    EXPECT_TRUE(wait_until([&] { return read_file(page).find("animazione_sfondo(2000,6,2)") != std::string::npos; }))
        << read_file(page);
    EXPECT_TRUE(s.no_error_box());
}

}  // namespace
}  // namespace e2e
