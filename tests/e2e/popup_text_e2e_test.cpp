// A teacher gives a picture button a pop-up text by mouse and keys: on an empty page, Ctrl+P and a
// rubber band open "Pulsanti"; "File..." picks the button's picture, the "Move in" state's "Testo"
// opens the pop-up text dialog, where the text and a green background are typed and "&Accetta"
// gives the text back to "Pulsanti". In reader mode the pointer over the button shows the text in
// its green box under the button.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/dialog_steps.h"
#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// Fills the pop-up text dialog (template 10216): the text, a green background, "&Accetta".
bool fill_popup_text(VoduruSession& s) {
    const XWindow dialog = wait_for_window(s.display(), "Testo");
    if (!dialog) return false;
    const DialogArea d = dialog_area(s.display(), dialog, "Testo");
    click(s.display(), control(d, 8, 6, 184, 56));  // the text
    type_name(s.display(), "ciao");
    click(s.display(), control(d, 62, 103, 50, 12));  // the background colour, 16777215 at first
    key(s.display(), XK_End);
    for (int i = 0; i < 8; ++i) key(s.display(), XK_BackSpace);
    type_name(s.display(), "65280");
    return press_until_closed(s, control(d, 142, 102, 50, 14), "Testo");  // "&Accetta"
}

// The picture button with its pop-up text, made through "Pulsanti".
bool make_button_with_popup(VoduruSession& s, ScreenPoint origin) {
    const auto d = open_button_with_picture(s, origin, "bottone.bmp", kMagenta, kPictureWidth - 4);
    if (!d) return false;
    click(s.display(), control(*d, 136, 124, 38, 10));  // the "Move in" state
    click(s.display(), control(*d, 4, 181, 30, 11));    // "Testo"
    if (!fill_popup_text(s)) return false;
    return press_until_closed(s, control(*d, 72, 196, 46, 13), "Pulsanti");  // "&Applica"
}

TEST(PopupText, APopUpTextMadeThroughItsDialogShowsUnderTheButtonOnHover) {
    VoduruSession s{"vuota.pag", "",
                    {{"vuota.pag", kEmptyPage},
                     {"bottone.bmp", solid_bmp(kPictureWidth, kPictureHeight, 255, 0, 255)}}};
    ASSERT_TRUE(s.close_new_page_with_return());
    const auto origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin) << "the empty page did not show";
    ASSERT_TRUE(make_button_with_popup(s, *origin)) << "the button was not made through its dialogs";
    const std::string page_path = s.folder() + "/vuota.pag";
    ASSERT_TRUE(wait_until([&] { return read_file(page_path).find("ciao;") != std::string::npos; }))
        << "no pop-up text was stored: " << read_file(page_path);
    EXPECT_NE(read_file(page_path).find(" 0 65280"), std::string::npos) << read_file(page_path);

    ASSERT_TRUE(s.enter_reader_mode());
    const auto button = s.wait_for_colour_run(kMagenta, kPictureWidth - 4);
    ASSERT_TRUE(button) << "the button's picture does not show in reader mode";
    EXPECT_FALSE(find_colour_run(screenshot(s.display()), kGreen, 20)) << "the pop-up shows before the hover";
    move_pointer(s.display(), {button->x + kPictureWidth / 2, button->y + 4});
    const auto box = s.wait_for_colour_run(kGreen, 20);
    ASSERT_TRUE(box) << "the pop-up text does not show on hover";
    EXPECT_GT(box->y, button->y) << "the pop-up is not under the button";
    // The text is drawn in black inside the box, clear of its border.
    const Shot shot = screenshot(s.display());
    EXPECT_GT(count_colour(shot, 0x000000, box->x + 2, box->y + 1, box->x + 18, box->y + 12), 5) << "no text in the box";
    EXPECT_TRUE(s.no_error_box());
}

}  // namespace
}  // namespace e2e
