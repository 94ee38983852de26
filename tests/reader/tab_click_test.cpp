// A click on a table's tab: the tab raised, the one before drawn back, its page in the table's
// window.
#include <gtest/gtest.h>

#include "reader/tab_click.h"
#include "render/registry.h"
#include "shell/facts.h"
#include "shell/file_location.h"
#include "tests/reader/reader_fixture.h"
#include "text_controls/tables.h"

namespace reader_test {
namespace {

using render_test::kBlue;
using render_test::kGreen;
using render_test::kRed;
using render_test::kWhite;

using platform::Rct;

constexpr Colour kTabGrey = 12632256;

class TabClickTest : public ReaderFixture {
protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        page("uno.pag", kGreen);
        page("due.pag", kBlue);
        page("schede.pag", 16777214,
             {"tabelle([tabella(10,40,290,190,[\"Uno;uno.pag\",\"Secondo;C:\\\\Corsi\\\\DUE.PAG e altro\"])])"});
        shell::set_single(pagedb::database_stato(), Term::compound("numero_per_tabella", {Term::integer(1)}));
        shell::set_single(pagedb::database_stato(), shell::str_fact("purchè_first", "si"));
        shell::set_single(pagedb::database_pagina(), shell::str_fact("prima_volta_disegno_tabella", "vero"));
        w = page_window_of("C:\\Corsi\\schede.pag", {}, 300, 200);
    }
    static Rct tab(int number) {
        auto f = pagedb::database_pagina().first(
            Pattern{"coordinate_tabella", {{}, {}, {}, {}, {}, {}, Term::integer(number)}});
        return f ? render::rct_of(f->args()[2]) : Rct{};
    }
    Window table_window() const {
        auto f = pagedb::database_stato().first(Pattern::any("finestra_tabella_pulsanti"));
        return f ? shell::window_of(f->args()[0]) : Window{};
    }
    void release(platform::Pnt p, int button = platform::mb_Left) {
        platform::win_SendEvent(w, platform::ev_mouse(platform::e_mouseup, p, button));
        platform::flush_events();
    }
    // Whether text of the selected tab's blue shows in the rectangle (its glyphs are smoothed).
    static bool shows_blue_text(Window w, const Rct& r) {
        for (int x = r.left; x < r.right; ++x)
            for (int y = r.top; y < r.bottom; ++y) {
                const Colour c = pixel(w, x, y);
                if ((c >> 16 & 0xFF) > 160 && (c & 0xFF) < 120 && (c >> 8 & 0xFF) < 120) return true;
            }
        return false;
    }
    Window w;
};

TEST_F(TabClickTest, ClickingATabRaisesItLowersTheOtherAndShowsItsPage) {
    ASSERT_TRUE(platform::win_Exists(table_window()));
    EXPECT_EQ(shell::bare_name(title(table_window())), "uno.pag");
    const Rct first = tab(1), second = tab(2);
    release({second.right, second.bottom});  // the corner counts
    EXPECT_EQ(fact_text(pagedb::database_stato(), "numero_per_tabella"), "numero_per_tabella(2)");
    EXPECT_EQ(shell::bare_name(title(table_window())), "DUE.PAG");
    // The second raised, 4 pixels above its row, with blue text; the first drawn back in the
    // normal look over the rectangle it had raised: grey, white across at its row's top and
    // along its bottom, no blue text.
    EXPECT_EQ(pixel(w, second.left + 6, second.top - 3), kTabGrey);
    EXPECT_TRUE(shows_blue_text(w, {second.left, second.top - 4, second.right, second.bottom}));
    EXPECT_EQ(pixel(w, first.left + 6, first.top - 3), kTabGrey);
    EXPECT_EQ(pixel(w, first.left + 6, first.top), kWhite);
    EXPECT_EQ(pixel(w, first.left + 6, first.bottom + 1), kWhite);
    EXPECT_FALSE(shows_blue_text(w, {first.left, first.top - 4, first.right, first.bottom + 2}));
    EXPECT_EQ(fact_text(pagedb::database_pagina(), "rettangolo_testo_penultimo"),
              "rettangolo_testo_penultimo(rct(" + std::to_string(second.left) + "," + std::to_string(second.top - 4) +
                  "," + std::to_string(second.right) + "," + std::to_string(second.bottom + 2) + "),\"Secondo\")");
}

TEST_F(TabClickTest, ARightClickOrAClickOffTheTabsDoesNothing) {
    const Rct second = tab(2);
    release({second.left + 2, second.top + 2}, platform::mb_Right);
    release({second.right + 40, second.top + 2});
    EXPECT_EQ(fact_text(pagedb::database_stato(), "numero_per_tabella"), "numero_per_tabella(1)");
    EXPECT_EQ(shell::bare_name(title(table_window())), "uno.pag");
}

// Two tables on a page: each shows its tabs' pages in its own window and keeps its own selected
// tab raised, through clicks and a rebuild of the page.
TEST_F(TabClickTest, EachOfTwoTablesHasItsOwnWindowAndSelection) {
    page("tre.pag", kRed);
    page("quattro.pag", kWhite);
    page("due_tabelle.pag", 16777214,
         {"tabelle([tabella(10,40,140,190,[\"Uno;uno.pag\",\"Due;due.pag\"]),"
          "tabella(160,40,290,190,[\"Tre;tre.pag\",\"Quattro;quattro.pag\"])])"});
    shell::set_single(pagedb::database_stato(), shell::str_fact("purchè_first", "si"));  // as a page change leaves it
    const Window two = page_window_of("C:\\Corsi\\due_tabelle.pag", {}, 300, 200);
    const auto shown = [&](int left, int right) {
        const auto table = text_controls::finestra_della_tabella(two, left, right);
        return table ? shell::bare_name(title(*table)) : std::string("<none>");
    };
    const auto tab_of = [&](const char* name) {
        auto f = pagedb::database_pagina().first(
            Pattern{"coordinate_tabella", {shell::window_term(two), Term::string(name), {}, {}, {}, {}, {}}});
        return f ? render::rct_of(f->args()[2]) : Rct{};
    };
    const auto raised = [&](const char* name) {
        const Rct r = tab_of(name);
        return shows_blue_text(two, {r.left, r.top - 4, r.right, r.bottom});
    };
    EXPECT_EQ(shown(10, 140), "uno.pag");
    EXPECT_EQ(shown(160, 290), "tre.pag");
    const auto press = [&](const char* name) {
        const Rct r = tab_of(name);
        platform::win_SendEvent(two, platform::ev_mouse(platform::e_mouseup, {r.left + 3, r.top + 3}, platform::mb_Left));
        platform::flush_events();
    };
    press("Due");
    EXPECT_EQ(shown(10, 140), "due.pag");
    EXPECT_EQ(shown(160, 290), "tre.pag");
    press("Quattro");
    EXPECT_EQ(shown(10, 140), "due.pag");
    EXPECT_EQ(shown(160, 290), "quattro.pag");
    platform::win_SendEvent(two, platform::ev_update(platform::win_GetClientRect(two)));
    platform::flush_events();
    for (const char* name : {"Due", "Quattro"}) EXPECT_TRUE(raised(name)) << name;
    for (const char* name : {"Uno", "Tre"}) EXPECT_FALSE(raised(name)) << name;
    EXPECT_EQ(shown(10, 140), "due.pag");
    EXPECT_EQ(shown(160, 290), "quattro.pag");
}

// A tab changes the page of its table's window only: the tree beside the table, a window of the
// page around it, stays through both tabs and a rebuild of that page, and is never made twice.
TEST_F(TabClickTest, ATabLeavesTheTreeBesideTheTable) {
    make_file("c/Corsi/corso.alb", "gen_from(\"Corso\",\"Indice\",\"#indice.pag\")\r\n");
    page("albero.pag", 16777214,
         {"tabelle([tabella(10,40,190,190,[\"Uno;uno.pag\",\"Due;due.pag\"])])",
          "elenco_alberi([albero(\"corso.alb\",200,40,290,190,12,\"destra\")])"});
    shell::set_single(pagedb::database_stato(), shell::str_fact("purchè_first", "si"));
    shell::set_single(pagedb::database_stato(), shell::str_fact("prima_volta_per_albero", "vero"));
    const Window with_tree = page_window_of("C:\\Corsi\\albero.pag", {}, 300, 200);
    const auto trees = [] { return pagedb::database_pagina().all(Pattern::any("albero_da_ricordare")); };
    ASSERT_EQ(trees().size(), 1u);
    const Window tree = shell::window_of(trees()[0].args()[0]);
    const auto press = [&](const char* name) {
        auto f = pagedb::database_pagina().first(
            Pattern{"coordinate_tabella", {shell::window_term(with_tree), Term::string(name), {}, {}, {}, {}, {}}});
        ASSERT_TRUE(f) << name;
        const Rct r = render::rct_of(f->args()[2]);
        platform::win_SendEvent(with_tree, platform::ev_mouse(platform::e_mouseup, {r.left + 3, r.top + 3}, platform::mb_Left));
        platform::flush_events();
    };
    for (const char* name : {"Due", "Uno"}) {
        press(name);
        EXPECT_TRUE(platform::win_Exists(tree)) << "after " << name;
    }
    const auto table = text_controls::finestra_della_tabella(with_tree, 10, 190);
    ASSERT_TRUE(table);
    EXPECT_EQ(shell::bare_name(title(*table)), "uno.pag");
    platform::win_SendEvent(with_tree, platform::ev_update(platform::win_GetClientRect(with_tree)));
    platform::flush_events();
    EXPECT_TRUE(platform::win_Exists(tree));
    EXPECT_EQ(trees().size(), 1u) << "one tree, never a second over it";
}

// The tabs go with their page: once the window shows another page ('#', '-' or a question),
// a click where a tab stood draws nothing and selects nothing.
TEST_F(TabClickTest, AfterThePageChangesAClickWhereATabStoodChangesNothing) {
    for (const char* link : {"#C:\\Corsi\\due.pag", "-C:\\Corsi\\due.pag"}) {
        SCOPED_TRACE(link);
        shell::set_single(pagedb::database_pagina(), shell::str_fact("prima_volta_disegno_tabella", "vero"));
        ASSERT_TRUE(reader::azione_ipertestuale(w, "#C:\\Corsi\\schede.pag"));
        const Rct second = tab(2);
        ASSERT_NE(second.right, 0);
        ASSERT_TRUE(reader::azione_ipertestuale(w, link));
        platform::flush_events();
        std::vector<Colour> before;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x) before.push_back(pixel(w, x, y));
        release({second.left + 2, second.top + 2});
        std::size_t i = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x) ASSERT_EQ(pixel(w, x, y), before[i++]) << x << "," << y;
        EXPECT_EQ(fact_text(pagedb::database_stato(), "numero_per_tabella"), "numero_per_tabella(1)");
    }
}

TEST(TabLink, ThePageFileIsCutAfterItsNameWhateverItsCase) {
    EXPECT_EQ(reader::pagina_della_scheda("C:\\Corsi\\DUE.PAG e altro"), "\xb0" "C:\\Corsi\\DUE.PAG");
    EXPECT_EQ(reader::pagina_della_scheda("uno.pag"), "\xb0" "uno.pag");
    EXPECT_EQ(reader::pagina_della_scheda("nessuna pagina"), std::nullopt);
}

}  // namespace
}  // namespace reader_test
