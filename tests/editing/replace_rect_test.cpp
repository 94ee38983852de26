// Giving an object a new rectangle in the page database: the record found from the selection's
// fields goes to the front of its list with the new rectangle; what cannot be found or read
// changes nothing.
#include <gtest/gtest.h>

#include "editing/list_primitives.h"
#include "editing/replace_rect.h"
#include "pagedb/databases.h"
#include "pagedb/term_text.h"

namespace editing_test {
namespace {

using editing::Oggetto;
using pagedb::Immagine;
using platform::Rct;

// Builds a selection by hand, with its first field left at its default. What s1, s2, s3 and
// strings carry depends on the kind, as the cases below show.
Oggetto obj(const char* kind, std::string s1, std::string s2, std::string s3, Rct r,
            std::vector<std::string> strings = {}, pagedb::Term font = pagedb::Term::binary("")) {
    return {{}, kind, std::move(s1), std::move(s2), std::move(s3), r, std::move(strings), std::move(font)};
}

class ReplaceRect : public ::testing::Test {
protected:
    // The databases are global, so lists left by an earlier test would otherwise still be there.
    void SetUp() override { pagedb::clear_all_databases(); }
    // The selection of a picture as the search expects it: file, mode and effect in s1 to s3, and
    // the rectangle it has now.
    static Oggetto picture(const Immagine& i) {
        return obj("immagini semplici", i.file, i.mode, i.effect, {i.rect.left, i.rect.top, i.rect.right, i.rect.bottom});
    }
    // Needs a readable immagini_assolute list on the page; it does not handle a missing one.
    static std::vector<Immagine> pictures() {
        auto f = pagedb::database_pagina().first(pagedb::Pattern::any("immagini_assolute"));
        return pagedb::from_list_fact<Immagine>(*f).value();
    }
};

const Immagine kA{"a.bmp", "stira", "1000 1 1", {0, 0, 10, 10}};
const Immagine kB{"b.bmp", "stira", "1000 1 1", {20, 0, 30, 10}};
const Immagine kC{"c.bmp", "stira", "1000 1 1", {40, 0, 50, 10}};

TEST_F(ReplaceRect, TheMovedRecordGoesFirstAndTheOthersKeepTheirOrder) {
    // kB is in the list twice, so the result shows which copy was taken: the one at index 1 goes
    // to the front, the one at index 3 stays last.
    editing::metti_lista("immagini_assolute", std::vector{kA, kB, kC, kB});
    ASSERT_TRUE(editing::cancella_ripristina(picture(kB), {5, 5, 15, 15}));
    Immagine moved = kB;
    moved.rect = {5, 5, 15, 15};
    EXPECT_EQ(pictures(), (std::vector{moved, kA, kC, kB}));  // only the first equal record moves
}

TEST_F(ReplaceRect, WhatCannotBeFoundOrReadChangesNothing) {
    editing::metti_lista("immagini_assolute", std::vector{kA});
    editing::metti_lista("disegni", std::vector{pagedb::OggettoG{"linea", "solido", 1, 0, 0, {0, 0, 5, 5}}});
    // The whole database as text, so a change in any list would show, not just in the one
    // searched.
    const std::string before = pagedb::database_to_text(pagedb::database_pagina());
    Oggetto other_case = picture(kA);
    other_case.s1 = "A.bmp";
    Oggetto moved_elsewhere = picture(kA);
    moved_elsewhere.rect = {1, 0, 10, 10};
    // The unreadable drawing has the same shape, style and rectangle as the one on the page, so
    // only its number text "1 x 0" can cause the refusal.
    const std::vector<std::pair<const char*, Oggetto>> cases = {
        {"letter case differs", other_case},
        {"rectangle differs", moved_elsewhere},
        {"colour hot spot", obj("coordinate colore", "colore 255", "", "", {0, 0, 5, 5})},
        {"automatic toolbar", obj("toolbar-automatico", "", "", "", {0, 0, 5, 5})},
        {"drawing numbers unreadable", obj("disegni", "linea", "solido", "1 x 0", {0, 0, 5, 5})},
        {"shape text unreadable", obj("forme", "", "", "forma_l(", {0, 0, 5, 5})},
        {"no tree on the page", obj("albero", "t.alb", "8", "alto", {0, 0, 5, 5})},
        {"button without its 24 strings", obj("pulsanti", "p.bmp", "", "", {0, 0, 5, 5}, {"1"})},
    };
    for (const auto& [name, object] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(editing::cancella_ripristina(object, {50, 50, 60, 60}));
        EXPECT_EQ(pagedb::database_to_text(pagedb::database_pagina()), before);
    }
}

// A page with several tables keeps the others when one of them moves.
TEST_F(ReplaceRect, ATableMovesAloneAmongOthers) {
    const pagedb::Tabella first{{0, 0, 10, 10}, {"a"}};
    const pagedb::Tabella second{{20, 20, 40, 40}, {"b", "c"}};
    editing::metti_lista("tabelle", std::vector{first, second});
    // The table is found by its rectangle and strings together, then goes in front of the first
    // one.
    ASSERT_TRUE(editing::cancella_ripristina(obj("tabelle", "", "", "", {20, 20, 40, 40}, {"b", "c"}), {1, 2, 3, 4}));
    auto f = pagedb::database_pagina().first(pagedb::Pattern::any("tabelle"));
    EXPECT_EQ(pagedb::from_list_fact<pagedb::Tabella>(*f).value(),
              (std::vector{pagedb::Tabella{{1, 2, 3, 4}, {"b", "c"}}, first}));
}

TEST_F(ReplaceRect, ColoursWrittenAsRealNumbersAreFound) {
    const pagedb::TestoSem text{"", "", "0", "t", {0, 0, 9, 9}, "l", {"F"}, 16777215};
    editing::metti_lista("testo_semplice", std::vector{text});
    // The selection spreads the record differently: text in s1, colour as whole-number text in s2,
    // the "l" field in s3, the first three fields in strings and the font as a binary term. The
    // colour must match by value, however the record writes it.
    ASSERT_TRUE(editing::cancella_ripristina(
        obj("testo semplice", "t", "16777215", "l", {0, 0, 9, 9}, {"", "", "0"}, pagedb::Term::binary("F")),
        {1, 1, 9, 9}));
}

TEST(ListPrimitives, RemovalTakesTheFirstEqualRecordOnly) {
    EXPECT_EQ(editing::cancella_elem(kA, std::vector{kA, kB, kA}), (std::vector{kB, kA}));
    // Removing the last record gives an empty list, which counts as success; the next two checks
    // get no list at all, because nothing equal was found.
    EXPECT_EQ(editing::cancella_elem(kA, std::vector{kA}), std::vector<Immagine>{});
    EXPECT_FALSE(editing::cancella_elem(kA, std::vector<Immagine>{}));
    EXPECT_FALSE(editing::cancella_elem(kC, std::vector{kA, kB}));
}

TEST(ListPrimitives, TakeOrStartAddsTheEmptyListOnce) {
    // These tests do not use the fixture, so they clear the global databases themselves.
    pagedb::clear_all_databases();
    EXPECT_TRUE(editing::prendi_lista<pagedb::OggettoG>("disegni").empty());
    EXPECT_TRUE(editing::prendi_lista<pagedb::OggettoG>("disegni").empty());
    // The first call stored the empty list and the second found it, so there is one fact and not
    // two.
    EXPECT_EQ(pagedb::database_pagina().count("disegni"), 1u);
}

TEST(ListPrimitives, ABrandNewActionKeepsTheButtonsLinkRectangle) {
    pagedb::clear_all_databases();
    pagedb::Pulsante button{"p.bmp", {0, 0, 10, 10}, {1, 2, 3, 4}, {}, {}, {}, {}};
    // With no earlier action to replace, "move in" is refused and not even an empty list is
    // started, while "up" below adds the button.
    EXPECT_FALSE(editing::prima_di_puls("x.pag", "move in", {}, button));
    EXPECT_EQ(pagedb::database_pagina().count("pulsanti"), 0u);
    ASSERT_TRUE(editing::prima_di_puls("x.pag", "up", {}, button));
    auto f = pagedb::database_pagina().first(pagedb::Pattern::any("pulsanti"));
    const auto list = pagedb::from_list_fact<pagedb::Pulsante>(*f).value();
    // The stored button may differ from the one passed in only by the action of up; the link
    // rectangle {1, 2, 3, 4} must come through unchanged.
    button.up.action = "x.pag";
    EXPECT_EQ(list, std::vector{button});
}

}  // namespace
}  // namespace editing_test
