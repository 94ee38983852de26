// The reader's page checks: the transition of a page about to be painted, and the note of a link
// whose page is missing.
#include <gtest/gtest.h>

#include "pagedb/state_resets.h"
#include "pagedb/term_text.h"
#include "shell/page_loading.h"
#include "tests/zureduv/zureduv_fixture.h"
#include "zureduv/action_interpreter.h"
#include "zureduv/page_checks.h"

namespace zureduv_test {
namespace {

class PageChecksTest : public ZureduvFixture {};

TEST_F(PageChecksTest, TheTransitionComesFromThePageDatabaseElseFromTheFile) {
    page("dissolvenza.pag", 16777214, {"animazione_sfondo(2012,30,8)"});
    page("nessuna.pag", 16777214, {"animazione_sfondo(1000,0,0)"});
    page("senza.pag");
    write_page("rotta.pag", {"sfondo([colore(16777214,0,0,200,150)],[])", "rotto("});
    write_page("rotta_dopo.pag", {"animazione_sfondo(2012,30,8)", "rotto("});
    page("nel_testo.pag", 16777214, {R"(immagini_assolute([immagine("animazione_sfondo.bmp","semplice","",1,2,3,4)]))"});
    // The file is read into the page database only when its text names a transition; a line that
    // does not read is passed over, and the reader is told of it once.
    modals->push(platform::answer_button(0));
    struct Case {
        const char* file;
        std::optional<int> effect;
        bool read;
    };
    for (const Case& c : {Case{"dissolvenza.pag", 2012, true}, Case{"nessuna.pag", 1000, true},
                          Case{"senza.pag", std::nullopt, false}, Case{"manca.pag", std::nullopt, true},
                          Case{"rotta.pag", std::nullopt, false}, Case{"rotta_dopo.pag", 2012, true},
                          Case{"nel_testo.pag", std::nullopt, true}}) {
        SCOPED_TRACE(c.file);
        pagedb::database_pagina().remove_all("animazione_sfondo");
        pagedb::cancella_tutto_il_contenuto();
        const auto t = zureduv::consulta_bene(std::string("C:\\Corsi\\") + c.file);
        EXPECT_EQ(t ? std::optional<int>(t->effect) : std::nullopt, c.effect);
        EXPECT_EQ(shell::loaded_page().value_or("").empty(), !c.read);
    }
    platform::flush_events();
    EXPECT_EQ(notes().size(), 1u);
    // A transition already in the page database is taken without reading the file.
    pagedb::load_text(pagedb::database_pagina(), "animazione_sfondo(2007,20,4)\n");
    const auto held = zureduv::consulta_bene("C:\\Corsi\\nessuna.pag");
    ASSERT_TRUE(held);
    EXPECT_EQ(held->effect, 2007);
    EXPECT_EQ(held->delay, 20);
    EXPECT_EQ(held->grain, 4);
}

// Whether a page plays no transition is told from its file's first transition line, without
// reading the page into the page database; where only its load can tell, the answer is false.
TEST_F(PageChecksTest, APageWithoutATransitionToPlayIsToldWithoutReadingIt) {
    page("dissolvenza.pag", 16777214, {"animazione_sfondo(2012,30,8)"});
    page("nessuna.pag", 16777214, {"animazione_sfondo(1000,0,0)", "animazione_sfondo(2012,30,8)"});
    page("senza.pag");
    write_page("rotta_dopo.pag", {"  animazione_sfondo(1000,6,2)", "rotto("});
    write_page("rotta_prima.pag", {"rotto(", "animazione_sfondo(2012,30,8)"});
    write_page("storta.pag", {"animazione_sfondo(mille,6,2)"});
    struct Case {
        const char* file;
        bool none;
    };
    for (const Case& c : {Case{"dissolvenza.pag", false}, Case{"nessuna.pag", true}, Case{"senza.pag", true},
                          Case{"rotta_dopo.pag", true}, Case{"rotta_prima.pag", false}, Case{"storta.pag", false},
                          Case{"manca.pag", false}}) {
        SCOPED_TRACE(c.file);
        pagedb::cancella_tutto_il_contenuto();
        EXPECT_EQ(zureduv::plays_no_transition(std::string("C:\\Corsi\\") + c.file), c.none);
        EXPECT_EQ(shell::loaded_page().value_or(""), "");
    }
    // A transition the page database holds is the page's.
    pagedb::load_text(pagedb::database_pagina(), "animazione_sfondo(1000,20,4)\n");
    EXPECT_FALSE(zureduv::plays_no_transition("C:\\Corsi\\senza.pag"));
}

TEST_F(PageChecksTest, ALinkToAMissingPageShowsTheNoteAndKeepsThePage) {
    page("uno.pag");
    const Window w = main_window("uno.pag");
    for (const char* link : {"#C:\\Corsi\\manca.pag", "-C:\\Corsi\\manca.pag"}) {
        SCOPED_TRACE(link);
        modals = std::make_shared<platform::ScriptedModals>();
        platform::set_modal_provider(modals);
        modals->push(platform::answer_button(0));
        zureduv::azione_ipertestuale(w, link);
        platform::flush_events();
        EXPECT_EQ(notes(), std::vector<std::string>{"Attenzione ! Non \xE8 presente alcun collegamento"});
        EXPECT_EQ(title(w), "C:\\Corsi\\uno.pag");
    }
    modals->push(platform::answer_button(0));
    EXPECT_FALSE(zureduv::se_esiste_si(""));
    EXPECT_EQ(notes().size(), 2u);
}

}  // namespace
}  // namespace zureduv_test
