// The score dialog's three links into its parent's list, its refusals and its cancel; the
// exercise type dialog's preset.
#include <gtest/gtest.h>

#include "dialogs/exercise_type_dialog.h"
#include "dialogs/score_dialog.h"
#include "shell/services.h"
#include "tests/dialogs/dialogs_fixture.h"

using namespace dialogs_test;

namespace {

// Rows are 25 units apart and 20 high, so neighbouring fields do not overlap: row 0 runs from y 10
// to 30, row 4 from 110 to 130.
platform::ControlDesc field(int id, int kind, int row, std::string text) {
    platform::ControlDesc c;
    c.id = id;
    c.kind = kind;
    c.rect = {10, 10 + 25 * row, 200, 30 + 25 * row};
    c.text = std::move(text);
    return c;
}

// A parent dialog with the link rectangle 50 50 300 300 in the given fields and the list `list`
// holding one earlier item.
Window parent_dialog(std::array<int, 4> rect_ids, int list) {
    platform::DialogDesc d;
    d.title = "genitore";
    d.rect = {0, 0, 300, 200};
    // The first two fields hold 50 and the last two 300, the order in which the finished link
    // prints its rectangle.
    for (int i = 0; i < 4; ++i) d.controls.push_back(field(rect_ids[i], platform::ctl_Edit, i, i < 2 ? "50" : "300"));
    d.controls.push_back(field(list, platform::ctl_Combo, 4, ""));
    const Window w = platform::win_CreateDynDialog(platform::w_ModelessDialog, d, {}, {});
    platform::lbox_Add(platform::win_GetCtlHandle(w, list), -1, "<storia>");
    return w;
}

// The selection follows the items as one more string, so a single comparison checks the texts,
// their order and the selected line. A list with just the earlier item gives "<storia>", "selected
// 0".
std::vector<std::string> items_and_selection(Window parent, int list) {
    const Window l = platform::win_GetCtlHandle(parent, list);
    std::vector<std::string> out;
    for (int i = 0; i < platform::lbox_CountAll(l); ++i) out.push_back(platform::lbox_GetItem(l, i));
    out.push_back("selected " + std::to_string(platform::lbox_GetSelIndex(l)));
    return out;
}

// Two kinds of parent: the button's set is read when no form control is being scored, the other
// when from_control has run first. The ids are in the order of the link's rectangle, and the form
// control's third one lies outside the run of the others.
constexpr std::array<int, 4> kButtonRect{10371, 10372, 10373, 10374};
constexpr std::array<int, 4> kControlRect{10341, 10342, 10065, 10343};
constexpr int kButtonList = 10391, kControlList = 10351;

}  // namespace

class ScoreDialogTest : public DialogsFixture {
protected:
    // Opens the score dialog over `parent`, types the fields and presses OK; the note that
    // refuses them, when one is expected, is answered and the dialog is left open, to the end of
    // the script.
    void score(Window parent, const std::string& page_file, const std::string& vote, const std::string& message,
               bool refused = false) {
        // The push only queues the script; it runs inside dlg_voto_create below, so the parent
        // must exist and any from_control fact must be set before this call.
        modals->push(on_dialog([=, this](Window d) {
            platform::ctl_SetText(d, 10211, page_file);
            platform::ctl_SetText(d, 10213, vote);
            platform::ctl_SetText(d, 10215, message);
            // The note comes up inside the click on OK, so its answer has to be queued before the
            // click.
            if (refused) modals->push(platform::answer_button(0));
            platform::ctl_Click(d, 1);
            EXPECT_EQ(platform::win_Exists(d), refused);
        }));
        dialogs::dlg_voto_create(parent);
    }
    // Marks the next scoring as the "vero" or "falso" answer of a form control. The dialog drops
    // the fact when it closes, so it is set again before each call of score.
    void from_control(const char* answer) {
        shell::set_single(pagedb::database_stato(),
                          Term::compound("vengo_da_controllo", {Term::string("si"), Term::string(answer)}));
    }
    // The log also holds the dialogs themselves and the file choices, hence the filter on the
    // kind.
    std::vector<std::string> notes() const {
        std::vector<std::string> out;
        for (const ModalRequest& r : modals->log())
            if (r.kind == platform::ModalKind::note) out.push_back(r.text);
        return out;
    }
};

TEST_F(ScoreDialogTest, AButtonsScoredLinkGoesOnTopOfItsActionList) {
    const Window parent = parent_dialog(kButtonRect, kButtonList);
    score(parent, "c:\\es\\vero.pag", "80", "Bravo\nancora");
    // The link reads vote, blank, asterisk, page file, the four rectangle numbers, semicolon,
    // message; a line break in the message is kept.
    EXPECT_EQ(items_and_selection(parent, kButtonList),
              (std::vector<std::string>{"80 *c:\\es\\vero.pag 50 50 300 300;Bravo\nancora", "<storia>", "selected 0"}));
    EXPECT_TRUE(notes().empty());
}

TEST_F(ScoreDialogTest, TheTrueAndFalseAnswersOfAFormControlMakeOnePair) {
    const Window parent = parent_dialog(kControlRect, kControlList);
    from_control("vero");
    score(parent, "c:\\es\\v.pag", "80", "Bravo");
    // The true half waits in this state fact, because the false answer is scored by a separate
    // opening of the dialog and has to find it there.
    EXPECT_EQ(state_string("con_vero"), "80 *c:\\es\\v.pag 50 50 300 300;Bravo");
    from_control("falso");
    score(parent, "c:\\es\\f.pag", "0", "Riprova");
    // The pair is the stored true link, then "=|", then the false link. It goes above the true
    // link added by the first call, which stays, so the list now has three items.
    EXPECT_EQ(items_and_selection(parent, kControlList),
              (std::vector<std::string>{"80 *c:\\es\\v.pag 50 50 300 300;Bravo=|0 *c:\\es\\f.pag 50 50 300 300;Riprova",
                                        "80 *c:\\es\\v.pag 50 50 300 300;Bravo", "<storia>", "selected 0"}));
    // Completing the pair uses up the stored half; a later false answer would need a new true one
    // first.
    EXPECT_EQ(state_string("con_vero"), "<none>");
    EXPECT_EQ(state_string("vengo_da_controllo"), "<none>");
}

TEST_F(ScoreDialogTest, CasesWithoutTheirFieldsAreRefusedAndCancelForgetsTheFormControl) {
    struct Case {
        const char* name;
        const char* answer;  // the form control's answer being scored, or none
        std::array<int, 4> rect;
        int list;
        std::string message;
        const char* note;
    };
    // The third case gives the parent the form control's ids but sets no form control fact, so the
    // dialog looks for the button's fields and does not find them.
    const Case cases[] = {
        {"true answer without a message", "vero", kControlRect, kControlList, "", dialogs::kNoteMessaggioVero},
        {"false answer before the true one", "falso", kControlRect, kControlList, "No", dialogs::kNoteMancaVero},
        {"no form control, parent without the button's fields", nullptr, kControlRect, kControlList, "Si",
         dialogs::kNoteSenzaLista},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The checks below expect exactly one note in the whole log and no true half left in the
        // state, so each case needs a fresh start.
        fresh_case();
        const Window parent = parent_dialog(c.rect, c.list);
        if (c.answer) from_control(c.answer);
        score(parent, "c:\\es\\a.pag", "5", c.message, true);
        EXPECT_EQ(notes(), std::vector<std::string>{c.note});
        EXPECT_EQ(items_and_selection(parent, c.list), (std::vector<std::string>{"<storia>", "selected 0"}));
        EXPECT_EQ(state_string("vengo_da_controllo"), "<none>") << "the closed dialog forgets where it came from";
        platform::win_Destroy(parent);
    }
}

TEST_F(ScoreDialogTest, ThePagePickerWritesAnExistingPageAndMakesItsFolderCurrent) {
    const Window parent = parent_dialog(kButtonRect, kButtonList);
    write_page("es/vero.pag", "sfondo([],[])\n");
    const std::string target = "C:\\Corsi\\es\\vero.pag";
    modals->push(on_dialog([&](Window d) {
        // No such page was written, so the choice is dropped and the field stays empty.
        modals->push(platform::answer_text("C:\\Corsi\\manca.pag"));
        platform::ctl_Click(d, 10210);
        EXPECT_EQ(platform::ctl_GetText(d, 10211), "");
        modals->push(platform::answer_text(target));
        platform::ctl_Click(d, 10210);
        EXPECT_EQ(platform::ctl_GetText(d, 10211), target);
    }));
    dialogs::dlg_voto_create(parent);
    EXPECT_EQ(platform::current_folder(), "C:\\Corsi\\es");
    // Entry 0 of the log is the score dialog itself; entry 1 is the first page choice made from
    // it.
    EXPECT_EQ(modals->log()[1].title, "Realizza il collegamento");
}

TEST_F(ScoreDialogTest, TheExerciseTypeDialogOpensOnMultipleChoiceEveryTime) {
    // The first pass ends with another kind recorded, so only the second shows that opening sets
    // the preset again.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        modals->push(on_dialog([](Window d) {
            EXPECT_EQ(state_string("selezionato_ora"), "Scelta multipla");
            EXPECT_TRUE(platform::ctl_IsChecked(d, 10102));
            EXPECT_FALSE(platform::win_IsEnabled(platform::win_GetCtlHandle(d, 10105))) << "Trascinamento";
            platform::ctl_Click(d, 10104);
            // Button 2 closes the dialog, and the kind recorded by the click before it stays in
            // the state.
            platform::ctl_Click(d, 2);
        }));
        shell::services().dlg_eser1_Create(task);
        EXPECT_EQ(modals->log().back().title, "Scelta tipo esercizio");
    }
    EXPECT_EQ(state_string("selezionato_ora"), "Completamento") << "the click records the kind";
}
