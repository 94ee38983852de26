// The teacher's pages land where the teacher works, with voduru started from a folder other than
// the course's and the menus picked with the mouse: "Salva pagina come" with a bare name, after a
// picture was chosen from a second folder, writes beside the page; the lesson wizard after
// File > Nuovo in an empty folder writes its pages there and nothing into the program folder; a
// wizard cancelled leaves the folder where "Apri" finds a page by its name; a button given a
// ready-made picture of the program's "pulsanti" leaves the teacher in their folder, where
// File > Nuova pagina then writes its page.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tests/e2e/dialog_steps.h"

namespace e2e {
namespace {

// Items of the menus, counted among their enabled items: the start menu's File, the page's File
// and Sfondi.
constexpr int kFile = 0, kSfondi = 2;
constexpr int kApri = 1, kLessonWizard = 2;
constexpr int kSalvaPaginaCome = 2, kImmaginiDaFile = 1;

bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Every file under `folder`, by its path.
std::set<std::string> files_under(const std::string& folder) {
    std::set<std::string> all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) all.insert(entry.path().string());
    return all;
}

// A program folder of its own (PELAGRIN_HOME), and voduru started with `page` from `start`, the
// `files` written into the course first.
struct Started {
    std::string program = program_folder_copy();
    std::unique_ptr<VoduruSession> session;
    Started(const std::string& page, const std::string& start,
            const std::vector<std::pair<std::string, std::string>>& files = {}) {
        ::setenv("PELAGRIN_HOME", program.c_str(), 1);
        session = std::make_unique<VoduruSession>(page, start, files);
        ::unsetenv("PELAGRIN_HOME");
    }
};

// Clicks "OK" of the lesson wizard's layout picker until it closes.
bool take_the_layout(VoduruSession& s) {
    const char* picker = "Tipologia grafica della lezione";
    const XWindow dialog = wait_for_window(s.display(), picker);
    return dialog && press_until_closed(s, control(dialog_area(s.display(), dialog, picker), 130, 100, 90, 14), picker);
}

TEST(WorkFolder, SaveAsWithABareNameWritesBesideThePageAfterAPictureOfAnotherFolder) {
    Started started("lezione_1.pag", "altrove");
    VoduruSession& s = *started.session;
    std::filesystem::create_directories(s.folder() + "/seconda");
    std::ofstream(s.folder() + "/seconda/sole.bmp", std::ios::binary) << solid_bmp(40, 30, 255, 0, 0);
    ASSERT_TRUE(wait_for_window(s.display(), "Nuova pagina"));
    ASSERT_TRUE(press_until(s.display(), "Nuova pagina", [&] { key(s.display(), XK_Escape); },
                            [&] { return find_windows(s.display(), "Nuova pagina").empty(); }));
    ASSERT_TRUE(s.wait_for_page_origin());
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));

    // Sfondi > Immagini da file: a picture of the second folder, which becomes the current one.
    ASSERT_TRUE(pick_menu_item(s.display(), s.task_window(), kSfondi, kImmaginiDaFile)) << "Sfondi > Immagini da file";
    ASSERT_TRUE(answer_file_dialog(s, "Carica uno sfondo", s.folder() + "/seconda/sole.bmp"));
    ASSERT_TRUE(wait_until([&] { return read_file(s.folder() + "/lezione_1.pag").find("sole.bmp") != std::string::npos; }))
        << "the background was not taken";

    ASSERT_TRUE(pick_menu_item(s.display(), s.task_window(), kFile, kSalvaPaginaCome)) << "File > Salva pagina come";
    ASSERT_TRUE(choose_file(s.display(), "Salva la pagina", "pagina1",
                            [&] { return find_windows(s.display(), "Salva la pagina").empty(); }));
    EXPECT_TRUE(wait_until([&] { return exists(s.folder() + "/pagina1.pag"); })) << "not beside the page";
    EXPECT_FALSE(exists(s.folder() + "/seconda/pagina1.pag"));
    EXPECT_FALSE(exists(s.folder() + "/altrove/pagina1.pag"));
    EXPECT_TRUE(s.no_error_box());
}

TEST(WorkFolder, TheLessonWizardAfterNuovoInAnEmptyFolderWritesThereAndNotIntoTheProgramFolder) {
    Started started("", "vuota");
    VoduruSession& s = *started.session;
    const std::set<std::string> program_before = files_under(started.program);
    const XWindow task = task_with_menus(s);
    ASSERT_TRUE(task);
    ASSERT_TRUE(pick_menu_item(s.display(), task, kFile, 0)) << "File > Nuovo";
    ASSERT_TRUE(s.close_new_page_with_return()) << "\"Crea\" in \"Nuova pagina\"";
    const std::string empty = s.folder() + "/vuota";
    ASSERT_TRUE(wait_until([&] { return exists(empty + "/temporanea.pag"); }));
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));

    // The page's menus have no wizard: its accelerator, Ctrl+L, opens it.
    focus(s.display(), s.task_window());
    chord(s.display(), XK_Control_L, XK_l);
    ASSERT_TRUE(take_the_layout(s));
    const char* lesson = "Autocomposizione lezione";
    ASSERT_TRUE(wait_for_window(s.display(), lesson));
    ASSERT_TRUE(press_until(s.display(), lesson, [&] { key(s.display(), XK_Return); },
                            [&] { return find_windows(s.display(), lesson).empty(); }))
        << "\"Crea le pagine\"";
    EXPECT_TRUE(wait_until([&] { return exists(empty + "/lezione_generica_10.pag"); })) << "the pages are not there";
    EXPECT_TRUE(exists(empty + "/lezione_generica_1.pag"));
    EXPECT_EQ(files_under(started.program), program_before) << "the program folder was written";
    EXPECT_TRUE(s.no_error_box());
}

TEST(WorkFolder, ACancelledWizardLeavesTheFolderWhereApriFindsAPageByItsName) {
    Started started("", "altrove");
    VoduruSession& s = *started.session;
    std::ofstream(s.folder() + "/altrove/mia.pag", std::ios::binary) << kEmptyPage;
    const XWindow task = task_with_menus(s);
    ASSERT_TRUE(task);
    ASSERT_TRUE(pick_menu_item(s.display(), task, kFile, kLessonWizard)) << "File > Autocomposizione lezione";
    ASSERT_TRUE(take_the_layout(s));
    const char* lesson = "Autocomposizione lezione";
    const XWindow dialog = wait_for_window(s.display(), lesson);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(press_until_closed(s, control(dialog_area(s.display(), dialog, lesson), 118, 154, 40, 12), lesson))
        << "\"Cancella\"";

    ASSERT_TRUE(pick_menu_item(s.display(), task, kFile, kApri)) << "File > Apri";
    EXPECT_TRUE(choose_file(s.display(), "Apri la pagina", "mia.pag",
                            [&] { return find_windows(s.display(), "Apri la pagina").empty(); }))
        << "the page typed by name was not found";
    EXPECT_TRUE(wait_until([&] { return s.author_menus_show(); })) << "the page did not open";
    EXPECT_TRUE(s.no_error_box());
}

TEST(WorkFolder, AReadyMadeButtonPictureLeavesNuovaPaginaInTheTeachersFolder) {
    Started started("vuota.pag", "altrove", {{"vuota.pag", kEmptyPage}});
    VoduruSession& s = *started.session;
    const std::set<std::string> program_before = files_under(started.program);
    const std::optional<ScreenPoint> origin = named_page_without_new_page(s);
    ASSERT_TRUE(origin) << "the page did not show";

    // "Pulsanti" over a band; "Scegli le risorse": its second group, "indietro", clicked (until
    // the dialog takes the click), whose list opens with its first picture chosen; "&OK", then
    // "&Applica".
    const auto d = open_from_band(s, *origin, XK_p, "Pulsanti", {100, 100}, {200, 160});
    ASSERT_TRUE(d) << "no \"Pulsanti\"";
    const auto list_shown = [&] { return !find_windows(s.display(), "Lista").empty(); };
    ASSERT_TRUE(wait_until([&] {
        click(s.display(), control(*d, 8, 128, 56, 6));
        return wait_until(list_shown, std::chrono::seconds(2));
    })) << "no list of ready-made pictures";
    const XWindow list = find_windows(s.display(), "Lista").front();
    ASSERT_TRUE(press_until_closed(s, control(dialog_area(s.display(), list, "Lista"), 44, 108, 52, 15), "Lista"));
    ASSERT_TRUE(press_until_closed(s, control(*d, 72, 196, 46, 13), "Pulsanti")) << "\"&Applica\"";
    ASSERT_TRUE(wait_until([&] { return read_file(s.folder() + "/vuota.pag").find("indietro1.bmp") != std::string::npos; }))
        << "the button was not stored with the program's picture";

    // File > Nuova pagina first asks about the edited page, already saved: "No" (Tab from "Si").
    ASSERT_TRUE(pick_menu_item(s.display(), s.task_window(), kFile, 0)) << "File > Nuova pagina";
    const XWindow question = wait_for_window(s.display(), "Modifiche");
    ASSERT_TRUE(question);
    ASSERT_TRUE(wait_for_idle(s.program().pid()));
    focus(s.display(), question);
    key(s.display(), XK_Tab);
    key(s.display(), XK_space);
    ASSERT_TRUE(s.close_new_page_with_return()) << "\"Crea\"";
    EXPECT_TRUE(wait_until([&] { return exists(s.folder() + "/temporanea.pag"); })) << "not in the teacher's folder";
    EXPECT_FALSE(exists(started.program + "/pulsanti/temporanea.pag")) << "written into the program's buttons";
    EXPECT_EQ(files_under(started.program), program_before) << "the program folder was written";
    EXPECT_FALSE(exists(s.folder() + "/altrove/temporanea.pag"));
    EXPECT_TRUE(s.no_error_box());
}

}  // namespace
}  // namespace e2e
