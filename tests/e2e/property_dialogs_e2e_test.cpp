// A teacher makes a page act through the property dialogs, by mouse and keys: on an empty page,
// Ctrl+P and a rubber band open "Pulsanti"; "File..." picks the button's picture, the Up state's
// "Azione" list picks "altra pagina" and the page to open, "Applica" stores the button. Ctrl+Z
// gives back the page file as it was; in reader mode, the button opens the other page.
// And a placed picture made through "Immagini" shows stretched over the band it was drawn in.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// An empty page with lezione_1's grey band at its foot (by which the page is found on screen),
// and the page the button opens, all green.
constexpr const char* kEmptyPage = "sfondo([colore(16777214,0,0,640,480),colore(14737632,0,430,640,480)],[])\r\n";
constexpr const char* kTargetPage = "sfondo([colore(65280,0,0,640,480)],[])\r\n";
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kMagenta = 0xFF00FF;
constexpr int kPictureWidth = 60, kPictureHeight = 40;

// A 24-bit BMP of one colour.
std::string solid_bmp(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const int row = (width * 3 + 3) / 4 * 4;
    const std::uint32_t size = 54 + row * height;
    std::string out(size, '\0');
    const auto put = [&](std::size_t at, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out[at + i] = char((value >> (8 * i)) & 0xFF);
    };
    out[0] = 'B', out[1] = 'M';
    put(2, size, 4), put(10, 54, 4), put(14, 40, 4), put(18, width, 4), put(22, height, 4);
    put(26, 1, 2), put(28, 24, 2), put(34, row * height, 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) put(54 + y * row + x * 3, b | g << 8 | r << 16, 3);
    return out;
}

// Types a name made of characters that need no Shift (lower-case letters, digits, the dot).
void type_name(Display* d, const std::string& name) {
    for (char c : name) key(d, static_cast<unsigned char>(c));
}

// A control of a dialog template, by the centre of its rectangle in dialog units: the layer makes
// a dialog unit 6/4 of a pixel across and 13/8 of a pixel down.
ScreenPoint control(const ScreenRect& dialog, int x, int y, int w, int h) {
    return {dialog.x + (2 * x + w) * 6 / 8, dialog.y + (2 * y + h) * 13 / 16};
}

// Answers the file dialog titled `title` with a file of the page's folder, where it starts.
bool answer_file_dialog(VoduruSession& s, const std::string& title, const std::string& name) {
    const XWindow chooser = wait_for_window(s.display(), title);
    if (!chooser) return false;
    focus(s.display(), chooser);
    type_name(s.display(), name);
    key(s.display(), XK_Return);
    return wait_for_no_window(s.display(), title);
}

// Draws a rubber band for the insertion mode of `accelerator` (Ctrl with its letter) and waits
// for the dialog it opens; the dialog's rectangle on the screen, or nothing.
std::optional<ScreenRect> open_from_band(VoduruSession& s, ScreenPoint origin, unsigned long accelerator,
                                         const char* title, ScreenPoint from, ScreenPoint to) {
    focus(s.display(), s.task_window());
    chord(s.display(), XK_Control_L, accelerator);
    drag(s.display(), at(origin, from), at(origin, to));
    const XWindow dialog = wait_for_window(s.display(), title);
    if (!dialog) return std::nullopt;
    return window_rect(s.display(), dialog);
}

// Presses a dialog's button until the dialog closes: a click that comes before a file dialog's
// end has given the dialog back its input is lost.
bool press_until_closed(VoduruSession& s, ScreenPoint button, const char* title) {
    return wait_until([&] {
        click(s.display(), button);
        return wait_until([&] { return find_windows(s.display(), title).empty(); }, std::chrono::seconds(2));
    });
}

// The picture button of the scenario, made through "Pulsanti" (template 10366).
bool make_button(VoduruSession& s, ScreenPoint origin) {
    const auto d = open_from_band(s, origin, XK_p, "Pulsanti", {100, 100}, {200, 160});
    if (!d) return false;
    click(s.display(), control(*d, 4, 4, 40, 12));  // "File..."
    if (!answer_file_dialog(s, "Scegli l'immagine", "bottone.bmp")) return false;
    // The dialog takes clicks again once its preview shows the picture.
    if (!s.wait_for_colour_run(kMagenta, kPictureWidth - 4)) return false;
    click(s.display(), control(*d, 110, 124, 30, 10));  // the "Up" state
    // "Azione": its list opened by the keyboard, the seventh entry "altra pagina" taken.
    click(s.display(), control(*d, 108, 149, 90, 12));
    key(s.display(), XK_F4);
    key(s.display(), XK_Home);
    for (int i = 0; i < 6; ++i) key(s.display(), XK_Down);
    key(s.display(), XK_Return);
    if (!answer_file_dialog(s, "Collega a:", "destinazione.pag")) return false;
    return press_until_closed(s, control(*d, 72, 188, 46, 13), "Pulsanti");  // "&Applica"
}

struct EmptyPage {
    VoduruSession s{"vuota.pag", "",
                    {{"vuota.pag", kEmptyPage},
                     {"destinazione.pag", kTargetPage},
                     {"bottone.bmp", solid_bmp(kPictureWidth, kPictureHeight, 255, 0, 255)}}};
    std::optional<ScreenPoint> origin;
    std::string page_path = s.folder() + "/vuota.pag";
    EmptyPage() {
        if (s.close_new_page_with_return()) origin = s.wait_for_page_origin();
    }
};

// The button made through its dialog is in the page file; Ctrl+Z gives back the file before.
std::string made_button(EmptyPage& p) {
    if (!make_button(p.s, *p.origin)) return {};
    std::string made;
    wait_until([&] {
        made = read_file(p.page_path);
        return made.find("pulsanti([pulsante(") != std::string::npos;
    });
    return made;
}

TEST(PropertyDialogs, APictureButtonMadeThroughItsDialogIsUndoneByCtrlZ) {
    EmptyPage p;
    ASSERT_TRUE(p.origin) << "the empty page did not show";
    const std::string before = read_file(p.page_path);
    const std::string made = made_button(p);
    ASSERT_NE(made.find("pulsante("), std::string::npos) << "no button was stored: " << made;
    EXPECT_NE(made.find("bottone.bmp"), std::string::npos) << made;
    EXPECT_NE(made.find("destinazione.pag"), std::string::npos) << made;
    focus(p.s.display(), p.s.task_window());
    chord(p.s.display(), XK_Control_L, XK_z);
    EXPECT_TRUE(wait_until([&] { return read_file(p.page_path) == before; })) << "Ctrl+Z did not give back the page";
}

TEST(PropertyDialogs, APictureButtonMadeThroughItsDialogOpensItsPageInReaderMode) {
    EmptyPage p;
    ASSERT_TRUE(p.origin) << "the empty page did not show";
    ASSERT_NE(made_button(p).find("pulsante("), std::string::npos) << "no button was stored";
    ASSERT_TRUE(p.s.enter_reader_mode());
    const auto button = p.s.wait_for_colour_run(kMagenta, kPictureWidth - 4);
    ASSERT_TRUE(button) << "the button's picture does not show in reader mode";
    click(p.s.display(), {button->x + kPictureWidth / 2, button->y + 4});
    EXPECT_TRUE(p.s.wait_for_colour_run(kGreen, 600)) << "the button did not open destinazione.pag";
    EXPECT_TRUE(p.s.no_error_box());
}

TEST(PropertyDialogs, APlacedPictureMadeThroughItsDialogIsStretchedOverItsBand) {
    EmptyPage p;
    ASSERT_TRUE(p.origin) << "the empty page did not show";
    const auto d = open_from_band(p.s, *p.origin, XK_i, "Immagini", {300, 100}, {500, 200});
    ASSERT_TRUE(d) << "the image dialog did not open";
    click(p.s.display(), control(*d, 6, 6, 44, 13));  // "File.."
    ASSERT_TRUE(answer_file_dialog(p.s, "Scegli l'immagine", "bottone.bmp"));
    ASSERT_TRUE(p.s.wait_for_colour_run(kMagenta, 40)) << "the preview does not show the picture";
    ASSERT_TRUE(press_until_closed(p.s, control(*d, 112, 192, 56, 15), "Immagini"));  // "&Applica"
    ASSERT_TRUE(wait_until([&] { return read_file(p.page_path).find("immagine(") != std::string::npos; }))
        << read_file(p.page_path);
    EXPECT_NE(read_file(p.page_path).find("\"stira\""), std::string::npos) << read_file(p.page_path);
    // Stretched, the 60 x 40 picture fills the 200 x 100 band; its inside is all magenta.
    EXPECT_TRUE(wait_until([&] {
        const Shot shot = screenshot(p.s.display());
        const ScreenPoint o = *p.origin;
        return count_colour(shot, kMagenta, o.x + 310, o.y + 110, o.x + 490, o.y + 190) == 180 * 80;
    })) << "the picture is not stretched over its band";
    EXPECT_TRUE(p.s.no_error_box());
}

}  // namespace
}  // namespace e2e
