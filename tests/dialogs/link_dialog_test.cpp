// The Link dialog: the code text each input writes into the rich-text control (and the inputs it
// refuses with a note, the dialog staying open), the target pickers, the page-size fill-in, the
// page window's corner picking, and the author sub-mode given back however the dialog closes.
#include <gtest/gtest.h>

#include <QFile>

#include "dialogs/link_dialog.h"
#include "platform/gui/clipboard.h"
#include "platform/host/files.h"
#include "platform/richtext/ter.h"
#include "tests/dialogs/dialogs_fixture.h"

using namespace dialogs_test;

namespace {

constexpr int kLinkTarget = 10173, kLinkLeft = 10174, kLinkTop = 10175, kLinkRight = 10176, kLinkBottom = 10177, kLinkType = 10180,
              kScore = 10182, kPicker = 10005;

struct Input {
    // The defaults let a case stop early: a target alone means four edges at "0", no score and
    // window type 0.
    Input(std::string t, std::string l = "0", std::string tp = "0", std::string r = "0", std::string b = "0",
          std::string s = "", int k = 0)
        : target(std::move(t)), left(std::move(l)), top(std::move(tp)), right(std::move(r)), bottom(std::move(b)),
          score(std::move(s)), type(k) {}
    std::string target, left, top, right, bottom, score;
    int type;
};

}  // namespace

class LinkDialogTest : public DialogsFixture {
protected:
    void SetUp() override {
        DialogsFixture::SetUp();
        open_text("sfondo([colore(16777214,0,0,800,600)],[])\n");
        control = platform::TerCreateWindowAlt(10, 10, 300, 200, 1, page, 0);
    }
    // Opens the dialog on the current control, so a test that replaces the control must do it
    // before calling this.
    Window open() {
        dialog = dialogs::dlg_link_Create(control);
        return dialog;
    }
    void fill(const Input& in) {
        // Holds pointers to the input's strings, which stay valid because the input outlives the
        // loop.
        const std::pair<int, const std::string*> fields[] = {{kLinkTarget, &in.target}, {kLinkLeft, &in.left}, {kLinkTop, &in.top},
                                                             {kLinkRight, &in.right},   {kLinkBottom, &in.bottom}, {kScore, &in.score}};
        for (const auto& [id, text] : fields) platform::ctl_SetText(dialog, id, *text);
        // Queued before the selection, since the reminder would come up during that very call. An
        // unused answer does no harm: later notes are answered with the same button.
        modals->push(platform::answer_button(0));  // the window-type reminder, if it comes
        // The type is picked after the edges are typed. With the edges left as opened, picking
        // type 1 brings the reminder, and the scored cases with edges expect no note at all.
        platform::lbox_SetSel(platform::win_GetCtlHandle(dialog, kLinkType), in.type);
    }
    // The code of the link whose phrase starts the control's text; "" when there is none.
    std::string written_code() {
        std::string text, code;
        platform::TerGetHypertext2(control, 0, 1, text, code, 0);
        return code;
    }
    // Keeps only the notes from the log, in order, so questions and lists answered on the way do
    // not count.
    std::vector<std::string> notes() const {
        std::vector<std::string> out;
        for (const ModalRequest& r : modals->log())
            if (r.kind == platform::ModalKind::note) out.push_back(r.text);
        return out;
    }
    Window control, dialog;
};

TEST_F(LinkDialogTest, EachInputWritesItsCodeTextOrIsRefusedWithANote) {
    struct Case {
        const char* name;
        Input in;
        std::string code;  // empty: refused
        std::string note;
    };
    // Commands, sounds and rich-text files are stored in lower case without edges, while a page
    // keeps its capitals. A pop-up becomes "*page left top right bottom", and a score puts "|80 "
    // in front. One zero edge among four is accepted, but a bottom edge alone is refused. Edges
    // are not checked as numbers: "a b c d" goes through.
    const Case cases[] = {
        {"command, whatever the window fields", {"Indice", "1", "2", "0", "5", "", 1}, "indice", ""},
        {"next page", {"PAGINA SUCCESSIVA"}, "pagina successiva", ""},
        {"sound, lower-cased", {"C:\\Suoni\\Bell.WAV"}, "c:\\suoni\\bell.wav", ""},
        {"rich-text file", {"C:\\Doc\\Testo.RTF"}, "c:\\doc\\testo.rtf", ""},
        {"pop-up page", {"c:\\pagine\\due.pag", "10", "20", "330", "260"}, "*c:\\pagine\\due.pag 10 20 330 260", ""},
        {"scored answer", {"c:\\pagine\\due.pag", "10", "20", "330", "260", "80", 1},
         "|80 *c:\\pagine\\due.pag 10 20 330 260", ""},
        {"scored answer with one zero edge", {"c:\\pagine\\due.pag", "10", "20", "0", "260", "80", 1},
         "|80 *c:\\pagine\\due.pag 10 20 0 260", ""},
        {"edges copied as typed", {"Due.pag", "a", "b", "c", "d"}, "*Due.pag a b c d", ""},
        {"pop-up without a size", {"c:\\pagine\\due.pag"}, "", dialogs::kNoteValoriZero},
        {"pop-up with only its bottom edge", {"c:\\pagine\\due.pag", "0", "0", "0", "260"}, "", dialogs::kNoteValoriZero},
        {"scored answer without a size", {"c:\\pagine\\due.pag", "0", "0", "0", "0", "80", 1}, "",
         dialogs::kNoteValoriZero},
        {"scored answer without a score", {"c:\\pagine\\due.pag", "10", "20", "330", "260", "", 1}, "",
         dialogs::kNoteVoto},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new control and a new modal log for each case keep an earlier link or note from being
        // taken for this one's.
        control = platform::TerCreateWindowAlt(10, 10, 300, 200, 1, page, 0);
        modals = std::make_shared<platform::ScriptedModals>();
        platform::set_modal_provider(modals);
        // Must be set before the click: an accepted input puts this text in the control as the
        // link's phrase.
        platform::cb_PutString("vai");
        open();
        fill(c.in);
        if (!c.note.empty()) modals->push(platform::answer_button(0));
        platform::ctl_Click(dialog, 1);
        EXPECT_EQ(written_code(), c.code);
        const std::vector<std::string> got = notes();
        // Only the last note is compared, because a scored answer without a size can first show
        // the window-type reminder.
        EXPECT_EQ(got.empty() ? "" : got.back(), c.note);
        EXPECT_EQ(platform::win_Exists(dialog), c.code.empty()) << "a refused input keeps the dialog open";
        if (c.code.empty()) {
            EXPECT_EQ(platform::ter_GetText(control), "");
            // The refused dialog is closed with button 2, so the mode check below covers both ways
            // out.
            platform::ctl_Click(dialog, 2);
        } else {
            EXPECT_EQ(platform::ter_GetText(control), "vai") << "the clipboard's text is the phrase";
        }
        // The mode must be back to its normal value whether the input was accepted or the dialog
        // was cancelled.
        EXPECT_EQ(state_string("voduru_zureduv1"), "normale");
        EXPECT_FALSE(pagedb::database_stato().contains(pagedb::Pattern::any("finestra_per_link_s"))) << "the page window stops picking for it";
    }
}

TEST_F(LinkDialogTest, OpeningStateRadiosAndTheScoreFieldsFollowTheChoices) {
    open();
    EXPECT_EQ(state_string("voduru_zureduv1"), "coordinate_per_link_S");
    EXPECT_FALSE(platform::win_IsEnabled(platform::win_GetCtlHandle(dialog, kScore)));
    EXPECT_EQ(platform::ctl_GetText(dialog, kPicker), "File...");
    EXPECT_TRUE(notes().empty()) << "filling the window-type list at opening shows no reminder";
    // This radio switches the picker button from files to commands, which is why the later click
    // on it opens the command list.
    platform::ctl_Click(dialog, 10184);
    EXPECT_EQ(platform::ctl_GetText(dialog, kPicker), "Comando");
    // Queued before the selection, because picking this type with the edges still unset shows the
    // reminder at once.
    modals->push(platform::answer_button(0));
    platform::lbox_SetSel(platform::win_GetCtlHandle(dialog, kLinkType), 1);
    EXPECT_TRUE(platform::win_IsEnabled(platform::win_GetCtlHandle(dialog, kScore)));
    EXPECT_EQ(notes(), std::vector<std::string>{dialogs::kNoteCoordinate});
    // The command list gives its item as listed.
    modals->push(platform::answer_button(2));
    platform::ctl_Click(dialog, kPicker);
    EXPECT_EQ(platform::ctl_GetText(dialog, kLinkTarget), "Indice");
    EXPECT_EQ(modals->log().back().title, "Scegli un comando:");
}

TEST_F(LinkDialogTest, AChosenPageFillsTheEdgesFromItsSizeWithoutTouchingItsAttributes) {
    struct Case {
        const char* name;
        std::string page_text;
        std::string right, bottom;
        // Every case uses 10 as left edge except the last, which needs one close to the integer
        // limit.
        const char* left = "10";
    };
    // Far edges are near edges plus page size, with top at 20: 10 + 640 = 650 and 20 + 480 = 500,
    // or 310 and 220 from the picture. In the last case 2147483600 + 640 passes 2147483647, so
    // both edges stay "0", even the bottom one, whose sum would fit.
    const Case cases[] = {
        {"colour background", "sfondo([colore(16777214,0,0,640,480)],[])\n", "650", "500"},
        {"picture background", "sfondo([],[immagine(\"a.bmp\",\"\",\"\",0,0,300,200)])\n", "310", "220"},
        {"no background line", "midi(\"a.mid\",\"\")\n", "0", "0"},
        {"an edge beyond the 32-bit range", "sfondo([colore(16777214,0,0,640,480)],[])\n", "0", "0", "2147483600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string target = write_page("bersaglio.pag", c.page_text);
        QFile::setPermissions(host("c/Corsi/bersaglio.pag"), QFileDevice::ReadOwner);
        open();
        // The near edges go in before the page is chosen, since the far ones are computed from
        // them at that moment.
        platform::ctl_SetText(dialog, kLinkLeft, c.left);
        platform::ctl_SetText(dialog, kLinkTop, "20");
        modals->push(platform::answer_text(target));
        platform::ctl_Click(dialog, kPicker);
        EXPECT_EQ(platform::ctl_GetText(dialog, kLinkTarget), target);
        EXPECT_EQ(platform::ctl_GetText(dialog, kLinkRight), c.right);
        EXPECT_EQ(platform::ctl_GetText(dialog, kLinkBottom), c.bottom);
        EXPECT_TRUE(platform::is_read_only(target));
        // Write permission is given back so that the next case can write its own page under the
        // same name.
        QFile::setPermissions(host("c/Corsi/bersaglio.pag"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        platform::ctl_Click(dialog, 2);
    }
}

TEST_F(LinkDialogTest, PressesOnThePagePickTheCornersOnlyWhileTheDialogIsOpen) {
    open();
    // The left button sets the left and top edges, the right button sets the right and bottom
    // ones; neither press touches the other pair.
    platform::win_SendEvent(page, platform::ev_mouse(platform::e_mousedown, {40, 50}, platform::mb_Left));
    platform::win_SendEvent(page, platform::ev_mouse(platform::e_mousedown, {400, 300}, platform::mb_Right));
    EXPECT_EQ(platform::ctl_GetText(dialog, kLinkLeft) + " " + platform::ctl_GetText(dialog, kLinkTop) + " " +
                  platform::ctl_GetText(dialog, kLinkRight) + " " + platform::ctl_GetText(dialog, kLinkBottom),
              "40 50 400 300");
    platform::win_Destroy(dialog);  // closed by the window system, not by a button
    // Giving the mode back must not depend on the dialog's buttons: destroying the window has to
    // restore it and drop the finestra_per_link_s fact, or the page would go on treating presses
    // as corners.
    EXPECT_EQ(state_string("voduru_zureduv1"), "normale");
    EXPECT_FALSE(pagedb::database_stato().contains(pagedb::Pattern::any("finestra_per_link_s")));
}
