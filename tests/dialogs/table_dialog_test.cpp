// The table dialog: the row list built with "Pag..." and "Elimina", the cycle of its buttons,
// stored tables opened and applied unchanged, and bad input.
#include "dialogs/table_dialog.h"

#include "tests/dialogs/object_dialog_fixture.h"

namespace {

using dialogs_test::chosen;
using dialogs_test::on_dialog;
using pagedb::Tabella;
using platform::Window;

constexpr int kLeft = 10065, kTop = 10412, kRight = 10413, kBottom = 10414, kRows = 10415, kTableTitle = 10417;
constexpr int kPag = 10418, kDelete = 10419;
// Answers the file question of "Pag..." with a page that SetUp creates.
const platform::ModalAnswer kUno = chosen(0, "C:\\Corsi\\uno.pag");

class TableDialog : public dialogs_test::ObjectDialog {
protected:
    void SetUp() override {
        ObjectDialog::SetUp();
        // These are the pages that the queued answers name as C:\Corsi\... paths. A file left out
        // of this list, such as manca.pag, counts as missing.
        for (const char* f : {"c/Corsi/uno.pag", "c/Corsi/due.pag", "c/Corsi/lezioni/tre.pag"}) make_file(f);
    }
    // Opens the stored table `t` with `step`; `then` answers the modals that step asks.
    bool open_stored(const Tabella& t, platform::ScriptedModals::Step step, const std::vector<platform::ModalAnswer>& then = {}) {
        // The modal answers are used in the order they are queued: first the step that drives the
        // dialog itself, then the answers to what that step asks. The rows go both into the object
        // to update and into the create call.
        for_update({{}, "tabelle", "", "", "", editing::to_rct(t.rect), t.rows});
        modals->push(std::move(step));
        script(then);
        return dialogs::dlg_tabella_Create(page, t.rows);
    }
    // Gives the list of tables as one line of page text, used as the content of the page a test
    // starts from.
    static std::string line_of(const std::vector<Tabella>& tables) {
        return pagedb::term_to_string(pagedb::list_fact("tabelle", tables)) + "\n";
    }
    // Which of "&Applica", "Pag..." and "Elimina" show.
    static std::vector<bool> buttons(Window d) { return {shown(d, 1), shown(d, kPag), shown(d, kDelete)}; }
    // Types a title and adds its page through "Pag..." (the file answer must be queued).
    static void add_row(Window d, const std::string& title) {
        platform::ctl_SetText(d, kTableTitle, title);
        press(d, kPag);
    }
};

TEST_F(TableDialog, RowsAreBuiltInOrderAndTheButtonsFollowTheAuthor) {
    start();
    for_new({20, 30, 220, 330});
    std::vector<std::vector<bool>> seen;
    // The step runs inside dlg_tabella_Create, while the dialog is up. It only collects the button
    // states in seen, which are compared after the call returns.
    modals->push(on_dialog([&](Window d) {
        seen.push_back(buttons(d));  // fresh: all hidden
        EXPECT_EQ(field(d, kLeft) + " " + field(d, kTop) + " " + field(d, kRight) + " " + field(d, kBottom), "20 30 220 330");
        platform::ctl_SetText(d, kTableTitle, "Uno");
        seen.push_back(buttons(d));  // a typed title shows "Pag..."
        press(d, kPag);
        seen.push_back(buttons(d));  // a row added hides it and shows Apply and delete
        EXPECT_EQ(field(d, kTableTitle), "");
        // The title itself holds a semicolon. It has to survive in the stored row,
        // "Due;bis;C:\Corsi\due.pag".
        add_row(d, "Due;bis");
        add_row(d, "x");
        platform::ctl_SetText(d, kTableTitle, "");  // typed and erased: the row starts with ';'
        press(d, kPag);
        // This row and the first one lead to the same page and differ only in the title, so
        // deleting it also checks that the selected row goes and not another with that path.
        pick(d, kRows, "x;C:\\Corsi\\uno.pag");
        press(d, kDelete);
        press(d, 1);
    }));
    // One answer for each of the four presses of "Pag...", in that order; the third belongs to the
    // row that is deleted again.
    modals->push(chosen(0, "C:\\Corsi\\uno.pag"));
    modals->push(chosen(0, "C:\\Corsi\\due.pag"));
    modals->push(chosen(0, "C:\\Corsi\\uno.pag"));
    modals->push(chosen(0, "C:\\Corsi\\lezioni\\tre.pag"));
    ASSERT_TRUE(dialogs::dlg_tabella_Create(page, {}));
    EXPECT_EQ(seen, (std::vector<std::vector<bool>>{{false, false, false}, {false, true, false}, {true, false, true}}));
    EXPECT_EQ(stored<Tabella>("tabelle"),
              (std::vector<Tabella>{{{20, 30, 220, 330},
                                     {"Uno;C:\\Corsi\\uno.pag", "Due;bis;C:\\Corsi\\due.pag", ";C:\\Corsi\\lezioni\\tre.pag"}}}));
    EXPECT_EQ(kind_left(), "tabella");
    EXPECT_EQ(snapshots().size(), 1u);
}

TEST_F(TableDialog, StoredTablesComeBackByteForByteAndEachFieldLandsInItsArgument) {
    const Tabella other{{0, 0, 10, 10}, {"Altra;C:\\Corsi\\uno.pag"}};
    // The cases cover a negative coordinate, an empty title, a row with more than one semicolon,
    // and a table without rows.
    const Tabella cases[] = {
        {{20, 30, 220, 330}, {"Uno;C:\\Corsi\\uno.pag", "Due;C:\\Corsi\\due.pag"}},
        {{-4, 0, 640, 480}, {";C:\\Corsi\\uno.pag", "a;b;c"}},
        {{1, 2, 3, 4}, {}},
    };
    // Names a coordinate field and makes the matching change to the expected table, so an argument
    // that lands in the wrong place shows up in the comparison.
    struct Edit {
        const char* what;
        int field;
        void (*expect)(Tabella&);
    };
    const Edit edits[] = {
        {"left", kLeft, [](Tabella& t) { t.rect.left = 7; }},
        {"top", kTop, [](Tabella& t) { t.rect.top = 7; }},
        {"right", kRight, [](Tabella& t) { t.rect.right = 7; }},
        {"bottom", kBottom, [](Tabella& t) { t.rect.bottom = 7; }},
    };
    for (const Tabella& c : cases) {
        SCOPED_TRACE(c.rows.size());
        // The table being edited comes first here. Applying puts it at the front of the list, as
        // the edit cases below show, so only this order can leave the file unchanged.
        start(line_of({c, other}));
        const std::string before = text_of("pagina.pag");
        ASSERT_TRUE(open_stored(c, on_dialog([&](Window d) {
            EXPECT_EQ(items(d, kRows), c.rows);
            EXPECT_FALSE(shown(d, 1));  // hidden until the author selects or adds a row
            // Apply stays hidden until a row is selected or added. A table without rows has
            // nothing to select, so one is added and then taken straight out of the list again,
            // which leaves Apply showing and the rows empty.
            if (c.rows.empty()) add_row(d, "Nuova");
            else pick(d, kRows, c.rows.back());
            EXPECT_TRUE(shown(d, 1));
            if (c.rows.empty()) platform::lbox_Delete(platform::win_GetCtlHandle(d, kRows), 0);
            press(d, 1);
        }), c.rows.empty() ? std::vector<platform::ModalAnswer>{kUno} : std::vector<platform::ModalAnswer>{}));
        EXPECT_EQ(text_of("pagina.pag"), before);
        for (const Edit& e : edits) {
            SCOPED_TRACE(e.what);
            // The edited table starts second and is expected first after Apply, while the other
            // table keeps its values.
            start(line_of({other, c}));
            Tabella expected = c;
            e.expect(expected);
            ASSERT_TRUE(open_stored(c, on_dialog([&](Window d) {
                platform::ctl_SetText(d, e.field, "7");
                add_row(d, "Tre");
                // The added row stands last, at index c.rows.size(), for example 2 after two
                // stored rows. It served only to bring up Apply, and removing it leaves the
                // coordinate as the one change.
                platform::lbox_Delete(platform::win_GetCtlHandle(d, kRows), int(c.rows.size()));
                press(d, 1);
            }), {kUno}));
            EXPECT_EQ(stored<Tabella>("tabelle"), (std::vector<Tabella>{expected, other}));
        }
    }
}

TEST_F(TableDialog, BadInputGetsTheNoteAndLeavesThePageFile) {
    const Tabella table{{20, 30, 220, 330}, {"Uno;C:\\Corsi\\uno.pag"}};
    for (int id : {kLeft, kTop, kRight, kBottom}) {
        SCOPED_TRACE(id);
        start(line_of({table}));
        const std::string before = text_of("pagina.pag");
        ASSERT_TRUE(open_stored(table, on_dialog([&](Window d) {
            // Selecting a stored row brings up Apply without altering the rows, so the "x" in one
            // coordinate is the only reason for the note.
            pick(d, kRows, table.rows[0]);
            platform::ctl_SetText(d, id, "x");
            press(d, 1);
        }), {platform::answer_button(0)}));
        EXPECT_EQ(notes(), std::vector<std::string>{dialogs::kNoteDatiNonCompleti});
        EXPECT_EQ(text_of("pagina.pag"), before);
    }
}

TEST_F(TableDialog, PagAddsNoRowForACancelledOrMissingFileOrABadCoordinate) {
    start();
    for_new({20, 30, 220, 330});
    modals->push(on_dialog([&](Window d) {
        add_row(d, "a");  // cancelled
        add_row(d, "b");  // missing
        // The coordinate is spoiled only for the third attempt and stays spoiled. The first two
        // therefore run with good coordinates and fail because of the file alone.
        platform::ctl_SetText(d, kTop, "");
        add_row(d, "c");  // a coordinate that is not a whole number
        EXPECT_TRUE(items(d, kRows).empty());
        // A row that is added clears the title, so the remaining "c" is a second sign that nothing
        // was added.
        EXPECT_EQ(field(d, kTableTitle), "c");
        press(d, kDelete);  // no row selected: nothing happens
        press(d, 2);
    }));
    modals->push(platform::answer_cancel());
    modals->push(chosen(0, "C:\\Corsi\\manca.pag"));
    // This file exists, so in the third attempt the empty top coordinate is the only obstacle.
    modals->push(chosen(0, "C:\\Corsi\\uno.pag"));
    ASSERT_TRUE(dialogs::dlg_tabella_Create(page, {}));
    EXPECT_TRUE(notes().empty());
    EXPECT_EQ(kind_left(), "tabella");

    // The dialog takes its coordinates from this fact. Without it the call returns false, and no
    // step is queued because no dialog may come up.
    pagedb::database_pagina().remove_all("rettangolo_per_voduru");
    EXPECT_FALSE(dialogs::dlg_tabella_Create(page, {}));
}

}  // namespace
