// The reader's page reset: what it removes before the next page is built and what it leaves to the
// next page-file read, the viewer's page kind `ipertesti` loaded with its page and cleared with it,
// and the pop-up windows of page links torn down when a '#' link leaves the page.
#include <gtest/gtest.h>

#include "pagedb/term_text.h"
#include "platform/gui/window.h"
#include "shell/page_loading.h"
#include "tests/zureduv/zureduv_fixture.h"
#include "zureduv/action_interpreter.h"

namespace zureduv_test {
namespace {

class PageResetTest : public ZureduvFixture {
protected:
    static std::size_t in_page(const char* kind) { return count(pagedb::database_pagina(), kind); }
};

// The kinds the reset leaves to the page-file read, and some of those it removes.
constexpr const char* kKept[] = {"sfondo", "suoni", "bottoni", "move", "elenco_alberi", "stream_immagini",
                                 "avanzamento"};
constexpr const char* kRemoved[] = {"midi", "timer_pagina", "disegni", "testo_semplice", "ipertesti",
                                    "animazione_sfondo", "coordinate", "tabelle", "pulsanti", "stream_pagine_key"};

constexpr const char* kEveryKind =
    "sfondo([colore(16777214,0,0,200,150)],[])\n"
    "suoni([])\nbottoni([])\nmove([])\nelenco_alberi([])\nstream_immagini(100,[])\n"
    "avanzamento(\"a\",\"b\",\"c\",\"d\",1,2,3,4,\"e\")\n"
    "midi(\"a\",\"b\")\ntimer_pagina(15000,10,100,60,140,5,6,255,3)\ndisegni([])\ntesto_semplice([])\n"
    "ipertesti([ipertesto(1,\"capitolo\",2,3,4,5)])\nanimazione_sfondo(1000,0,0)\ncoordinate([])\ntabelle([])\n"
    "pulsanti([])\nstream_pagine_key(\"a\",[])\n";

TEST_F(PageResetTest, TheResetLeavesTheKindsTheNextReadReplacesAndRemovesTheRest) {
    pagedb::load_text(pagedb::database_pagina(), kEveryKind);
    shell::cancella_il_cancellabile();
    for (const char* kind : kKept) EXPECT_EQ(in_page(kind), 1u) << kind;
    for (const char* kind : kRemoved) EXPECT_EQ(in_page(kind), 0u) << kind;

    // The next page's read replaces what the reset left: its background is the only one.
    page("seconda.pag", 255);
    ASSERT_TRUE(shell::carica_il_file("C:\\Corsi\\seconda.pag"));
    EXPECT_EQ(fact_text(pagedb::database_pagina(), "sfondo"), "sfondo([colore(255,0,0,200,150)],[])");
    for (const char* kind : kKept) {
        if (std::string(kind) != "sfondo") {
            EXPECT_EQ(in_page(kind), 0u) << kind;
        }
    }
}

TEST_F(PageResetTest, AMissingPageShowsNothingOfThePageBefore) {
    pagedb::load_text(pagedb::database_pagina(), kEveryKind);
    shell::cancella_il_cancellabile();
    EXPECT_TRUE(shell::carica_il_file("C:\\Corsi\\assente.pag"));
    for (const char* kind : kKept) EXPECT_EQ(in_page(kind), 0u) << kind;
}

TEST_F(PageResetTest, APageHoldingHypertextsLoadsWholeAndTheResetClearsThem) {
    write_page("iper.pag", {"sfondo([colore(16777214,0,0,200,150)],[])",
                            R"(ipertesti([ipertesto(1,"Capitolo primo",0,0,100,20),ipertesto(2,"Secondo",0,20,100,40)]))",
                            R"(disegni([oggetto_g("cerchio","solido",1,255,65280,10,80,50,120)]))"});
    const Window w = main_window("iper.pag");
    EXPECT_EQ(pixel(w, 30, 100), kGreen);  // the drawing after the hypertexts
    EXPECT_TRUE(notes().empty());

    ASSERT_TRUE(shell::carica_il_file("C:\\Corsi\\iper.pag"));
    EXPECT_EQ(in_page("ipertesti"), 1u);
    EXPECT_EQ(in_page("disegni"), 1u);
    shell::cancella_il_cancellabile();
    EXPECT_EQ(in_page("ipertesti"), 0u);
}

// Each pop-up window that page links opened goes with the page: none stays open without a record.
TEST_F(PageResetTest, LeavingThePageClosesEveryPopUpWindow) {
    for (const char* name : {"pag1.pag", "pag2.pag", "pag3.pag"}) page(name);
    const Window w = main_window("pag1.pag");
    ASSERT_TRUE(zureduv::azione_ipertestuale(w, "C:\\Corsi\\pag2.pag 10 10 100 100"));
    platform::flush_events();
    // A second pop-up window recorded beside the one the link opened.
    const Window second = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 50, 50}, "C:\\Corsi\\pag3.pag", 0, {}, {1}, {}));
    pagedb::database_pagina().add_end(Term::compound("finestra_per_tabella", {shell::window_term(second)}));
    std::vector<Window> popups;
    for (const Term& f : pagedb::database_pagina().all(Pattern::any("finestra_per_tabella")))
        popups.push_back(shell::window_of(f.args()[0]));
    ASSERT_EQ(popups.size(), 2u);

    ASSERT_TRUE(zureduv::azione_ipertestuale(w, "#C:\\Corsi\\pag3.pag"));
    platform::flush_events();
    for (Window popup : popups) EXPECT_FALSE(platform::win_Exists(popup));
    EXPECT_EQ(in_page("finestra_per_tabella"), 0u);
    EXPECT_EQ(title(w), "C:\\Corsi\\pag3.pag");
}

// A link of a pop-up's page that leaves the page ('#', '-') shows its page in the window holding
// the pop-up, which goes with the old page: no window that the change closed is used afterwards,
// so no note comes.
TEST_F(PageResetTest, ALinkInAPopUpThatLeavesThePageShowsItsPageInTheWindowHoldingIt) {
    for (const char* name : {"pag1.pag", "pag2.pag", "pag3.pag", "pag4.pag"}) page(name);
    const Window w = main_window("pag1.pag");
    for (const char* prefix : {"#", "-"}) {
        SCOPED_TRACE(prefix);
        ASSERT_TRUE(zureduv::azione_ipertestuale(w, "*C:\\Corsi\\pag2.pag 10 10 100 100"));
        platform::flush_events();
        const auto popup = pagedb::database_pagina().first(Pattern::any("finestra_per_tabella"));
        ASSERT_TRUE(popup);
        const Window inner = shell::window_of(popup->args()[0]);

        const std::string target = prefix[0] == '#' ? "C:\\Corsi\\pag3.pag" : "C:\\Corsi\\pag4.pag";
        ASSERT_TRUE(zureduv::azione_ipertestuale(inner, prefix + target));
        platform::flush_events();
        EXPECT_FALSE(platform::win_Exists(inner));
        EXPECT_EQ(title(w), target);
        EXPECT_TRUE(notes().empty());
    }
}

}  // namespace
}  // namespace zureduv_test
