// The teacher's first road with the MOUSE: menus picked by clicks on the menu bar and on their
// items (the keyboard's accelerators take another path). A new page made through File > Nuovo,
// then every menu of its window opened and closed; the lesson and exercise wizards picked from
// the File menu through to their pages, then F7; a page named on the command line takes new
// objects as one opened with "Apri"; a tree moved through its dialog comes back with Ctrl+Z; the
// Word Processor picked from the File menu takes typed text.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "tests/e2e/dialog_steps.h"
#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

// The items of the start menu ("File" of the frame without a page).
constexpr int kNuovo = 0, kLessonWizard = 2, kExerciseWizard = 3, kWordProcessor = 4;

// Presses Return in each dialog of `steps`, in turn, until it closes.
void return_through(VoduruSession& s, const std::vector<const char*>& steps) {
    for (const char* step : steps) {
        ASSERT_TRUE(wait_for_window(s.display(), step)) << step;
        ASSERT_TRUE(press_until(s.display(), step, [&] { key(s.display(), XK_Return); },
                                [&] { return find_windows(s.display(), step).empty(); }))
            << step;
    }
}

TEST(MouseMenus, ANewPageMadeFromTheFileMenuThenEveryMenuOfItsWindow) {
    VoduruSession s("");
    const XWindow task = task_with_menus(s);
    ASSERT_TRUE(task);
    ASSERT_TRUE(pick_menu_item(s.display(), task, 0, kNuovo)) << "File > Nuovo";
    ASSERT_TRUE(s.close_new_page_with_return()) << "\"Crea\" in \"Nuova pagina\"";
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); })) << "no page window";
    const std::vector<ScreenPoint> titles = menu_bar_titles(s.display(), task);
    ASSERT_GE(titles.size(), 10u) << "the page window's menus";
    for (const ScreenPoint& title : titles) {
        ASSERT_TRUE(open_menu_by_mouse(s.display(), title)) << "no menu at " << title.x;
        click(s.display(), title);  // the same title closes it
        ASSERT_TRUE(wait_until([&] { return popup_windows(s.display()).empty(); })) << "the menu stays at " << title.x;
        ASSERT_TRUE(s.program().running()) << "the program ended after the menu at " << title.x;
    }
    EXPECT_TRUE(s.no_error_box());
}

class MouseWizards : public ::testing::TestWithParam<int> {};

TEST_P(MouseWizards, AWizardPickedFromTheFileMenuMakesItsPagesThenF7) {
    const std::string program = program_folder_copy();
    ::setenv("PELAGRIN_HOME", program.c_str(), 1);
    VoduruSession s("");
    ::unsetenv("PELAGRIN_HOME");
    const XWindow task = task_with_menus(s);
    ASSERT_TRUE(task);
    const bool lesson = GetParam() == kLessonWizard;
    ASSERT_TRUE(pick_menu_item(s.display(), task, 0, GetParam()));
    if (lesson) {
        // The layout picker keeps Return: its OK is clicked; Return is "Crea le pagine".
        const char* picker = "Tipologia grafica della lezione";
        const XWindow dialog = wait_for_window(s.display(), picker);
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(press_until_closed(s, control(dialog_area(s.display(), dialog, picker), 130, 100, 90, 14), picker));
        return_through(s, {"Autocomposizione lezione"});
    } else {
        return_through(s, {"Scelta tipo esercizio", "Tipo Domanda", "Tipologia risposte", "Tipo Avanzamento",
                           "Valutazione"});
    }
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); })) << "the first page did not open";
    const std::vector<ScreenPoint> titles = menu_bar_titles(s.display(), task);
    ASSERT_FALSE(titles.empty());
    ASSERT_TRUE(open_menu_by_mouse(s.display(), titles.front()));
    click(s.display(), titles.front());
    ASSERT_TRUE(wait_until([&] { return popup_windows(s.display()).empty(); }));
    EXPECT_TRUE(s.enter_reader_mode()) << "F7";
    EXPECT_TRUE(s.program().running());
    EXPECT_TRUE(s.no_error_box());
}

INSTANTIATE_TEST_SUITE_P(FileMenu, MouseWizards, ::testing::Values(kLessonWizard, kExerciseWizard),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == kLessonWizard ? "Lesson" : "Exercise");
                         });

// "Nuova pagina" cancelled with Esc: the page named on the command line opens as "Apri" opens it,
// so Oggetti > Pulsanti and a rubber band open the button dialog.
TEST(MouseMenus, APageNamedOnTheCommandLineTakesNewObjects) {
    VoduruSession s("pagina2.pag", "", {{"pagina2.pag", kEmptyPage}});
    ASSERT_TRUE(wait_for_window(s.display(), "Nuova pagina"));
    ASSERT_TRUE(press_until(s.display(), "Nuova pagina", [&] { key(s.display(), XK_Escape); },
                            [&] { return find_windows(s.display(), "Nuova pagina").empty(); }));
    const auto origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin) << "the page did not show";
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));
    constexpr int kOggetti = 4, kPulsanti = 1;
    ASSERT_TRUE(pick_menu_item(s.display(), s.task_window(), kOggetti, kPulsanti));
    drag(s.display(), at(*origin, {100, 100}), at(*origin, {200, 160}));
    EXPECT_TRUE(wait_for_window(s.display(), "Pulsanti")) << "the band opened no dialog";
    EXPECT_TRUE(s.no_error_box());
}

// lezione_4's tree moved from left 420 to 430 in its dialog, then Ctrl+Z: the page file has its
// old bytes and the tree stands at its old place again.
TEST(MouseMenus, UndoAfterApplyPutsTheTreeBack) {
    VoduruSession s("lezione_4.pag");
    ASSERT_TRUE(s.close_new_page_with_return());
    const auto origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin) << "lezione_4 did not show";
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));
    const std::string file = s.folder() + "/lezione_4.pag";
    const std::string before = read_file(file);
    const ScreenPoint edge = at(*origin, {425, 300});  // inside the tree at 420, outside at 430
    s.settled_page(*origin);
    const std::uint32_t tree = screenshot(s.display()).at(edge.x, edge.y);

    const ScreenPoint inside = at(*origin, {520, 400});
    ASSERT_TRUE(wait_until([&] {
        move_pointer(s.display(), inside);
        click(s.display(), inside);
        click(s.display(), inside);
        return wait_until([&] { return !find_windows(s.display(), "albero").empty(); }, std::chrono::seconds(5));
    })) << "a double click opened no tree dialog";
    const DialogArea d = dialog_area(s.display(), find_windows(s.display(), "albero").front(), "albero");
    click(s.display(), control(d, 108, 40, 50, 12));  // the left coordinate
    chord(s.display(), XK_Control_L, XK_a);
    type_name(s.display(), "430");
    key(s.display(), XK_Return);  // "&Applica"
    ASSERT_TRUE(wait_for_no_window(s.display(), "albero"));
    ASSERT_TRUE(wait_until([&] { return read_file(file) != before; })) << "Applica saved nothing";
    ASSERT_TRUE(wait_until([&] { return screenshot(s.display()).at(edge.x, edge.y) != tree; })) << "the tree did not move";

    focus(s.display(), s.task_window());
    chord(s.display(), XK_Control_L, XK_z);
    EXPECT_TRUE(wait_until([&] { return read_file(file) == before; })) << "Ctrl+Z gave back other bytes";
    EXPECT_TRUE(wait_until([&] { return screenshot(s.display()).at(edge.x, edge.y) == tree; }))
        << "the tree stays at its new place";
    EXPECT_TRUE(s.no_error_box());
}

// File > Word Processor picked with the mouse opens the writer's document window in the frame:
// a white page that takes what the teacher types.
TEST(MouseMenus, TheWordProcessorPickedFromTheFileMenuTakesTypedText) {
    VoduruSession s("");
    const XWindow task = task_with_menus(s);
    ASSERT_TRUE(task);
    const Shot before = screenshot(s.display());
    const int white_before = count_colour(before, 0xFFFFFF, 0, 0, before.width, before.height);
    ASSERT_TRUE(pick_menu_item(s.display(), task, 0, kWordProcessor)) << "File > Word Processor";
    // The text area is 630 x 450 pixels of white.
    ASSERT_TRUE(wait_until([&] {
        const Shot now = screenshot(s.display());
        return count_colour(now, 0xFFFFFF, 0, 0, now.width, now.height) > white_before + 200000;
    })) << "no document window";
    const Shot open = screenshot(s.display());
    const int white_open = count_colour(open, 0xFFFFFF, 0, 0, open.width, open.height);
    type_name(s.display(), "ciao ciao");
    EXPECT_TRUE(wait_until([&] {
        const Shot now = screenshot(s.display());
        return count_colour(now, 0xFFFFFF, 0, 0, now.width, now.height) < white_open - 40;
    })) << "the typed text does not show";
    EXPECT_TRUE(s.program().running());
    EXPECT_TRUE(s.no_error_box());
}

}  // namespace
}  // namespace e2e
