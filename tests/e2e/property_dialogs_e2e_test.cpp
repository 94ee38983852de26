// A teacher makes a page act through the property dialogs, by mouse and keys: on an empty page,
// Ctrl+P and a rubber band open "Pulsanti"; "File..." picks the button's picture, the Up state's
// "Azione" list picks "altra pagina" and the page to open, "Applica" stores the button. Ctrl+Z
// gives back the page file as it was; in reader mode, the button opens the other page.
// And a placed picture made through "Immagini" shows stretched over the band it was drawn in; a
// dialog opened over a band and answered with "&Cancella" or Esc leaves no trace of the band.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/dialog_steps.h"
#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// The page the button opens, all green.
constexpr const char* kTargetPage = "sfondo([colore(65280,0,0,640,480)],[])\r\n";

// "Pulsanti" (template 10366) over a band, with its picture picked and its "Up" state shown.
std::optional<DialogArea> open_button_up_state(VoduruSession& s, ScreenPoint origin) {
    const auto d = open_button_with_picture(s, origin, "bottone.bmp", kMagenta, kPictureWidth - 4);
    if (d) click(s.display(), control(*d, 110, 124, 26, 10));  // the "Up" state
    return d;
}

// Entries of the state's "Azione" list, and the list in dialog units.
constexpr int kAltraPagina = 6, kFileVocale = 11;
ScreenPoint azione_list(const DialogArea& d) { return control(d, 108, 149, 90, 12); }

// The picture button of the scenario: "Azione" takes "altra pagina" and the page to open.
bool make_button(VoduruSession& s, ScreenPoint origin) {
    const auto d = open_button_up_state(s, origin);
    if (!d) return false;
    if (!pick_list_entry(s, azione_list(*d), kAltraPagina)) return false;
    if (!answer_file_dialog(s, "Collega a:", "destinazione.pag")) return false;
    return press_until_closed(s, control(*d, 72, 196, 46, 13), "Pulsanti");  // "&Applica"
}

// The empty page, the page its button opens and the button's picture, written into the course.
std::vector<std::pair<std::string, std::string>> empty_page_files() {
    return {{"vuota.pag", kEmptyPage},
            {"destinazione.pag", kTargetPage},
            {"bottone.bmp", solid_bmp(kPictureWidth, kPictureHeight, 255, 0, 255)}};
}

struct EmptyPage {
    VoduruSession s{"vuota.pag", "", empty_page_files()};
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

// The link's page chooser names no folder: it starts in the folder of the page being edited, also
// after the sound chooser of the same list, answered with a sound of another folder, made that
// folder the current one. A page of the page's folder is then found there by its bare name.
TEST(PropertyDialogs, TheLinksPageChooserStartsInThePagesFolderAfterASoundOfAnotherFolder) {
    VoduruSession s("vuota.pag", "altrove", empty_page_files());
    std::filesystem::create_directories(s.folder() + "/suoni");
    std::ofstream(s.folder() + "/suoni/campana.wav", std::ios::binary) << "RIFF";
    const std::optional<ScreenPoint> origin = named_page_without_new_page(s);
    ASSERT_TRUE(origin) << "the empty page did not show";
    const auto d = open_button_up_state(s, *origin);
    ASSERT_TRUE(d) << "no button dialog with its picture";
    ASSERT_TRUE(pick_list_entry(s, azione_list(*d), kFileVocale));
    ASSERT_TRUE(answer_file_dialog(s, "Collega a:", s.folder() + "/suoni/campana.wav")) << "no sound chooser";
    // The dialog takes clicks again once the program has done with the sound, whose name now
    // heads the list.
    ASSERT_TRUE(wait_for_idle(s.program().pid()));
    ASSERT_TRUE(pick_list_entry(s, azione_list(*d), kAltraPagina + 1));
    EXPECT_TRUE(answer_file_dialog(s, "Collega a:", "destinazione.pag"))
        << "the page chooser did not start in the page's folder";
    EXPECT_TRUE(s.no_error_box());
}

// Return on the open "Azione" list takes its entry and nothing more: "file vocale" taken with the
// keyboard alone, its keys typed without waiting for the list, opens the sound chooser, and once a
// sound is chosen "Pulsanti" is still open, its "&Applica" not pressed; "&Cancella" then leaves
// the page file as it was.
TEST(PropertyDialogs, AListEntryTakenWithReturnLeavesTheButtonDialogOpen) {
    EmptyPage p;
    ASSERT_TRUE(p.origin) << "the empty page did not show";
    std::ofstream(p.s.folder() + "/campana.wav", std::ios::binary) << "RIFF";
    const std::string before = read_file(p.page_path);
    const auto d = open_button_up_state(p.s, *p.origin);
    ASSERT_TRUE(d) << "no button dialog with its picture";
    click(p.s.display(), azione_list(*d));
    key(p.s.display(), XK_F4);
    key(p.s.display(), XK_Home);
    for (int i = 0; i < kFileVocale; ++i) key(p.s.display(), XK_Down);
    key(p.s.display(), XK_Return);
    ASSERT_TRUE(answer_file_dialog(p.s, "Collega a:", p.s.folder() + "/campana.wav")) << "no sound chooser";
    ASSERT_TRUE(wait_for_idle(p.s.program().pid()));
    const auto closed = [&] { return find_windows(p.s.display(), "Pulsanti").empty(); };
    EXPECT_FALSE(wait_until(closed, std::chrono::seconds(2))) << "Return on the list applied the dialog";
    EXPECT_EQ(read_file(p.page_path), before);
    if (!closed()) {
        EXPECT_TRUE(press_until_closed(p.s, control(*d, 122, 196, 46, 13), "Pulsanti"));  // "&Cancella"
        EXPECT_EQ(read_file(p.page_path), before) << "Cancel changed the page";
    }
    EXPECT_TRUE(p.s.no_error_box());
    if (HasFailure()) p.s.keep_screenshot("list_return.png");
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

// The dialogs opened over a band in two insertion modes, each ended without an object: "Immagini"
// (modal) with "&Cancella", "Pulsanti" (modeless) with Esc. While the dialog is open its band
// shows; once it is closed, the repaint gives back the page as it was under the band.
TEST(PropertyDialogs, ADialogEndedWithoutAnObjectLeavesNoBandBehind) {
    EmptyPage p;
    ASSERT_TRUE(p.origin) << "the empty page did not show";
    const struct {
        unsigned long accelerator;
        const char* title;
        ScreenPoint from, to;
        bool escape;
        ScreenPoint cancel;  // in dialog units: the "&Cancella" button's rectangle
        ScreenPoint cancel_size;
    } ways[] = {
        {XK_i, "Immagini", {300, 100}, {500, 200}, false, {174, 192}, {56, 15}},
        {XK_p, "Pulsanti", {60, 250}, {200, 330}, true, {}, {}},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.title);
        const ScreenPoint from = at(*p.origin, {w.from.x - 2, w.from.y - 2});
        const ScreenRect area{from.x, from.y, w.to.x - w.from.x + 5, w.to.y - w.from.y + 5};
        const std::vector<std::uint32_t> clean = screenshot(p.s.display(), area).pixels;
        const auto d = open_from_band(p.s, *p.origin, w.accelerator, w.title, w.from, w.to);
        ASSERT_TRUE(d) << "the dialog did not open";
        EXPECT_TRUE(wait_until([&] { return screenshot(p.s.display(), area).pixels != clean; }))
            << "the band does not show beside the open dialog";
        if (w.escape) {
            focus(p.s.display(), wait_for_window(p.s.display(), w.title));
            key(p.s.display(), XK_Escape);
        } else {
            click(p.s.display(), control(*d, w.cancel.x, w.cancel.y, w.cancel_size.x, w.cancel_size.y));
        }
        ASSERT_TRUE(wait_for_no_window(p.s.display(), w.title)) << "the dialog did not close";
        EXPECT_TRUE(wait_until([&] { return screenshot(p.s.display(), area).pixels == clean; }))
            << "the band is left on the page";
        EXPECT_TRUE(p.s.no_error_box());
        if (HasFailure()) {
            p.s.keep_screenshot(std::string("band_") + w.title + ".png");
            return;
        }
    }
}

}  // namespace
}  // namespace e2e
