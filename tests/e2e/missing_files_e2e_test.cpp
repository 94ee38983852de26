// A teacher opens, in voduru started from another folder, a page that places a picture whose file
// is gone (taken from a folder outside the course): where the picture stood, a dotted frame with
// the file's name shows; dragged with the mouse, it moves, and the page saved with File > Salva
// pagina come holds it at its new place under its stored name; a double click tells that the file
// is missing, then opens the picture's dialog on that name.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "tests/e2e/dialog_steps.h"

namespace e2e {
namespace {

// The picture's line as the page stores it, at its place and at the place it is dragged to (by
// 120, 100), and the name its dialog's field shows for it (in the host's form).
const std::string kMissingAt = "immagine(\"C:\\\\Immagini\\\\foto.bmp\",\"stira\",\"1000 1 1\",100,100,260,220)";
const std::string kMissingMoved = "immagine(\"C:\\\\Immagini\\\\foto.bmp\",\"stira\",\"1000 1 1\",220,200,380,320)";
constexpr ScreenRect kMissingPlace{100, 100, 160, 120}, kMissingNewPlace{220, 200, 160, 120};
constexpr const char* kMissingShown = "/Immagini/foto.bmp";
// Menu items counted among the enabled ones: the page's File > Salva pagina come.
constexpr int kMissingFileMenu = 0, kMissingSaveAs = 2;

TEST(MissingFiles, APictureWhoseFileIsMissingIsSeenMovedSavedAndOpened) {
    VoduruSession s("pagina.pag", "altrove", {{"pagina.pag", kEmptyPage + ("immagini_assolute([" + kMissingAt + "])\r\n")}});
    const std::optional<ScreenPoint> origin = named_page_without_new_page(s);
    ASSERT_TRUE(origin) << "the page did not show";
    Display* d = s.display();
    s.settled_page(*origin);
    ASSERT_TRUE(missing_marked(screenshot(d), *origin, kMissingPlace)) << "no mark where the picture stands";

    drag(d, at(*origin, {180, 160}), at(*origin, {300, 260}));
    EXPECT_TRUE(wait_until([&] {
        const Shot shot = screenshot(d);
        return missing_marked(shot, *origin, kMissingNewPlace) && missing_dark_in(shot, *origin, {100, 100, 120, 1}) == 0;
    })) << "the mark did not follow the mouse";
    ASSERT_TRUE(pick_menu_item(d, s.task_window(), kMissingFileMenu, kMissingSaveAs)) << "File > Salva pagina come";
    const std::string saved = s.folder() + "/spostata.pag";
    ASSERT_TRUE(choose_file(d, "Salva la pagina", "spostata", [&] { return find_windows(d, "Salva la pagina").empty(); }));
    ASSERT_TRUE(wait_until([&] { return read_file(saved).find(kMissingMoved) != std::string::npos; }))
        << "the saved page does not hold the picture at its new place: " << read_file(saved);

    const ScreenPoint middle = at(*origin, {300, 230});
    click(d, middle);
    click(d, middle);
    ASSERT_TRUE(dismiss_note(d)) << "no note of the missing file";
    const XWindow dialog = wait_for_window(d, "Immagini");
    ASSERT_TRUE(dialog) << "no picture dialog";
    const DialogArea box = dialog_area(d, dialog, "Immagini");
    // The dialog as drawn, its preview painted; then its file's name copied as a user copies it.
    settled_area(d, s.program().pid(), {box.rect.x, box.rect.y}, box.rect.width, box.rect.height);
    std::string shown;
    wait_until(
        [&] {
            focus(d, dialog);
            click(d, control(box, 56, 6, 238, 13));
            chord(d, XK_Control_L, XK_a);
            chord(d, XK_Control_L, XK_c);
            return !(shown = clipboard_text(d)).empty();
        },
        kPatience, std::chrono::milliseconds(500));
    EXPECT_EQ(shown, kMissingShown) << "the dialog does not show the stored name";
    const std::string before = read_file(saved);
    EXPECT_TRUE(press_until_closed(s, control(box, 174, 192, 56, 15), "Immagini")) << "\"&Cancella\"";
    EXPECT_EQ(read_file(saved), before);
    EXPECT_TRUE(s.no_error_box());
}

}  // namespace
}  // namespace e2e
