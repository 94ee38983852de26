// The toolbar dialog over a page window in author mode: what it opens with, the points taken from
// presses on the page, the page file after "&Applica", and input it refuses or a cancel that
// leave the page file as it was.
#include <gtest/gtest.h>

#include <QImage>

#include "dialogs/install.h"
#include "dialogs/toolbar_dialog.h"
#include "pagedb/term_text.h"
#include "platform/gui/dialog.h"
#include "platform/gui/draw.h"
#include "tests/dialogs/dialogs_fixture.h"
#include "tests/shell/page_saving_fixture.h"

namespace {

using dialogs_test::kBackground;
using dialogs_test::kRed;
using page_saving_test::PageSaving;
using pagedb::Pattern;
using platform::Window;

constexpr int kList = 10195, kToolbarPage = 10196, kToolbarLeft = 10200, kToolbarTop = 10065, kPreview = 10199, kPickPage = 10208;
constexpr platform::Colour kBlue = 16711680;

class ToolbarDialogTest : public PageSaving {
protected:
    void SetUp() override {
        // The page window and the installed dialogs must exist before a toolbar dialog can open on
        // them, and the page is put into author mode before the rectangle is set.
        PageSaving::SetUp();
        dialogs::install();
        // The two pictures have the same size but different colours, so the preview tests can tell
        // which one is painted. The text file beside them is listed too and serves as a choice
        // that is no picture.
        picture("toolbar/avanti.bmp", 30, 20, Qt::red);
        picture("toolbar/pavanti.bmp", 30, 20, Qt::blue);
        make_file("c/Corsi/toolbar/leggimi.txt", "non una figura");
        make_file("c/Corsi/collegata.pag", "x");
        open_page(write_page("pagina.pag", kBackground), kBackground);
        set_mode("voduru");
        dragged({40, 50, 90, 80});
    }

    void picture(const std::string& name, int w, int h, Qt::GlobalColor colour) {
        make_folder("c/Corsi/toolbar");
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(host(QString::fromStdString("c/Corsi/" + name)), "BMP"));
    }
    // Removes the previous rectangle before adding the new one, so the dialog never finds two to
    // choose from.
    static void dragged(const pagedb::Rct& r) {
        pagedb::database_pagina().remove_all("rettangolo_per_voduru");
        pagedb::database_pagina().add_front(pagedb::Term::compound("rettangolo_per_voduru", {pagedb::to_term(r)}));
    }
    // Opens the dialog as the insertion mode "con toolbar" does.
    Window open_dialog() {
        shell::set_single(pagedb::database_stato(), shell::str_fact("arrivo_da1", "toolbar"));
        EXPECT_TRUE(dialogs::dlg_toolbar_Create(page));
        // The create call reports only success, so the window is read from the fact that holds it.
        // If there is no such fact, the result is an empty Window, and the tests that use it fail
        // at their first check.
        auto fact = pagedb::database_stato().first(Pattern::any("finestra_dialogo_toolbar"));
        return fact ? keep(shell::window_of(fact->args()[0])) : Window{};
    }
    // Remembers the window so that TearDown can destroy it even when a test stops early.
    Window keep(Window w) {
        dialogs_made.push_back(w);
        return w;
    }
    void TearDown() override {
        // Many tests close their dialogs themselves, hence the check. The rest are destroyed
        // before the base fixture takes the page down.
        for (Window w : dialogs_made)
            if (platform::win_Exists(w)) platform::win_Destroy(w);
        PageSaving::TearDown();
    }
    // The press goes to the page window and not to the dialog. Button 0 sets the first point of
    // the toolbar's last field and button 1 the second.
    void press(int button, platform::Pnt p) { platform::win_SendEvent(page, platform::ev_mouse(platform::e_mousedown, p, button)); }
    static std::vector<std::string> items(Window dialog) {
        const Window list = platform::win_GetCtlHandle(dialog, kList);
        std::vector<std::string> out;
        for (int i = 0; i < platform::lbox_CountAll(list); ++i) out.push_back(platform::lbox_GetItem(list, i));
        return out;
    }
    // Joins the text of all toolbar facts on the page. Equality with a single fact therefore also
    // proves there is no second one, and an empty string means there is none.
    static std::string toolbars() {
        std::string out;
        for (const auto& f : pagedb::database_pagina().all(Pattern::any("avanzamento"))) out += pagedb::term_to_string(f);
        return out;
    }

    std::vector<Window> dialogs_made;
};

TEST_F(ToolbarDialogTest, OpensWithTheToolbarFolderAndTheDraggedRectangle) {
    const Window dialog = open_dialog();
    ASSERT_TRUE(platform::win_Exists(dialog));
    EXPECT_EQ(items(dialog), (std::vector<std::string>{"avanti.bmp", "leggimi.txt", "pavanti.bmp"}));
    EXPECT_EQ(platform::lbox_GetSelIndex(platform::win_GetCtlHandle(dialog, kList)), 0);
    // One fact for each listed file, the text file included.
    EXPECT_EQ(pagedb::database_stato().count("file_bmp"), 3u);
    const int corners[] = {10200, 10065, 10117, 10207};
    const char* values[] = {"40", "50", "90", "80"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(platform::ctl_GetText(dialog, corners[i]), values[i]);
    EXPECT_TRUE(platform::ctl_IsChecked(dialog, 10206));
    EXPECT_EQ(state_string("voduru_zureduv1"), "toolbar");
    // The preview paints the chosen picture at its own size on white, and follows the choice.
    const Window preview = platform::win_GetCtlHandle(dialog, kPreview);
    platform::win_Invalidate(preview);
    platform::flush_events();
    EXPECT_EQ(platform::win_GetPixel(preview, {5, 5}), kRed);
    // The picture is 30 wide, so x 35 lies to the right of it. White there shows that it is not
    // stretched over the control.
    EXPECT_EQ(platform::win_GetPixel(preview, {35, 5}), 16777215u);
    platform::lbox_SetSel(platform::win_GetCtlHandle(dialog, kList), 2);
    // No repaint is requested this time: the change of selection alone must bring the new picture
    // up.
    platform::flush_events();
    EXPECT_EQ(platform::win_GetPixel(preview, {5, 5}), kBlue);

    pagedb::database_pagina().remove_all("rettangolo_per_voduru");
    EXPECT_FALSE(dialogs::dlg_toolbar_Create(page)) << "no dragged rectangle, no dialog";
}

TEST_F(ToolbarDialogTest, ApplyWritesTheToolbarIntoThePageFileAndAgainReplacesIt) {
    const Window dialog = open_dialog();
    // Queued before the click, because the file question is asked while the button is being
    // handled.
    modals->push(platform::answer_text("C:\\Corsi\\collegata.pag"));
    platform::ctl_Click(dialog, kPickPage);
    EXPECT_EQ(platform::ctl_GetText(dialog, kToolbarPage), "C:\\Corsi\\collegata.pag");
    EXPECT_EQ(modals->log().back().title, "Collega la pagina");
    // The second press with button 0 replaces {5, 6} by {7, 8}, while the point from button 1
    // stays {300, 200}. Together they are stored as "7 8 300 200".
    press(0, {5, 6});
    press(1, {300, 200});
    press(0, {7, 8});  // the last press wins
    platform::ctl_Click(dialog, 1);
    EXPECT_FALSE(platform::win_Exists(dialog));
    // The stored text escapes each backslash, so it holds two where the path has one, and the C++
    // literal needs four.
    const std::string folder = "C:\\\\Corsi\\\\toolbar\\\\";
    // The right and bottom edges come from the picture and not from the drag: 40 + 30 = 70 and 50
    // + 20 = 70, though the drag ended at 90, 80. The other two names are the chosen one with p
    // and u in front; uavanti.bmp is written although no such file was made.
    const std::string line = "avanzamento(\"" + folder + "avanti.bmp\",\"" + folder + "pavanti.bmp\",\"" + folder +
                             "uavanti.bmp\",\"C:\\\\Corsi\\\\collegata.pag\",40,50,70,70,\"7 8 300 200\")";
    EXPECT_NE(text_of("pagina.pag").find(line + "\n"), std::string::npos) << text_of("pagina.pag");
    EXPECT_EQ(state_string("voduru_zureduv1"), "normale");

    // A second toolbar on the same page replaces the first; empty link fields give three blanks.
    dragged({100, 110, 120, 130});
    const Window again = open_dialog();
    platform::lbox_SetSel(platform::win_GetCtlHandle(again, kList), 2);
    platform::ctl_Click(again, 1);
    // Here 100 + 30 and 110 + 20 both give 130. The prefixes go before the whole name, so
    // pavanti.bmp leads to ppavanti.bmp. The three blanks are the separators between four empty
    // numbers.
    EXPECT_EQ(toolbars(), "avanzamento(\"" + folder + "pavanti.bmp\",\"" + folder + "ppavanti.bmp\",\"" + folder +
                              "upavanti.bmp\",\"\",100,110,130,130,\"   \")");
    // The searched text is how the first toolbar's line goes on after its first picture. The new
    // line has ppavanti at that place, so it cannot match, and a hit would mean the old line is
    // still in the file.
    EXPECT_EQ(text_of("pagina.pag").find("avanti.bmp\",\"" + folder + "pavanti"), std::string::npos);
}

TEST_F(ToolbarDialogTest, InputThatMakesNoToolbarGetsANoteAndLeavesThePageAlone) {
    // Each row spoils one thing and keeps the rest valid. Item 1 is leggimi.txt and -1 clears the
    // selection; in the last row the left edge is the largest 32-bit integer, so adding the width
    // of 30 goes past it.
    const struct {
        const char* what;
        int item;
        std::string left, top;
    } cases[] = {
        {"a left edge that is no number", 0, "4a", "50"},
        {"an empty top edge", 0, "40", ""},
        {"a file that is no picture", 1, "40", "50"},
        {"no picture chosen", -1, "40", "50"},
        {"a toolbar beyond the integers", 0, "2147483647", "50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Window dialog = open_dialog();
        platform::lbox_SetSel(platform::win_GetCtlHandle(dialog, kList), c.item);
        platform::ctl_SetText(dialog, kToolbarLeft, c.left);
        platform::ctl_SetText(dialog, kToolbarTop, c.top);
        // The refusal raises a note, which needs an answer before the click can return.
        modals->push(platform::answer_button(0));
        platform::ctl_Click(dialog, 1);
        EXPECT_EQ(modals->log().back().kind, platform::ModalKind::note);
        EXPECT_TRUE(platform::win_Exists(dialog)) << "the dialog stays open";
        EXPECT_EQ(text_of("pagina.pag"), kBackground);
        EXPECT_EQ(state_string("voduru_zureduv1"), "toolbar");
        // The dialog is destroyed directly and not cancelled. Cancelling removes the dragged
        // rectangle, which the next turn still needs in order to open.
        platform::win_Destroy(dialog);
    }
}

TEST_F(ToolbarDialogTest, CancelAndTheCloseBoxCloseWithoutSaving) {
    const Window closed = open_dialog();
    platform::win_SendEvent(closed, platform::ev_plain(platform::e_closerequest));
    EXPECT_FALSE(platform::win_Exists(closed));
    EXPECT_EQ(state_string("voduru_zureduv1"), "normale");
    // Opening needs a dragged rectangle, so one is set again after the first dialog was closed.
    dragged({40, 50, 90, 80});
    const Window dialog = open_dialog();
    // A point taken before the cancel must leave no trace; the page file and the toolbar facts are
    // checked for that below.
    press(0, {5, 6});
    modals->push(platform::answer_cancel());
    platform::ctl_Click(dialog, kPickPage);
    EXPECT_EQ(platform::ctl_GetText(dialog, kToolbarPage), "") << "a cancelled file choice changes nothing";
    platform::ctl_Click(dialog, 2);
    EXPECT_FALSE(platform::win_Exists(dialog));
    EXPECT_EQ(text_of("pagina.pag"), kBackground);
    EXPECT_EQ(toolbars(), "");
    EXPECT_EQ(state_string("voduru_zureduv1"), "normale");
    EXPECT_FALSE(pagedb::database_pagina().contains(Pattern::any("rettangolo_per_voduru")));
    // A press on the page after the dialog has gone changes nothing and raises nothing.
    shell::set_single(pagedb::database_stato(), shell::str_fact("voduru_zureduv1", "toolbar"));
    press(0, {9, 9});
    EXPECT_TRUE(errors.empty());
}

}  // namespace
