// The tree dialog: a new tree through "File ...", the sorted lists showing the stored values,
// stored trees opened and applied unchanged (a typed font height too), each field landing in its
// argument, and bad input.
#include "dialogs/tree_dialog.h"

#include "tests/dialogs/object_dialog_fixture.h"

namespace {

using dialogs_test::chosen;
using dialogs_test::on_dialog;
using pagedb::Albero;
using platform::Window;

constexpr int kTreeFile = 10065, kTreeType = 10422, kHeight = 10429, kTreeLeft = 10117, kTreeTop = 10424, kTreeRight = 10425, kTreeBottom = 10426;

class TreeDialog : public dialogs_test::ObjectDialog {
protected:
    void SetUp() override {
        ObjectDialog::SetUp();
        make_file("c/Corsi/alberi/corso.alb");
        make_file("c/Corsi/mappa.alb");
    }
    // Opens the stored tree `a` with `step`; `then` answers the modals that step asks.
    bool open_stored(const Albero& a, platform::ScriptedModals::Step step, const std::vector<platform::ModalAnswer>& then = {}) {
        for_update({{}, "albero", a.file, std::to_string(a.font_height), a.type, editing::to_rct(a.rect), {}});
        modals->push(std::move(step));
        script(then);
        return dialogs::dlg_albero_Create(page, a.file, a.type, std::to_string(a.font_height));
    }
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
        EXPECT_EQ(items(d, kHeight),
                  (std::vector<std::string>{"10", "12", "14", "16", "18", "22", "24", "28", "36", "48", "72", "8"}));
        EXPECT_EQ(field(d, kTreeType) + " " + field(d, kHeight), "alto 8");
        EXPECT_EQ(field(d, kTreeLeft) + " " + field(d, kTreeTop) + " " + field(d, kTreeRight) + " " + field(d, kTreeBottom), "10 20 210 420");
        press(d, 10421);
        EXPECT_EQ(platform::current_folder(), "C:\\Corsi\\alberi");
        pick(d, kTreeType, "destra");
        pick(d, kHeight, "14");
        press(d, 1);
    }));
    modals->push(chosen(0, "C:\\Corsi\\alberi\\corso.alb"));
    ASSERT_TRUE(dialogs::dlg_albero_Create(page, "", "alto", "8"));
    EXPECT_EQ(stored<Albero>("elenco_alberi"), (std::vector<Albero>{{"C:\\Corsi\\alberi\\corso.alb", {10, 20, 210, 420}, 14, "destra"}}));
    EXPECT_EQ(kind_left(), "albero");
    EXPECT_EQ(snapshots().size(), 1u);
}

TEST_F(TreeDialog, StoredTreesComeBackByteForByteAndEachFieldLandsInItsArgument) {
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
            start(line_of({other, c}));
            Albero expected = c;
            e.expect(expected);
            ASSERT_TRUE(open_stored(c, on_dialog([&](Window d) {
                if (e.field == kTreeType || (e.field == kHeight && e.text == std::string("36"))) pick(d, e.field, e.text);
                else platform::ctl_SetText(d, e.field, e.text);
                press(d, 1);
            })));
            EXPECT_EQ(stored<Albero>("elenco_alberi"), (std::vector<Albero>{expected, other}));
        }
    }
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
    EXPECT_FALSE(dialogs::dlg_albero_Create(page, "", "alto", "8"));
    for_new({0, 0, 10, 10});
    EXPECT_FALSE(dialogs::dlg_albero_Create(page, "", "centro", "8"));
    EXPECT_FALSE(dialogs::dlg_albero_Create(page, "", "alto", "otto"));
    EXPECT_TRUE(modals->log().empty());
}

}  // namespace
