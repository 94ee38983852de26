// "Cambia DIR ..." of "Nuova pagina" as a user on this system meets it: the folder dialog opens
// in the folder of the page shown (there a folder's bare name is enough), takes a full host path
// as typed (of two folders whose names differ only in case, the one typed), and the new page is
// written there.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/e2e/dialog_steps.h"

namespace e2e {
namespace {

bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Presses "Cambia DIR ..." and answers the folder dialog with `typed`; true once it closed.
bool change_folder(VoduruSession& s, const std::string& typed) {
    const XWindow dialog = wait_for_window(s.display(), "Nuova pagina");
    if (!dialog) return false;
    const ScreenPoint cambia_dir = control(dialog_area(s.display(), dialog, "Nuova pagina"), 13, 67, 52, 12);
    const auto shown = [&] { return !find_windows(s.display(), "Cambia DIR").empty(); };
    if (!press_until(s.display(), "Nuova pagina", [&] { click(s.display(), cambia_dir); }, shown))
        return false;
    return choose_file(s.display(), "Cambia DIR", typed,
                       [&] { return find_windows(s.display(), "Cambia DIR").empty(); });
}

TEST(FolderFields, CambiaDirOpensInThePageFolderAndTakesANativePathAsTyped) {
    VoduruSession s("lezione_1.pag", "altrove");
    ASSERT_EQ(::mkdir((s.folder() + "/Foto").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((s.folder() + "/FOTO").c_str(), 0755), 0);
    // The first "Nuova pagina" (of the folder the program was started from) is cancelled, so that
    // no temporary page is open to ask about when the page goes.
    ASSERT_TRUE(wait_for_window(s.display(), "Nuova pagina"));
    ASSERT_TRUE(press_until(s.display(), "Nuova pagina", [&] { key(s.display(), XK_Escape); },
                            [&] { return find_windows(s.display(), "Nuova pagina").empty(); }));
    ASSERT_TRUE(s.wait_for_page_origin());

    // File > "Nuova pagina", with the page of the course's folder open.
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));
    ASSERT_TRUE(pick_menu_item(s.display(), s.task_window(), 0, 0)) << "File > Nuova pagina";
    // The bare name of a folder beside the page: found only where the page lies, not in the
    // folder the program was started from nor at the root.
    ASSERT_TRUE(change_folder(s, "Foto")) << "the folder dialog did not take a folder of the page's folder";
    // A full host path, as typed.
    ASSERT_TRUE(change_folder(s, s.folder() + "/FOTO"));
    ASSERT_TRUE(s.close_new_page_with_return());  // "Crea"
    EXPECT_TRUE(wait_until([&] { return exists(s.folder() + "/FOTO/temporanea.pag"); }));
    EXPECT_FALSE(exists(s.folder() + "/Foto/temporanea.pag"));
    EXPECT_TRUE(s.no_error_box());
}

}  // namespace
}  // namespace e2e
