// The tree dialog: a new tree through "File ...", the sorted lists showing the stored values,
// stored trees opened and applied unchanged (a typed font height too), each field landing in its
// argument, and bad input.
#include "dialogs/tree_dialog.h"

#include "editing/selection.h"
#include "shell/handles.h"
#include "tests/dialogs/object_dialog_fixture.h"
#include "text_controls/trees.h"

namespace {

using dialogs_test::chosen;
using dialogs_test::kBackground;
using dialogs_test::on_dialog;
using pagedb::Albero;
using platform::Window;

// Opens the tree dialog over a page window and checks what it shows, what it stores in the page
// file's `elenco_alberi` line and what it refuses. A test starts a page, names a rectangle for a
// new tree or the stored tree to change, queues the modal steps and calls `dlg_albero_Create`,
// which runs them before it returns. Results are then read from the stored trees, the page text,
// the snapshots and the notes. The undo test goes further and follows the real tree window and its
// registry entry.
constexpr int kTreeFile = 10065, kTreeType = 10422, kHeight = 10429, kTreeLeft = 10117, kTreeTop = 10424, kTreeRight = 10425, kTreeBottom = 10426;

// Fixture with two existing tree files, one in the `alberi` subfolder and one beside the page.
// They must exist, because the dialog refuses a tree whose file is missing.
class TreeDialog : public dialogs_test::ObjectDialog {
protected:
    void SetUp() override {
        ObjectDialog::SetUp();
        make_file("c/Corsi/alberi/corso.alb");
        make_file("c/Corsi/mappa.alb");
    }
    // Opens the stored tree `a` with `step`; `then` answers the modals that step asks.
    bool open_stored(const Albero& a, platform::ScriptedModals::Step step, const std::vector<platform::ModalAnswer>& then = {}) {
        // The tree to change is named twice, here as the selected object and below as the dialog's
        // arguments, and both must come from the same `a`.
        for_update({{}, "albero", a.file, std::to_string(a.font_height), a.type, editing::to_rct(a.rect), {}});
        // Modals are answered in queue order: the dialog opens first, and the answers in `then`
        // serve what opens from inside it.
        modals->push(std::move(step));
        script(then);
        return dialogs::dlg_albero_Create(page, a.file, a.type, std::to_string(a.font_height));
    }
    // Builds the page line with the program's own term printer, so that applying an unchanged tree
    // can be compared with it byte for byte.
    static std::string line_of(const std::vector<Albero>& trees) {
        return pagedb::term_to_string(pagedb::list_fact("elenco_alberi", trees)) + "\n";
    }
};

TEST_F(TreeDialog, NewTreeOpensOnTheDefaultsInSortedListsAndTakesItsFile) {
    start();
    for_new({10, 20, 210, 420});
    modals->push(on_dialog([&](Window d) {
        EXPECT_EQ(field(d, kTreeFile), "");
        EXPECT_EQ(field(d, 1), "&Applica");
        EXPECT_EQ(items(d, kTreeType), (std::vector<std::string>{"alto", "basso", "destra", "sinistra"}));
        // The heights are sorted as text, not as numbers, which puts "8" after "72". A position in
        // this list therefore says nothing about the order of size.
        EXPECT_EQ(items(d, kHeight),
                  (std::vector<std::string>{"10", "12", "14", "16", "18", "22", "24", "28", "36", "48", "72", "8"}));
        EXPECT_EQ(field(d, kTreeType) + " " + field(d, kHeight), "alto 8");
        EXPECT_EQ(field(d, kTreeLeft) + " " + field(d, kTreeTop) + " " + field(d, kTreeRight) + " " + field(d, kTreeBottom), "10 20 210 420");
        // Opens the file chooser, answered by the `chosen` step queued after the dialog step. The
        // chooser starts in the course's `alberi` folder.
        press(d, 10421);
        EXPECT_EQ(platform::current_folder(), "C:\\Corsi\\alberi");
        pick(d, kTreeType, "destra");
        pick(d, kHeight, "14");
        press(d, 1);
    }));
    modals->push(chosen(0, "C:\\Corsi\\alberi\\corso.alb"));
    ASSERT_TRUE(dialogs::dlg_albero_Create(page, "", "alto", "8"));
    // The rectangle comes from `for_new`, the file from the chooser, and 14 and "destra" from the
    // lists.
    EXPECT_EQ(stored<Albero>("elenco_alberi"), (std::vector<Albero>{{"C:\\Corsi\\alberi\\corso.alb", {10, 20, 210, 420}, 14, "destra"}}));
    EXPECT_EQ(kind_left(), "albero");
    // One snapshot means that the page was saved once.
    EXPECT_EQ(snapshots().size(), 1u);
}

TEST_F(TreeDialog, StoredTreesComeBackByteForByteAndEachFieldLandsInItsArgument) {
    // A second tree on the page that must come through each apply unchanged.
    const Albero other{"C:\\Corsi\\altro.alb", {0, 0, 10, 10}, 12, "alto"};
    const Albero cases[] = {
        {"C:\\Corsi\\mappa.alb", {10, 20, 210, 420}, 8, "alto"},
        {"C:\\Corsi\\mappa.alb", {0, 0, 640, 480}, 72, "sinistra"},  // not the entry at its place in the sorted list
        {"C:\\Corsi\\alberi\\corso.alb", {5, 6, 7, 8}, 11, "basso"},  // a typed height opens again
    };
    struct Edit {
        const char* what;
        int field;
        const char* text;
        // Makes the same change on a copy of the stored tree, which gives the value expected after
        // the apply.
        void (*expect)(Albero&);
    };
    const Edit edits[] = {
        {"file", kTreeFile, "C:\\Corsi\\alberi\\corso.alb", [](Albero& a) { a.file = "C:\\Corsi\\alberi\\corso.alb"; }},
        {"type", kTreeType, "destra", [](Albero& a) { a.type = "destra"; }},
        {"listed height", kHeight, "36", [](Albero& a) { a.font_height = 36; }},
        {"typed height", kHeight, "13", [](Albero& a) { a.font_height = 13; }},
        {"left", kTreeLeft, "1", [](Albero& a) { a.rect.left = 1; }},
        {"top", kTreeTop, "2", [](Albero& a) { a.rect.top = 2; }},
        {"right", kTreeRight, "3", [](Albero& a) { a.rect.right = 3; }},
        {"bottom", kTreeBottom, "4", [](Albero& a) { a.rect.bottom = 4; }},
    };
    for (const Albero& c : cases) {
        SCOPED_TRACE(c.type);
        // The tree under test stands first here because an applied tree is written at the front;
        // in second place the text would change even without an edit.
        start(line_of({c, other}));
        const std::string before = text_of("pagina.pag");
        ASSERT_TRUE(open_stored(c, on_dialog([&](Window d) {
            EXPECT_EQ(field(d, kTreeType), c.type);
            EXPECT_EQ(field(d, kHeight), std::to_string(c.font_height));
            press(d, 1);
        })));
        EXPECT_EQ(text_of("pagina.pag"), before);
        for (const Edit& e : edits) {
            SCOPED_TRACE(e.what);
            // Now the tree stands second: `{other, c}` becomes `{expected, other}`, which shows
            // that the edited tree moves to the front and its neighbour stays.
            start(line_of({other, c}));
            Albero expected = c;
            e.expect(expected);
            ASSERT_TRUE(open_stored(c, on_dialog([&](Window d) {
                // Type and height 36 are entries of their lists and are picked; 13 is no entry and
                // has to be typed. The `std::string` makes this a comparison of text, not of
                // pointers.
                if (e.field == kTreeType || (e.field == kHeight && e.text == std::string("36"))) pick(d, e.field, e.text);
                else platform::ctl_SetText(d, e.field, e.text);
                press(d, 1);
            })));
            EXPECT_EQ(stored<Albero>("elenco_alberi"), (std::vector<Albero>{expected, other}));
        }
    }
}

// Ctrl+Z after an Apply builds the page again from the restored file, windows included: the tree
// window stands at its old place again, and the page's one registry entry for it, which a double
// click opens the dialog on, holds the old values.
TEST_F(TreeDialog, UndoAfterApplyBuildsTheTreeAgainFromTheRestoredFile) {
    const Albero tree{"C:\\Corsi\\mappa.alb", {420, 20, 620, 420}, 12, "alto"};
    // This test builds a real tree window, so the file gets content in place of the one made in
    // `SetUp`.
    make_file("c/Corsi/mappa.alb", "gen_from(\"Corso\",\"Indice\",\"#indice.pag\")\r\n");
    fresh_case();
    // Installed before the page is opened, so that the tree line on it gets its window.
    text_controls::install_trees();
    set_mode("voduru");
    shell::set_single(pagedb::database_stato(), shell::str_fact("prima_volta_per_albero", "vero"));
    open_text(canonical(kBackground + line_of({tree})));
    // Finds the tree window through the handle kept in the page fact `albero_da_ricordare`; -1
    // stands for no such fact.
    const auto tree_left = [&] {
        const auto fact = pagedb::database_pagina().first(pagedb::Pattern::any("albero_da_ricordare"));
        return fact ? platform::win_GetOuterRect(shell::window_of(fact->args()[0])).left : -1;
    };
    // Lists the left edge of each tree registered under (500, 100), a point inside the tree both
    // at left 420 and at 430. A leftover entry would show up as a second value.
    const auto registered_lefts = [&] {
        std::vector<int> lefts;
        for (const editing::Oggetto& o : editing::oggetti_sotto(page, {500, 100}))
            if (o.kind == "albero") lefts.push_back(o.rect.left);
        return lefts;
    };
    const int first_left = tree_left();  // the window's outer edge: its border lies outside 420
    ASSERT_NE(first_left, -1) << "no tree window";
    const std::string before = text_of("pagina.pag");
    ASSERT_TRUE(open_stored(tree, on_dialog([&](Window d) {
        platform::ctl_SetText(d, kTreeLeft, "430");
        press(d, 1);
    })));
    platform::flush_events();
    // The window is compared with its own earlier place, which leaves the border out of the sum:
    // 430 - 420 = 10.
    ASSERT_EQ(tree_left(), first_left + 10);

    // Sends the undo command to the page as a menu event, the way the menu would.
    EXPECT_TRUE(platform::win_SendEvent(page, platform::ev_menu(shell::kCmdRipristina)));
    platform::flush_events();
    EXPECT_EQ(text_of("pagina.pag"), before);
    EXPECT_EQ(tree_left(), first_left) << "the tree window is made again from the restored file";
    EXPECT_EQ(registered_lefts(), std::vector<int>{420}) << "the registry holds the restored tree alone";
}

TEST_F(TreeDialog, BadInputGetsTheNoteAndLeavesThePageFile) {
    const Albero tree{"C:\\Corsi\\mappa.alb", {10, 20, 210, 420}, 12, "alto"};
    const struct {
        const char* what;
        int field;
        const char* text;
    } cases[] = {{"no file", kTreeFile, ""},
                 {"missing file", kTreeFile, "C:\\Corsi\\manca.alb"},
                 {"height", kHeight, "dodici"},
                 {"empty height", kHeight, ""},
                 {"coordinate", kTreeBottom, "4x"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start(line_of({tree}));
        const std::string before = text_of("pagina.pag");
        // The result is true even though the input is refused: it tells that the dialog opened,
        // not that something was stored.
        ASSERT_TRUE(open_stored(tree, on_dialog([&](Window d) {
            platform::ctl_SetText(d, c.field, c.text);
            press(d, 1);
        }), {platform::answer_button(0)}));
        EXPECT_EQ(notes(), std::vector<std::string>{dialogs::kNoteDatiNonCompleti});
        EXPECT_EQ(text_of("pagina.pag"), before);
    }
}

TEST_F(TreeDialog, OpensNothingForAnUnknownTypeOrHeightOrWithoutARectangle) {
    start();
    // Has to come before `for_new`: here the missing rectangle is the reason for the refusal,
    // while the next two calls have one and fail on type or height.
    EXPECT_FALSE(dialogs::dlg_albero_Create(page, "", "alto", "8"));
    for_new({0, 0, 10, 10});
    EXPECT_FALSE(dialogs::dlg_albero_Create(page, "", "centro", "8"));
    EXPECT_FALSE(dialogs::dlg_albero_Create(page, "", "alto", "otto"));
    // An empty log shows that the refusals are silent: neither a dialog nor a note came up.
    EXPECT_TRUE(modals->log().empty());
}

}  // namespace
