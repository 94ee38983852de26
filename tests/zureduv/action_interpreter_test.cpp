// The reader's action interpreter, one action string per alternative, each with what it leaves:
// the window's page, the windows it opened or closed, the multimedia commands, the notes, the
// facts of the exercise.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include "pagedb/tokens.h"
#include "platform/gui/window.h"
#include "shell/services.h"
#include "tests/zureduv/zureduv_fixture.h"
#include "zureduv/action_interpreter.h"

namespace zureduv_test {
namespace {

// Feeds action strings to azione_ipertestuale on one main window and reads the outcome from what
// the action leaves behind. A page change shows in the window title, a sound command in the media
// log, an opened window or a mark as a fact in a database, a note in the scripted modals. The
// window, the databases and the reader services outlive a single action, so the table test puts
// them back between rows. Web mode and replaced services steer an action down another path, and
// recording callbacks show that it was taken.
class ActionInterpreterTest : public ZureduvFixture {
protected:
    // The pages must exist before the window opens the first of them, and the media log is emptied
    // last so that nothing logged while opening counts as an effect of an action.
    void SetUp() override {
        ZureduvFixture::SetUp();
        for (const char* name : {"pag1.pag", "pag2.pag", "vero.pag"}) page(name);
        w = main_window("pag1.pag");
        media.clear();
    }
    // Compares whole log entries, so "close all" matches the entry "mciSendStringA(close all)" and
    // no longer or shorter command.
    bool sent(const std::string& command) const {
        return std::find(media.begin(), media.end(), "mciSendStringA(" + command + ")") != media.end();
    }
    // The window's page, in lower case (the numbered-page keywords lower-case the name).
    std::string page_shown() const { return pagedb::fold_case(title(w)); }
    bool run(const std::string& action) { return zureduv::azione_ipertestuale(w, action); }
    // True once the file shows (a started program writes it), within a generous limit.
    bool wait_for_file(const QString& path) {
        QDeadlineTimer limit(std::chrono::seconds(30));
        // A started program runs beside the test, so its file may show late. Existence is tested
        // before the limit, so a file already there succeeds at once.
        while (!QFile::exists(host(path))) {
            if (limit.hasExpired()) return false;
            QThread::msleep(20);
        }
        return true;
    }
    Window w;
};

TEST_F(ActionInterpreterTest, EachAlternativeLeavesItsEffect) {
    const struct {
        const char* action;
        std::function<void()> before;
        std::function<void()> check;
    } cases[] = {
        {"<pag.successiva>", nullptr, [this] { EXPECT_EQ(page_shown(), "c:\\corsi\\pag2.pag"); }},
        {"<pag.precedente>", [this] { platform::win_SetText(w, "C:\\Corsi\\pag2.pag"); },
         [this] { EXPECT_EQ(page_shown(), "c:\\corsi\\pag1.pag"); }},
        {"#C:\\Corsi\\pag2.pag", nullptr,
         [this] {
             // Compared without folding, unlike the numbered keywords: a '#' link leaves the path
             // in the letter case of the action.
             EXPECT_EQ(title(w), "C:\\Corsi\\pag2.pag");
             EXPECT_TRUE(sent("close all"));
         }},
        {"-C:\\Corsi\\pag2.pag", nullptr,
         [this] {
             EXPECT_EQ(title(w), "C:\\Corsi\\pag2.pag");
             EXPECT_FALSE(sent("close all")) << "a '-' link keeps the sound playing";
         }},
        {"<pag.successiva con suono>", nullptr,
         [this] {
             EXPECT_EQ(page_shown(), "c:\\corsi\\pag2.pag");
             EXPECT_FALSE(sent("close all"));
         }},
        {"<inizia suono>", nullptr, [this] { EXPECT_TRUE(sent("play sound from 1")); }},
        {"<inizia registrazione>", nullptr, [this] { EXPECT_TRUE(sent("record tuosound overwrite")); }},
        {"<pausa video>", nullptr, [this] { EXPECT_TRUE(sent("pause movie1")); }},
        {"<inizia stream>", nullptr, [this] { EXPECT_TRUE(media.empty()) << "no toolbar window is recorded"; }},
        {"<grafico a torta>", [this] { modals->push(platform::answer_button(0)); },
         [this] { EXPECT_EQ(notes(), std::vector<std::string>{"Non hai risposto alle domande"}); }},
        {"<grafico a istogrammi>",
         [this] {
             // With a mark on record the chart is asked for instead of the note that the pie chart
             // row gets without one. The replaced service accepts this one kind.
             zureduv::database_lettore().add_end(Term::compound("voti_per_grafico", {Term::real(80)}));
             zureduv::reader_services().grafico = [](Window, const std::string& kind) { return kind == "istogrammi"; };
         },
         [this] { EXPECT_TRUE(notes().empty()); }},
        {"|80 *C:\\Corsi\\vero.pag 10 10 100 100;giusto", nullptr,
         [this] {
             // The 80 between '|' and '*' becomes the recorded mark, the flag turns from the "si"
             // set before the row to "no", and the page opens in a window recorded as
             // finestre_top.
             EXPECT_EQ(fact_text(zureduv::database_lettore(), "voti_per_grafico"), "voti_per_grafico(80)");
             EXPECT_EQ(flag("disattiva_pulsante_esercizio"), "no");
             EXPECT_EQ(count(pagedb::database_pagina(), "finestre_top"), 1u);
         }},
        {"&C:\\Corsi\\pag2.pag 10 10 100 100", nullptr,
         [this] { EXPECT_EQ(count(pagedb::database_pagina(), "finestra_move"), 1u); }},
        {"C:\\Corsi\\pag2.pag 10 10 100 100", nullptr,
         [this] { EXPECT_EQ(count(pagedb::database_pagina(), "finestra_per_tabella"), 1u); }},
        {"<auto>C:\\Corsi\\ $K",
         [this] {
             zureduv::reader_services().presentazione_auto = [this](Window on, const std::string&) {
                 // The flag is the trace that the service was called; the returned comparison also
                 // ties the call to the main window.
                 set_flag("fermo_a", "presentazione");
                 return on == w;
             };
         },
         [this] { EXPECT_EQ(flag("fermo_a"), "presentazione"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // The title holds the current page, from which the numbered keywords count: from pag1.pag
        // the next is pag2.pag.
        platform::win_SetText(w, "C:\\Corsi\\pag1.pag");
        media.clear();
        // Forgets the window facts of earlier rows, so that a count of 1 in a check means a window
        // this row opened.
        for (const char* kind : {"finestra_move", "finestra_per_tabella", "finestre_top"})
            pagedb::database_pagina().remove_all(kind);
        set_flag("disattiva_pulsante_esercizio", "si");
        // A fresh script of answers also empties the list of notes, so a row sees its own notes
        // alone.
        modals = std::make_shared<platform::ScriptedModals>();
        platform::set_modal_provider(modals);
        // Runs after the resets, which would otherwise undo it: the "<pag.precedente>" row needs
        // its title of pag2.pag to survive until the action.
        if (c.before) c.before();
        EXPECT_TRUE(run(c.action));
        platform::flush_events();
        c.check();
        // Drops the lambdas a row installed, and the next line the marks, since a mark left over
        // would keep the "no answers" note from showing.
        zureduv::reader_services() = zureduv::standin_reader_services();
        zureduv::database_lettore().remove_all("voti_per_grafico");
        // An answer still waiting would mean that the expected note never asked for it.
        EXPECT_EQ(modals->pending(), 0u);
    }
}

TEST_F(ActionInterpreterTest, AWindowExitClosesTheChildAndForgetsTheTransition) {
    ASSERT_TRUE(run("&C:\\Corsi\\pag2.pag 10 10 100 100"));
    // The '&' link records its window as the first argument of finestra_move, which is the way to
    // reach the child here.
    const Window child = shell::window_of(pagedb::database_pagina().first(Pattern::any("finestra_move"))->args()[0]);
    // Planted by hand so that the count of 0 below proves the exit removed it. The exit is then
    // sent to the child, and the main window must survive it.
    pagedb::database_pagina().add_end(Term::compound("animazione_sfondo", {Term::integer(3), Term::integer(1), Term::integer(1)}));
    EXPECT_TRUE(zureduv::azione_ipertestuale(child, "<uscita dalla finestra>"));
    EXPECT_FALSE(platform::win_Exists(child));
    EXPECT_EQ(count(pagedb::database_pagina(), "animazione_sfondo"), 0u);
    EXPECT_TRUE(platform::win_Exists(w));
}

TEST_F(ActionInterpreterTest, UnknownAndInactiveStringsDoNothingAndShowNothing) {
    // Several differ from a working action by little: a capital P in "<Pag.successiva>", or ".PAG"
    // where the '&' link of the table has ".pag". Matching is therefore exact in letter case.
    for (const char* action : {"<Pag.successiva>", "<storia >", "<scroll testo gi\xF9>", "<scroll testo su>",
                               "<indice ipertesto>", "<avanti ipertesto>", "<indietro ipertesto>", "<cerca ipertesto>",
                               "<sincronizza realplayer>", "@pag2.pag", "&C:\\Corsi\\pag2.PAG 10 10 100 100",
                               "<run>programma_che_non_esiste;", "qualcosa", ""}) {
        SCOPED_TRACE(action);
        // The result is true even for a string that does nothing, so it cannot tell whether an
        // action was known; the checks that follow do.
        EXPECT_TRUE(run(action));
        platform::flush_events();
        EXPECT_EQ(title(w), "C:\\Corsi\\pag1.pag");
        EXPECT_TRUE(media.empty());
        EXPECT_EQ(count(pagedb::database_pagina(), "finestra_move"), 0u);
    }
    EXPECT_TRUE(modals->log().empty()) << "a note was shown";
}

// A program of the course folder starts; the same program in web mode, or one in the cache folder
// (where web mode puts what a server sends), never does. Each script leaves a marker file when it
// runs; the local one runs last, so once its marker shows the others had their chance.
TEST_F(ActionInterpreterTest, RunStartsOnlyLocalProgramsOutsideWebMode) {
    const auto script = [&](const QString& path, const QString& marker) {
        make_file(path, ("#!/bin/sh\ntouch '" + host("c/Corsi/" + marker) + "'\n").toUtf8());
        // Without the execute permission no script could start, and the two markers expected to be
        // absent would prove nothing.
        QFile::setPermissions(host(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    };
    script("c/Corsi/gioco.sh", "locale");
    script("c/Corsi/gioco_web.sh", "dal_web");
    script("c/Corsi/cache/scaricato.sh", "dalla_cache");
    zureduv::set_web_mode(true);
    EXPECT_TRUE(run("<run>C:\\Corsi\\gioco_web.sh;"));
    zureduv::set_web_mode(false);
    EXPECT_TRUE(run("<run>C:\\Corsi\\cache\\scaricato.sh;"));
    EXPECT_TRUE(run("<run>C:\\Corsi\\gioco.sh;"));
    ASSERT_TRUE(wait_for_file("c/Corsi/locale"));
    EXPECT_FALSE(QFile::exists(host("c/Corsi/dalla_cache")));
    EXPECT_FALSE(QFile::exists(host("c/Corsi/dal_web")));
}

TEST_F(ActionInterpreterTest, NumberedKeywordsInWebModeGoThroughTheCacheService) {
    std::vector<std::string> asked;
    // Records the keyword and answers true without changing the page, so any change of title would
    // come from the interpreter itself.
    zureduv::reader_services().pagina_vicina_web = [&](Window, const std::string& keyword) {
        asked.push_back(keyword);
        return true;
    };
    zureduv::set_web_mode(true);
    EXPECT_TRUE(run("<pag.successiva>"));
    EXPECT_TRUE(run("<domanda successiva>"));
    // The service receives the keywords whole, angle brackets included, and in the order they were
    // run.
    EXPECT_EQ(asked, (std::vector<std::string>{"<pag.successiva>", "<domanda successiva>"}));
    // With web mode off the first keyword alone would have led to pag2.pag.
    EXPECT_EQ(title(w), "C:\\Corsi\\pag1.pag");
}

}  // namespace
}  // namespace zureduv_test
