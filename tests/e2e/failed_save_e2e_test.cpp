// A save that fails loses nothing: the teacher nudges the tree of "lezione_1.pag", the course
// folder then turns read-only and the next nudge cannot be saved (a note says so); with the folder
// writable again, Ctrl+Z twice gives back the page file byte for byte as it was before the first
// nudge.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QString>

#include "tests/e2e/voduru_session.h"
#include "tests/platform/unwritable_folder.h"

namespace e2e {
namespace {

// Takes the folder's write refusal back whatever the scenario's end.
class WritableAgain {
public:
    explicit WritableAgain(QString folder) : folder_(std::move(folder)) {}
    ~WritableAgain() { test_support::set_folder_writable(folder_, true); }

private:
    QString folder_;
};

TEST(FailedSave, AnEditThatCannotBeSavedIsNotedAndUndoGivesBackTheFirstFile) {
    VoduruSession s("lezione_1.pag");
    ASSERT_TRUE(s.close_new_page_with_return());
    const std::optional<ScreenPoint> origin = s.wait_for_page_origin();
    ASSERT_TRUE(origin);
    ASSERT_TRUE(wait_until([&] { return s.author_menus_show(); }));
    const std::string page = s.folder() + "/lezione_1.pag";
    const std::string first = read_file(page);
    const WritableAgain writable(QString::fromStdString(s.folder()));

    click(s.display(), at(*origin, {100, 200}));
    key(s.display(), XK_Right);
    ASSERT_TRUE(wait_until([&] { return read_file(page).find("\"albero.bmp\",\"stira\",\"1000 1 1\",41,120,191,300") != std::string::npos; }))
        << "the first nudge was not saved";
    const std::string nudged = read_file(page);

    if (!test_support::set_folder_writable(QString::fromStdString(s.folder()), false))
        GTEST_SKIP() << "this system cannot make a folder refuse new files";
    key(s.display(), XK_Right);
    const XWindow note = wait_for_window(s.display(), "Note");
    ASSERT_TRUE(note) << "no note about the failed save";
    EXPECT_EQ(read_file(page), nudged);
    focus(s.display(), note);
    key(s.display(), XK_Return);
    ASSERT_TRUE(wait_for_no_window(s.display(), "Note"));
    ASSERT_TRUE(test_support::set_folder_writable(QString::fromStdString(s.folder()), true));

    // The closed note leaves no window with the keyboard: give it back to the program's frame,
    // as a user clicking its title bar would, so that Ctrl+Z reaches the page.
    focus(s.display(), s.task_window());
    chord(s.display(), XK_Control_L, XK_z);
    EXPECT_TRUE(wait_until([&] { return read_file(page) == first; })) << "Ctrl+Z did not give back the first file";
    chord(s.display(), XK_Control_L, XK_z);
    EXPECT_TRUE(wait_until([&] { return s.no_error_box(); }));
    EXPECT_EQ(read_file(page), first);
    EXPECT_TRUE(find_windows(s.display(), "Note").empty());
    if (HasFailure()) s.keep_screenshot("failed_save.png");
}

}  // namespace
}  // namespace e2e
