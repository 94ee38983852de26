// A teacher's page file over 16 MB, too large to read: voduru started with its name, then File >
// Apri picked with the mouse and the name typed into "Apri la pagina", each tell it in one note
// and open no page window, so no edit can save an empty page over it; the file stays as it was.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFileInfo>
#include <QString>

#include "tests/e2e/dialog_steps.h"
#include "tests/e2e/voduru_session.h"

namespace e2e {
namespace {

constexpr int kStartApri = 1;  // the second item of the start menu

// Waits for the note and closes it with Return; true once it has come and gone and no second note,
// no error box and no "Nuova pagina" came after it within two seconds.
bool only_one_note(VoduruSession& s) {
    Display* d = s.display();
    if (!dismiss_note(d)) return false;
    const bool more = wait_until([&] { return !find_windows(d, "Note").empty() || !find_windows(d, "Nuova pagina").empty(); },
                                 std::chrono::seconds(2));
    return !more && s.no_error_box();
}

TEST(OversizePage, NamedOnTheCommandLineOrOpenedWithApriItIsToldAndLeftAlone) {
    std::string large = "sfondo([colore(16777214,0,0,640,480)],[])\r\n";
    large.resize((std::size_t{16} << 20) + 1, ' ');
    VoduruSession s("grande.pag", "altrove", {{"grande.pag", large}});
    const QString page = QString::fromStdString(s.folder() + "/grande.pag");
    const QDateTime changed = QFileInfo(page).lastModified();

    EXPECT_TRUE(only_one_note(s)) << "the page named on the command line";
    const XWindow task = task_with_menus(s);
    ASSERT_TRUE(task) << "a page window opened, or the start menu does not show";

    ASSERT_TRUE(pick_menu_item(s.display(), task, 0, kStartApri)) << "File > Apri";
    // voduru started elsewhere: the file is named by its full path.
    ASSERT_TRUE(answer_file_dialog(s, "Apri la pagina", s.folder() + "/grande.pag"));
    EXPECT_TRUE(only_one_note(s)) << "File > Apri";
    EXPECT_TRUE(task_with_menus(s)) << "a page window opened";

    EXPECT_TRUE(s.program().running());
    EXPECT_TRUE(read_file(page.toStdString()) == large) << "the page file changed";
    EXPECT_EQ(QFileInfo(page).lastModified(), changed);
    if (HasFailure()) s.keep_screenshot("oversize_page.png");
}

}  // namespace
}  // namespace e2e
