// The new-or-update, take and put-back routines of the object lists and the small fixed lists.
#include <gtest/gtest.h>

#include "dialogs/object_lists.h"
#include "editing/list_primitives.h"
#include "editing/selection_state.h"
#include "pagedb/databases.h"
#include "pagedb/term_codec.h"
#include "tests/dialogs/dialogs_fixture.h"

namespace {

using dialogs_test::DialogsFixture;
using pagedb::Pattern;

// A test stores a list, sets the mode, selects an element and calls a conditio routine. The
// routine's result and the list left behind are then checked together.
class ObjectLists : public DialogsFixture {
protected:
    void SetUp() override {
        DialogsFixture::SetUp();
        // The page holds nothing but its background, so each test puts in the lists it needs.
        open_text("sfondo([colore(16777214,0,0,640,480)],[])\n");
    }
    static void mode(const std::string& m) {
        // The conditio routines choose by this fact: "nuovo" succeeds and leaves the list alone,
        // "aggiorna" takes the selected element out, and an empty mode fails.
        shell::set_single(pagedb::database_stato(), shell::str_fact("avi_condizione", m));
    }
    void select(const std::string& kind, const std::string& s1, const std::string& s2, const std::string& s3,
                platform::Rct r, std::vector<std::string> strings = {}) {
        // The earlier selection goes first, so a second select() in the same test replaces it
        // instead of adding to it.
        pagedb::database_stato().remove_all("struttura_unica_sel");
        // The selection belongs to `page`, which is why the same call made for another window
        // fails.
        editing::seleziona(editing::Oggetto{page, kind, s1, s2, s3, r, std::move(strings)});
    }
    template <class R>
    static std::vector<R> list(const std::string& kind) {
        // The fact must exist, even if its list is empty, because the result of first() is
        // dereferenced directly.
        return pagedb::from_list_fact<R>(*pagedb::database_pagina().first(Pattern::any(kind))).value();
    }
};

TEST_F(ObjectLists, UpdateRemovesOnlyTheFirstEqualElementAndNewChangesNothing) {
    const pagedb::Tabella a{{1, 2, 3, 4}, {"x"}}, b{{5, 6, 7, 8}, {"y"}};
    // The same element stands at both ends, so the result tells which one was removed: {a, b, a}
    // must become {b, a}, not {a, b} or {b}.
    editing::metti_lista("tabelle", std::vector<pagedb::Tabella>{a, b, a});
    select("tabelle", "", "", "", {1, 2, 3, 4}, {"x"});

    mode("nuovo");
    EXPECT_TRUE(dialogs::conditio_tab(page));
    EXPECT_EQ(list<pagedb::Tabella>("tabelle").size(), 3u);

    mode("aggiorna");
    EXPECT_TRUE(dialogs::conditio_tab(page));
    EXPECT_EQ(list<pagedb::Tabella>("tabelle"), (std::vector<pagedb::Tabella>{b, a}));

    // Another page window's selection, a mode that is neither, an element not in the list: fail.
    EXPECT_FALSE(dialogs::conditio_tab(task));
    // An empty mode is neither new nor update, and the routine refuses it although the selection
    // still matches an element.
    mode("");
    EXPECT_FALSE(dialogs::conditio_tab(page));
    mode("aggiorna");
    // The string matches the element that is left but the rectangle does not, so the whole element
    // has to agree before it is removed.
    select("tabelle", "", "", "", {9, 9, 9, 9}, {"x"});
    EXPECT_FALSE(dialogs::conditio_tab(page));
    EXPECT_EQ(list<pagedb::Tabella>("tabelle").size(), 2u);
}

TEST_F(ObjectLists, ButtonUpdateNeedsItsTwentyFourStrings) {
    // The selection carries a button as flat strings: the four numbers, then four groups of five,
    // 4 + 4 * 5 = 24. The file name and the rectangle travel in their own fields.
    const pagedb::Pulsante button{"p.bmp", {10, 20, 110, 60}, {1, 2, 3, 4},
                                  {"niente", "nessuna", "mano", "", ""}, {"niente", "#c:\\a.pag", "mano", "", ""},
                                  {"inset", "nessuna", "mano", "", ""}, {"niente", "nessuna", "freccia", "", ""}};
    editing::metti_lista("pulsanti", std::vector<pagedb::Pulsante>{button});
    std::vector<std::string> strings{"1", "2", "3", "4", "niente", "nessuna", "mano", "", "", "niente", "#c:\\a.pag",
                                     "mano", "", "", "inset", "nessuna", "mano", "", "", "niente", "nessuna", "freccia",
                                     "", ""};
    mode("aggiorna");
    select("pulsanti", "p.bmp", "x", "", {10, 20, 110, 60}, strings);
    EXPECT_FALSE(dialogs::conditio_link());  // String2 must be empty
    // The last string is dropped, leaving 23. It is an empty one, so the count matters even where
    // the missing value is blank.
    select("pulsanti", "p.bmp", "", "", {10, 20, 110, 60}, {strings.begin(), strings.end() - 1});
    EXPECT_FALSE(dialogs::conditio_link());
    select("pulsanti", "p.bmp", "", "", {10, 20, 110, 60}, strings);
    EXPECT_TRUE(dialogs::conditio_link());
    // The only button is taken out, but the list fact stays with no elements, otherwise list()
    // would have nothing to read.
    EXPECT_TRUE(list<pagedb::Pulsante>("pulsanti").empty());
}

TEST_F(ObjectLists, ImageUpdateAndPutBackKeepThePagesCopyAndListInStep) {
    const pagedb::Immagine old{"a.bmp", "stira", "1000 1 1", {0, 0, 50, 50}}, other{"b.bmp", "semplice", "1000 1 1", {9, 9, 19, 19}};
    pagedb::database_stato().remove_all("immagini_assolute_p");
    // A copy that belongs to another page file, put there to show that the update discards it.
    pagedb::database_stato().add_front(pagedb::Term::compound(
        "immagini_assolute_p", {pagedb::Term::string("C:\\Corsi\\altra.pag"), pagedb::Term::list({})}));
    editing::metti_lista("immagini_assolute", std::vector<pagedb::Immagine>{other, old});
    // The page's copy pairs each picture with the page file and keeps the order of the list, here
    // other, then old.
    std::vector<pagedb::Term> copy{pagedb::to_term(pagedb::ImmagineP{file, other}), pagedb::to_term(pagedb::ImmagineP{file, old})};
    pagedb::database_stato().add_front(pagedb::Term::compound("immagini_assolute_p", {pagedb::Term::string(file), pagedb::Term::list(copy)}));
    mode("aggiorna");
    // The selection's kind is "immagini semplici" while the list fact is called
    // "immagini_assolute"; the routine has to map one to the other.
    select("immagini semplici", "a.bmp", "stira", "1000 1 1", {0, 0, 50, 50});

    ASSERT_TRUE(dialogs::conditio_img1(page));
    EXPECT_EQ(pagedb::database_stato().count("immagini_assolute_p"), 1u);  // the other page's copy goes
    const pagedb::Immagine edited{"a.bmp", "semplice", "1000 1 1", {5, 5, 55, 55}};
    // The update took the old picture out of both lists, and this puts the edited one at the front
    // of both: {other, old} becomes {other}, then {edited, other}.
    dialogs::unisci_immagine(file, edited);
    EXPECT_EQ(list<pagedb::Immagine>("immagini_assolute"), (std::vector<pagedb::Immagine>{edited, other}));
    EXPECT_EQ(dialogs::prendi_immagini_assolute(file),
              (std::vector<pagedb::ImmagineP>{{file, edited}, {file, other}}));
}

TEST_F(ObjectLists, ImageUpdateThatTheCopyCannotFollowChangesNothing) {
    // The page's copy lacks the selected picture: the update fails and neither list changes.
    const pagedb::Immagine old{"a.bmp", "stira", "1000 1 1", {0, 0, 50, 50}}, other{"b.bmp", "semplice", "1000 1 1", {9, 9, 19, 19}};
    // The list holds the selected picture but the copy set up below does not, so removal would
    // succeed in one and fail in the other.
    editing::metti_lista("immagini_assolute", std::vector<pagedb::Immagine>{other, old});
    pagedb::database_stato().remove_all("immagini_assolute_p");
    pagedb::database_stato().add_front(pagedb::Term::compound(
        "immagini_assolute_p", {pagedb::Term::string(file), pagedb::Term::list({pagedb::to_term(pagedb::ImmagineP{file, other})})}));
    mode("aggiorna");
    select("immagini semplici", "a.bmp", "stira", "1000 1 1", {0, 0, 50, 50});

    // The failure must leave no half-done work: if the picture were gone from the list but not
    // from the copy, the two would no longer match.
    EXPECT_FALSE(dialogs::conditio_img1(page));
    EXPECT_EQ(list<pagedb::Immagine>("immagini_assolute"), (std::vector<pagedb::Immagine>{other, old}));
    EXPECT_EQ(dialogs::prendi_immagini_assolute(file), (std::vector<pagedb::ImmagineP>{{file, other}}));
}

TEST_F(ObjectLists, TakeCreatesAnEmptyListAndTheFixedListsHoldTheirEntries) {
    // With the fact gone, taking the list must both return an empty one and store it, so exactly
    // one fact is there afterwards.
    pagedb::database_pagina().remove_all("elenco_alberi");
    EXPECT_TRUE(dialogs::prendi_alberi().empty());
    EXPECT_EQ(pagedb::database_pagina().count("elenco_alberi"), 1u);

    EXPECT_EQ(dialogs::dammi_tutti_i_link().size(), 27u);
    EXPECT_EQ(dialogs::dammi_tutti_i_link1().size(), 23u);
    EXPECT_EQ(dialogs::dammi_tutti_i_link3().size(), 28u);
    // The index counts from zero, so this is the ninth entry. It guards the order as well as the
    // number of entries.
    EXPECT_EQ(dialogs::dammi_tutti_i_link3()[8], "punteggio per vero");
    EXPECT_EQ(dialogs::pulizia1("x"), "");
    EXPECT_EQ(dialogs::pulizia1(""), "");
    // One leading blank is dropped, not all of them: two blanks before "a" leave one, and a text
    // without any comes back unchanged.
    EXPECT_EQ(dialogs::pulizia2("  a"), " a");
    EXPECT_EQ(dialogs::pulizia2("a"), "a");
    dialogs::xx("stelle");
    EXPECT_EQ(state_string("idc_selezionato_ora"), "stelle");
}

}  // namespace
