// The rich-text file dialog: stored objects opened and applied unchanged, each field in its place
// of the term, the editor window with its link notes, bad input, and a text whose two links are
// made in the dialog's editor, saved, and followed by clicks in reader mode.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QTextCursor>

#include "dialogs/dialog_closing.h"
#include "dialogs/rich_text_dialog.h"
#include "editing/selection_state.h"
#include "pagedb/term_codec.h"
#include "pagedb/term_text.h"
#include "pagedb/tokens.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/richtext/ter.h"
#include "platform/richtext/ter_widget.h"
#include "reader/action_interpreter.h"
#include "reader/new_window_links.h"
#include "reader/rich_text_links.h"
#include "shell/media_calls.h"
#include "shell/mode_switch.h"
#include "tests/dialogs/dialogs_fixture.h"
#include "tests/platform/control_input.h"
#include "text_controls/install.h"

namespace {

using dialogs_test::DialogsFixture;
using dialogs_test::kBackground;
using dialogs_test::on_dialog;
using pagedb::FileRtf;
using platform::Window;

// Control ids of the dialog. A press on kRichTextApply stores the object, while kEdit opens the
// text editor inside the dialog.
constexpr int kRichTextApply = 10480, kFile = 10486, kBackgroundField = 10488, kVertical = 10492, kHorizontal = 10493,
              kEdit = 10489;
// The ids do not follow the order of a rectangle's fields: 10483 is the right edge and 10484 the
// top. Counting up from 10482 would swap the two, so the tests index this table.
constexpr int kRichTextRect[] = {10482, 10484, 10483, 10485};  // left, top, right, bottom

// Each test starts from a page holding only its background, with testo.rtf on disk. A test changes
// the dialog only through the function it gives to `open`, which runs while the dialog is up.
class RichTextDialog : public DialogsFixture {
protected:
    void SetUp() override {
        DialogsFixture::SetUp();
        // The text file must exist, since applying the name of a missing one gets a note and
        // stores nothing. The space before the brace is part of the text, which reads back as
        // "Leggi ".
        make_file("c/Corsi/testo.rtf", "{\\rtf1 Leggi }");
        open_canonical(kBackground);
    }
    // Opens the dialog as the editing does, runs `fill` on it while it is open.
    template <class Fill>
    bool open(const pagedb::Rct& r, const std::string& condition, const FileRtf& o, Fill fill) {
        // dlg_file_rtf_Create has no parameter for the rectangle or for the new/update choice.
        // Both travel as database facts and must be set before the call.
        editing::set_rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru", editing::to_rct(r));
        shell::set_single(pagedb::database_stato(), shell::str_fact("avi_condizione", condition));
        // An update also needs the object it replaces. The old selection is removed first, so
        // nothing left by an earlier pass of a loop stays selected beside this one.
        if (condition == "aggiorna") {
            pagedb::database_stato().remove_all("struttura_unica_sel");
            editing::seleziona(editing::Oggetto{page, "rtf", o.file, o.background, "", editing::to_rct(o.rect),
                                                {o.scroll_bar1, o.scroll_bar2}});
        }
        // The call below returns only after the dialog has run, so its answer is queued
        // beforehand. Answers for modals opened from inside the dialog are pushed by `fill`
        // itself, just before the press that needs them.
        modals->push(on_dialog(fill));
        // The bars go in reversed: scroll_bar1 is the horizontal one and scroll_bar2 the vertical,
        // and the call takes the vertical first. Passing them in field order would exchange the
        // two lists.
        return dialogs::dlg_file_rtf_Create(page, o.file, o.background, o.scroll_bar2, o.scroll_bar1);
    }
};

TEST_F(RichTextDialog, ANewObjectOpensEmptyAndStoresEachFieldInItsPlace) {
    const FileRtf empty{"", "", "no", "no", {}};
    ASSERT_TRUE(open({10, 20, 300, 200}, "nuovo", empty, [&](Window d) {
        EXPECT_EQ(text(d, kFile), "");
        EXPECT_EQ(text(d, kBackgroundField), "");
        EXPECT_EQ(selected(d, kVertical), "no");
        EXPECT_EQ(selected(d, kHorizontal), "no");
        EXPECT_EQ(text(d, 10482), "10");
        EXPECT_EQ(text(d, 10484), "20");
        EXPECT_EQ(text(d, 10483), "300");
        modals->push(dialogs_test::chosen(0, "C:\\Corsi\\testo.rtf"));
        press(d, 10005);
        // Four different values, so that two exchanged edges show up in the stored rectangle {1,
        // 2, 3, 4}.
        const char* values[] = {"1", "2", "3", "4"};
        for (int i = 0; i < 4; ++i) platform::ctl_SetText(d, kRichTextRect[i], values[i]);
        platform::ctl_SetText(d, kBackgroundField, "C:\\Corsi\\manca.bmp");
        // Only one bar is changed, which tells the two apart: "si" must land in the first bar's
        // place of the stored term and "no" stay in the second.
        pick(d, kHorizontal, "si");
        press(d, kRichTextApply);
    }));
    // Entry 0 of the log is the rich-text dialog itself; entry 1 is the file chooser opened from
    // within it.
    EXPECT_EQ(modals->log().at(1).title, "Carica l'Ipertesto");
    EXPECT_EQ(stored_list<FileRtf>("file_rtf"), (std::vector<FileRtf>{{"C:\\Corsi\\testo.rtf", "C:\\Corsi\\manca.bmp", "si", "no", {1, 2, 3, 4}}}));
    EXPECT_EQ(snapshots().size(), 1u);
}

// Opening a stored object and applying it must be a true round trip. The four cases cover each
// combination of the two scroll bars, with and without a background.
TEST_F(RichTextDialog, StoredObjectsAppliedUnchangedLeaveThePageFileByteForByte) {
    const std::vector<FileRtf> cases{
        {"C:\\Corsi\\testo.rtf", "", "no", "no", {1, 2, 300, 200}},
        {"C:\\Corsi\\testo.rtf", "C:\\Corsi\\sfondo.bmp", "si", "no", {1, 2, 300, 200}},
        {"C:\\Corsi\\testo.rtf", "", "no", "si", {1, 2, 300, 200}},
        {"C:\\Corsi\\testo.rtf", "x", "si", "si", {5, 6, 7, 8}},
    };
    for (const FileRtf& c : cases) {
        SCOPED_TRACE(c.background + c.scroll_bar1 + c.scroll_bar2);
        // A second object follows the edited one on the page. Storing the edited object by
        // deleting it and appending it at the end would reverse the two and change the bytes.
        const FileRtf other{"C:\\Corsi\\altro.rtf", "", "no", "no", {400, 400, 500, 450}};
        open_canonical(kBackground + pagedb::term_to_string(pagedb::list_fact("file_rtf", std::vector<FileRtf>{c, other})) + "\n");
        const QByteArray before = raw("pagina.pag");
        ASSERT_TRUE(open(c.rect, "aggiorna", c, [&](Window d) { press(d, kRichTextApply); }));
        EXPECT_EQ(raw("pagina.pag"), before);
    }
}

// The editor of "&Edita" lies inside the dialog and above "&Applica" and "&Cancella": Cancel still
// closes the dialog with the editor open.
TEST_F(RichTextDialog, TheEditorFitsInsideTheDialogAndLeavesItsButtonsInReach) {
    const FileRtf c{"C:\\Corsi\\testo.rtf", "", "no", "no", {1, 2, 300, 200}};
    // Kept outside the lambda so that the closed window can still be checked once the dialog call
    // has returned.
    Window dialog;
    ASSERT_TRUE(open(c.rect, "nuovo", c, [&](Window d) {
        dialog = d;
        platform::ctl_SetText(d, kFile, c.file);
        press(d, kEdit);
        const Window editor = recorded("componente_te");
        ASSERT_TRUE(platform::win_Exists(editor));
        // The editor is a child of the dialog, so its outer rectangle is compared directly with
        // the dialog's client area and with the buttons' rectangles.
        const platform::Rct e = platform::win_GetOuterRect(editor), client = platform::win_GetClientRect(d);
        EXPECT_EQ(e.left, 30);
        EXPECT_EQ(e.top, 30);
        EXPECT_GT(e.right - e.left, 100);
        EXPECT_GT(e.bottom - e.top, 50);
        EXPECT_LE(e.right, client.right);
        EXPECT_LE(e.bottom, client.bottom);
        for (int id : {kRichTextApply, 2}) {
            const platform::Rct b = platform::win_GetOuterRect(platform::win_GetCtlHandle(d, id));
            EXPECT_LE(e.bottom, b.top) << id;
        }
        // Nothing was typed in the editor, so closing raises no question and no answer is queued
        // for one.
        press(d, 2);
    }));
    EXPECT_FALSE(platform::win_Exists(dialog));
}

TEST_F(RichTextDialog, BadInputAndAMissingFileGetTheirNotes) {
    const FileRtf c{"C:\\Corsi\\testo.rtf", "", "no", "no", {1, 2, 300, 200}};
    open_canonical(kBackground + pagedb::term_to_string(pagedb::list_fact("file_rtf", std::vector<FileRtf>{c})) + "\n");
    const QByteArray before = raw("pagina.pag");
    // One bad field at a time on an otherwise valid object: first a file that does not exist, then
    // a right edge that is not a number. Both get the same note and leave the page file untouched.
    for (std::pair<int, const char*> bad : {std::pair{kFile, "C:\\Corsi\\manca.rtf"}, std::pair{10483, "tre"}}) {
        ASSERT_TRUE(open(c.rect, "aggiorna", c, [&](Window d) {
            platform::ctl_SetText(d, bad.first, bad.second);
            modals->push(platform::answer_button(0));
            press(d, kRichTextApply);
        }));
        EXPECT_EQ(notes().back(), dialogs::kNoteDatiNonCompleti);
        EXPECT_EQ(raw("pagina.pag"), before);
        platform::flush_events();
    }
    // With no file name there is nothing to edit: the button gives a note of its own, different
    // from the one for bad fields, and the dialog stays open.
    ASSERT_TRUE(open(c.rect, "nuovo", {"", "", "no", "no", {}}, [&](Window d) {
        modals->push(platform::answer_button(0));
        press(d, kEdit);
        EXPECT_TRUE(platform::win_Exists(d));
        press(d, 2);
    }));
    EXPECT_EQ(notes().back(), dialogs::kNoteFileNonEsiste);
    EXPECT_EQ(raw("pagina.pag"), before);
    // "forse" is neither "si" nor "no", so the call fails and returns false. No answer is queued
    // here.
    EXPECT_FALSE(dialogs::dlg_file_rtf_Create(page, "", "", "forse", "no"));
}

// Text typed in the editor of "&Edita" and not saved with Ctrl+S: "&Applica" and "&Cancella" ask
// "Vuoi registrare le modifiche ?" first. "Si" writes the text to its file and the dialog goes on;
// "No" goes on leaving the file as it was; "Annulla" keeps the dialog and its editor open.
TEST_F(RichTextDialog, TextTypedInTheEditorIsSavedOrDroppedOnlyAfterTheQuestion) {
    const FileRtf c{"C:\\Corsi\\testo.rtf", "", "no", "no", {1, 2, 300, 200}};
    // The three flags are independent: saved_text looks at the text file, applied at the page,
    // closed at the dialog. With "apply, no", for example, the object is stored although the typed
    // text is dropped.
    const struct {
        const char* name;
        int button;  // "&Applica" or "&Cancella"
        int answer;  // "Si", "No", "Annulla"
        bool saved_text, applied, closed;
    } cases[] = {
        {"apply, yes", kRichTextApply, 0, true, true, true},
        {"apply, no", kRichTextApply, 1, false, true, true},
        {"apply, cancel", kRichTextApply, 2, false, false, false},
        {"cancel, yes", 2, 0, true, false, true},
        {"cancel, no", 2, 1, false, false, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        open_canonical(kBackground);
        // Written again for each case, because a "Si" leaves "Ciao!" in the file and the next case
        // would find it there.
        make_file("c/Corsi/testo.rtf", "{\\rtf1 Leggi }");
        const QByteArray page_before = raw("pagina.pag");
        bool open_after = false;
        ASSERT_TRUE(open(c.rect, "nuovo", c, [&](Window d) {
            platform::ctl_SetText(d, kFile, c.file);
            press(d, kEdit);
            const Window editor = recorded("componente_te");
            ASSERT_TRUE(platform::win_Exists(editor));
            // Inserting through the cursor changes the text without saving it, which is the state
            // that must raise the question.
            platform::ter_widget(editor).textCursor().insertText("Ciao! ");
            modals->push(platform::answer_button(k.answer));
            press(d, k.button);
            open_after = platform::win_Exists(d);
            // Only "apply, cancel" goes past this line. Its text is still unsaved, so closing the
            // dialog asks a second time and needs a second answer.
            if (!open_after) return;
            modals->push(platform::answer_button(1));  // "No", then the dialog goes
            press(d, 2);
        }));
        const auto& log = modals->log();
        // The log is searched instead of read at a fixed place; the question is one of several
        // modals and may appear twice.
        const bool asked = std::any_of(log.begin(), log.end(), [](const platform::ModalRequest& r) {
            return r.kind == platform::ModalKind::ask && r.text == "Vuoi registrare le modifiche ?";
        });
        EXPECT_TRUE(asked);
        EXPECT_EQ(open_after, !k.closed);
        EXPECT_EQ(raw("testo.rtf").contains("Ciao!"), k.saved_text) << raw("testo.rtf").toStdString();
        if (k.applied)
            EXPECT_EQ(stored_list<FileRtf>("file_rtf"), std::vector<FileRtf>{c});
        else
            EXPECT_EQ(raw("pagina.pag"), page_before);
    }
}

// The author writes two links into the text in the dialog's editor and saves it; in reader mode a
// click on each phrase runs its code.
class RichTextLinks : public RichTextDialog {
protected:
    void SetUp() override {
        RichTextDialog::SetUp();
        text_controls::install();
        reader::install_rich_text_links();
        reader::install_new_window_links();
        // The program's interpreter, which a link phrase's page link runs on: the shared one, as
        // the authoring program's entry puts it in its slot.
        kept_interpreter = shell::mode_switch_services().azione_ipertestuale;
        shell::mode_switch_services().azione_ipertestuale = reader::azione_ipertestuale;
        write_page("due.pag", "sfondo([colore(255,0,0,200,100)],[])\n");
        // Four bytes are enough: the reader test catches the play call in a sink, so the sound is
        // never decoded.
        make_file("c/Corsi/voce.wav", "RIFF");
    }
    void TearDown() override {
        shell::mode_switch_services().azione_ipertestuale = kept_interpreter;
        RichTextDialog::TearDown();
    }
    static void key(Window editor, int k) {
        // sendEvent delivers the key at once and straight to the widget, whatever has the focus,
        // so the caller can look for the result on the next line.
        QKeyEvent e(QEvent::KeyPress, k, Qt::ControlModifier);
        QApplication::sendEvent(&platform::ter_widget(editor), &e);
    }
    // The phrase `phrase` linked to `target` at the end of the editor's text, through the "Link"
    // dialog that Ctrl+K opens.
    void link(Window editor, const std::string& phrase, const char* target, const char* right = "0") {
        platform::TerWidget& w = platform::ter_widget(editor);
        w.moveCursor(QTextCursor::End);
        // Ctrl+K takes the phrase from the clipboard and inserts it at the cursor, hence the move
        // to the end first. Two calls in a row give "Leggi vocepagina".
        platform::cb_PutString(phrase);
        key(editor, Qt::Key_K);
        const Window d = recorded("finestra_per_link_s");
        ASSERT_TRUE(d) << "Ctrl+K opened no Link dialog";
        platform::ctl_SetText(d, 10173, target);
        platform::ctl_SetText(d, 10174, "10");
        platform::ctl_SetText(d, 10175, "20");
        platform::ctl_SetText(d, 10176, right);
        platform::ctl_SetText(d, 10177, "260");
        platform::ctl_Click(d, 1);
    }
    int position_of(Window box, const char* phrase) {
        // Gives the index of the phrase's first character: 6 for "voce" and 10 for "pagina" in
        // "Leggi vocepagina". Callers add 1 to click inside the phrase, since the two links touch
        // and a click on the border could hit either.
        return platform::ter_widget(box).text_document()->toPlainText().lastIndexOf(phrase);
    }

    std::function<bool(Window, const std::string&)> kept_interpreter;
};

TEST_F(RichTextLinks, TwoPhrasesLinkedInTheEditorRunTheirActionsInReaderMode) {
    ASSERT_TRUE(open({10, 10, 400, 200}, "nuovo", {"", "", "no", "no", {}}, [&](Window d) {
        platform::ctl_SetText(d, kFile, "C:\\Corsi\\testo.rtf");
        press(d, kEdit);
        const Window editor = recorded("componente_te");
        ASSERT_TRUE(platform::win_Exists(editor));
        EXPECT_EQ(platform::ter_GetText(editor), "Leggi ");
        link(editor, "voce", "C:\\Corsi\\voce.wav");
        link(editor, "pagina", "C:\\Corsi\\due.pag", "330");
        EXPECT_EQ(platform::ter_GetText(editor), "Leggi vocepagina");
        // A click on a phrase in the editor shows its text and code.
        modals->push(platform::answer_button(0));
        platform::win_SetState(d, {platform::wsf_Visible});  // a click needs the text laid out on screen
        control_input::click_at_text(editor, position_of(editor, "voce") + 1);

        platform::flush_events();
        // Saving first keeps "&Applica" from asking about unsaved text, so the link's note remains
        // the only one recorded.
        key(editor, Qt::Key_S);
        press(d, kRichTextApply);
    }));
    // The path was typed with capitals but comes back in lower case, here as in the play call
    // further down.
    EXPECT_EQ(notes(), std::vector<std::string>{dialogs::testo_evidenziato("voce", "c:\\corsi\\voce.wav")});
    ASSERT_EQ(stored_list<FileRtf>("file_rtf"), (std::vector<FileRtf>{{"C:\\Corsi\\testo.rtf", "", "no", "no", {10, 10, 400, 200}}}));

    set_mode("zureduv");
    std::vector<std::string> played;
    shell::set_media_sink([&](const std::string& call, const std::string& argument) { played.push_back(call + "(" + argument + ")"); });
    shell::set_single(pagedb::database_stato(), shell::str_fact("prima_volta_per_rtf", "vero"));
    platform::flush_events();
    // The rich-text box is created when the page is drawn, so an update of the whole client area
    // is sent after the switch to reader mode and before the box is looked up.
    platform::win_SendEvent(page, platform::ev_update(platform::win_GetClientRect(page)));
    const Window box = recorded("finestra_bella_rtf");
    ASSERT_TRUE(box) << "the page shows no rich-text box";
    EXPECT_EQ(platform::ter_GetText(box), "Leggi vocepagina");
    control_input::click_at_text(box, position_of(box, "voce") + 1);
    platform::flush_events();
    EXPECT_EQ(played, std::vector<std::string>{"sndPlaySoundA(c:\\corsi\\voce.wav)"});
    control_input::click_at_text(box, position_of(box, "pagina") + 1);
    platform::flush_events();
    bool shown = false;
    // The linked page opens as a child window of this page with its path as title. Case is folded
    // because the link's code does not keep the capitals that were typed.
    for (const Window child : platform::win_children(page))
        shown = shown || (platform::win_Exists(child) && pagedb::fold_case(platform::win_GetText(child)) == "c:\\corsi\\due.pag");
    EXPECT_TRUE(shown) << "the pop-up page did not open";
}

}  // namespace
