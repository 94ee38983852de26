// The page-sequence commands and their set-up dialog "Crea Pagine con UP": the mode and the menu
// items, the generic name and the delay, the first page of the run saved under the name with its
// hidden timer and hot spot, and refused input or a failed save changing nothing.
#include <gtest/gtest.h>

#include "dialogs/up_pages_dialog.h"
#include "editing/install.h"
#include "platform/gui/menu.h"
#include "platform/host/files.h"
#include "tests/dialogs/dialogs_fixture.h"

using namespace dialogs_test;

namespace {

// Covers the mode in which the teacher creates a run of pages. Command 10662 switches the mode on
// and opens the set-up dialog; its OK saves the shown page as the first of the run and makes that
// the open page, while 10663 switches the mode off. The fixture's `create` queues the dialog's
// answers, runs the command and returns what the dialog showed. The tests then compare the window
// title, the files, the page facts in memory and the state facts, which must agree both after a
// success and after a refusal.
constexpr int kCrea = 10662, kStop = 10663;

// The page brings its own timer and hot spot, so a test can tell that a saved run page has them
// replaced and that a refusal leaves them as they were.
const std::string kTimedPage =
    "sfondo([colore(16777214,0,0,640,480)],[])\n"
    "timer_pagina(5000,10,10,30,100,50,60,255,5)\n"
    "coordinate([coord(1,2,3,4,\"<storia>\",\"segno.bmp\")])\n";

// What the dialog showed when it opened, and whether it was still open after the fill pressed OK.
struct UpPagesSeen {
    std::string delay, name;
    bool open_after_ok = false;
};

}  // namespace

class UpPagesDialogTest : public DialogsFixture {
protected:
    void SetUp() override {
        DialogsFixture::SetUp();
        // The editing handlers are put in place before the page is opened, and the events it
        // raises are flushed before a test begins.
        editing::install();
        open_text(kTimedPage);
        platform::flush_events();
    }
    // Command 10662 with the dialog answered: the delay typed (unless empty) and the name, then OK, then
    // "&Cancella" if it is still open.
    UpPagesSeen create(const std::string& delay, const std::optional<std::string>& name = {}, bool press_ok = true,
                bool note_on_ok = false) {
        // The step keeps a copy of this pointer, so what it records while the command runs can
        // still be read here afterwards.
        auto seen = std::make_shared<UpPagesSeen>();
        modals->push(on_dialog([=](Window d) {
            seen->delay = platform::ctl_GetText(d, dialogs::kCreaPagineRitardo);
            seen->name = platform::ctl_GetText(d, dialogs::kCreaPagineNome);
            // An empty delay leaves the proposed one standing, so this helper cannot type an empty
            // delay.
            if (!delay.empty()) platform::ctl_SetText(d, dialogs::kCreaPagineRitardo, delay);
            // No value keeps the proposed name, while an empty string clears the field: "no name"
            // is a different case from "name not touched".
            if (name) platform::ctl_SetText(d, dialogs::kCreaPagineNome, *name);
            if (press_ok) platform::ctl_Click(d, 1);
            // After an accepted OK the window is gone. After a refusal it is still there and must
            // be cancelled, or the command would not return.
            seen->open_after_ok = platform::win_Exists(d);
            if (seen->open_after_ok) platform::ctl_Click(d, 2);
        }));
        // Queued behind the dialog step, because the note opens from inside the click on OK.
        if (note_on_ok) modals->push(platform::answer_button(0));  // the note of a failed save
        command(kCrea);
        platform::flush_events();
        return *seen;
    }
    // The title is the path of the open page, so it tells whether the program went over to the new
    // file.
    std::string title() const { return platform::win_GetText(page); }
    static std::string page_fact(const char* kind) {
        auto f = pagedb::database_pagina().first(pagedb::Pattern::any(kind));
        return f ? pagedb::term_to_string(*f) : "<none>";
    }
    bool exists(const std::string& name) const { return platform::file_exists("C:\\Corsi\\" + name); }
};

TEST_F(UpPagesDialogTest, OkSavesTheRunsFirstPageUnderTheGenericName) {
    const UpPagesSeen seen = create("");
    EXPECT_EQ(seen.delay, "10");
    // The proposed name is the open page's with "_1" put before the extension.
    EXPECT_EQ(seen.name, "C:\\Corsi\\pagina_1.pag");
    EXPECT_FALSE(seen.open_after_ok);
    EXPECT_EQ(title(), "C:\\Corsi\\pagina_1.pag");
    EXPECT_EQ(text_of("pagina.pag"), kTimedPage) << "the page shown before keeps its content";
    const std::string saved = text_of("pagina_1.pag");
    EXPECT_NE(saved.find("sfondo([colore(16777214,0,0,640,480)],[])\n"), std::string::npos) << saved;
    // The first number is the delay from the dialog, 10, in place of the page's own 5000. The
    // negative coordinates put the timer outside the visible page, like the hot spot below.
    EXPECT_NE(saved.find("timer_pagina(10,-100,-100,-80,-80,-5,-5,64,3)"), std::string::npos) << saved;
    EXPECT_NE(saved.find("coordinate([coord(-10,-10,-1,-1,\"<pag.successiva>\",\"crea pagina con up\")])"),
              std::string::npos)
        << "the page's own timer and hot spots are replaced: " << saved;
    EXPECT_EQ(pagedb::term_to_string(*pagedb::database_stato().first(pagedb::Pattern::any("ritardo_per_up"))),
              "ritardo_per_up(10)");
    EXPECT_EQ(state_string("crea_pagine_con_up"), "vero");
}

TEST_F(UpPagesDialogTest, TheCommandsSwitchTheModeAndEachOthersMenuItem) {
    ASSERT_TRUE(platform::menu_IsEnabled(page, kCrea));
    ASSERT_FALSE(platform::menu_IsEnabled(page, kStop));
    // Cancelled without OK: the mode was switched on by the command itself, not by the dialog.
    create("", std::nullopt, false);
    EXPECT_EQ(state_string("crea_pagine_con_up"), "vero") << "closing the dialog leaves the mode on";
    EXPECT_FALSE(platform::menu_IsEnabled(page, kCrea));
    EXPECT_TRUE(platform::menu_IsEnabled(page, kStop));
    EXPECT_EQ(title(), "C:\\Corsi\\pagina.pag");
    // Put in by hand so that the stop command has something to clear; the last check would pass
    // without it even if nothing were removed.
    pagedb::database_stato().add_front(Term::compound("scia", {Term::integer(50), Term::integer(60)}));
    command(kStop);
    EXPECT_EQ(state_string("crea_pagine_con_up"), "falso");
    EXPECT_TRUE(platform::menu_IsEnabled(page, kCrea));
    EXPECT_FALSE(pagedb::database_stato().contains(pagedb::Pattern::any("scia")));
}

TEST_F(UpPagesDialogTest, TheDelayIsRoundedAndMustBeAPositiveNumber) {
    // An empty `delay` stands for refused. Halves round up, so "2.5" gives 3 and "0.5" gives 1,
    // while "0.4" rounds to 0 and is refused. Blanks around the number are allowed, but units,
    // exponents and a value beyond the 32-bit range are not.
    const struct {
        const char* text;
        std::optional<long> delay;
    } cases[] = {{"10", 10},       {"2.5", 3},          {" 2.4 ", 2},       {"0.5", 1},
                 {"-2.5", {}},     {"0", {}},           {"0.4", {}},        {"abc", {}},
                 {"10ms", {}},     {"1e3", {}},         {"", {}},           {"99999999999", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(dialogs::ritardo_per_up(c.text), c.delay);
    }
    // The suffix goes before the last dot of the file name: "a.b.pag" gives "a.b_1.pag". A dot in
    // a folder name does not count, so "C:\LEZ.D\intro" gets it at the end.
    for (const auto& [path, name] : std::vector<std::pair<std::string, std::string>>{
             {"C:\\LEZ\\intro.pag", "C:\\LEZ\\intro_1.pag"}, {"C:\\LEZ.D\\intro", "C:\\LEZ.D\\intro_1"},
             {"a.b.pag", "a.b_1.pag"}})
        EXPECT_EQ(dialogs::testo_pulito(path), name);
}

// Refused input and a failed save leave the dialog open and change nothing.
TEST_F(UpPagesDialogTest, RefusedInputOrAFailedSaveChangesNothing) {
    // Taken from the page in memory, since a refused OK must not leave the new timer or hot spot
    // there either.
    const std::string timer = page_fact("timer_pagina");
    const std::string areas = page_fact("coordinate");
    struct Case {
        const char* name;
        std::string delay;
        std::optional<std::string> file;
        bool fail_write;
    };
    for (const Case& c : {Case{"not a number", "abc", {}, false}, Case{"below one", "-3", {}, false},
                          Case{"no name", "10", "", false}, Case{"the write fails", "10", {}, true}}) {
        SCOPED_TRACE(c.name);
        // Lets the very next write fail, so it is set right before the command that saves.
        if (c.fail_write) platform::fail_next_write_after(0);
        // An answer for a note is queued just for the failed save; the three kinds of refused
        // input here keep the dialog open without one.
        const UpPagesSeen seen = create(c.delay, c.file, true, c.fail_write);
        EXPECT_TRUE(seen.open_after_ok);
        EXPECT_EQ(title(), "C:\\Corsi\\pagina.pag");
        EXPECT_FALSE(exists("pagina_1.pag"));
        EXPECT_EQ(page_fact("timer_pagina"), timer);
        EXPECT_EQ(page_fact("coordinate"), areas);
        EXPECT_FALSE(pagedb::database_stato().contains(pagedb::Pattern::any("ritardo_per_up")));
    }
}

// A name that is no page file's name is refused with a note: the dialog stays open and nothing
// is written.
TEST_F(UpPagesDialogTest, ANameWithoutThePageExtensionIsRefusedWithANote) {
    // The last name consists of the extension alone: it ends in ".pag" but has no file name before
    // it.
    for (const std::string name : {"C:\\Corsi\\pagina_1", "C:\\Corsi\\pagina_1.txt", "C:\\Corsi\\.pag"}) {
        SCOPED_TRACE(name);
        const UpPagesSeen seen = create("10", name, true, true);
        EXPECT_TRUE(seen.open_after_ok);
        // An ASSERT, because `back()` on an empty list of notes would be undefined.
        ASSERT_FALSE(notes().empty());
        EXPECT_EQ(notes().back(), dialogs::kNoteNomePagina);
        EXPECT_EQ(title(), "C:\\Corsi\\pagina.pag");
        EXPECT_FALSE(platform::file_exists(name));
        EXPECT_FALSE(pagedb::database_stato().contains(pagedb::Pattern::any("ritardo_per_up")));
    }
    // The extension is accepted in capitals, and the name is kept as typed.
    const UpPagesSeen seen = create("10", std::string("C:\\Corsi\\pagina_1.PAG"));
    EXPECT_FALSE(seen.open_after_ok);
    EXPECT_EQ(title(), "C:\\Corsi\\pagina_1.PAG");
}
