// Composed lessons: every layout's pages read back through the page-file reader and lead from page
// to page in the reader; the layout picker and the lesson dialog; hostile values.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "dialogs/layout_picker.h"
#include "dialogs/lesson_builder.h"
#include "dialogs/lesson_dialog.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "render/registry.h"
#include "tests/dialogs/composition_fixture.h"

using namespace dialogs_test;

namespace {

// Packs in what could break a page's stored term if written unescaped: a quote that would end the
// string, the pair \n inside C:\nuovo that could read as a line break, and the run
// ")]),pulsanti([" that would close the term and start another.
const std::string kTitle = "Il \"mare\" in C:\\nuovo\\ \")]),pulsanti([<run>";

// Tells the tests where to look for the title: these four layouts are left out of that check.
// Names are compared exactly, so the runs of blanks inside them count.
bool has_title(const std::string& layout) {
    return layout != "Solo    Pulsanti" && layout != "Timer Invisibile" && layout != "Timer e immagini" &&
           layout != "Timer   e   loop";
}

bool contains(const std::vector<std::string>& items, const std::string& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

class LessonComposition : public CompositionFixture {
protected:
    void SetUp() override {
        CompositionFixture::SetUp();
        make_folder("c/Corsi/Lezioni");
    }
    // Fills the fields the page builder needs apart from the sound, which a test adds when it
    // wants one. With this base, page 1 is lez_1.pag, page 2 is lez_2.pag, and so on.
    static dialogs::Lezione lesson(const std::string& layout, int count) {
        dialogs::Lezione l;
        l.count = count;
        l.base = "C:\\Corsi\\Lezioni\\lez";
        l.title = kTitle;
        l.layout = layout;
        l.colour = "16777214";
        l.delay = "5000";
        l.effect = "Ellisse";
        return l;
    }
    // Runs the layout picker (preselected on `layout`) and the lesson dialog, whose fields `fill`
    // sets before "&Crea le pagine" (a note is answered when `note` says one comes); whether the
    // lesson dialog was still open afterwards.
    bool compose(const std::string& layout, std::function<void(Window)> fill, bool note = false) {
        // The layout must be the name of a zone in pnt_rct, because the iterator found here is
        // dereferenced in the next statement.
        const auto zone = std::find_if(dialogs::pnt_rct().begin(), dialogs::pnt_rct().end(),
                                       [&](const dialogs::Zona& z) { return z.name == layout; });
        // The choice is stored before the picker opens, so clicking its button 1 is enough and no
        // zone has to be pressed.
        shell::set_single(pagedb::database_stato(),
                          Term::compound("selezionato_per_custom_5", {render::rct_term(zone->rect), Term::string(layout)}));
        // The handler below captures by copy, so the result goes through a shared pointer; a plain
        // bool would be changed only in the handler's own copy.
        auto open_after = std::make_shared<bool>(false);
        // Answers are queued in the order the windows appear: picker, lesson dialog, then the
        // note, which comes up while the second handler is clicking button 1.
        modals->push(on_dialog([](Window picker) { platform::ctl_Click(picker, 1); }));
        modals->push(on_dialog([=](Window d) {
            fill(d);
            platform::ctl_Click(d, 1);
            *open_after = platform::win_Exists(d);
            // A refused lesson leaves its dialog up, so button 2 closes it here, after its state
            // has been recorded.
            if (*open_after) platform::ctl_Click(d, 2);
        }));
        if (note) modals->push(platform::answer_button(0));
        // Tests type a bare name such as "lez" and look for C:\Corsi\Lezioni\lez_1.pag, so the
        // current folder decides where the pages land.
        platform::set_current_folder("C:\\Corsi\\Lezioni");
        dialogs::dlg_lezione_Create(task);
        platform::flush_events();
        return *open_after;
    }
    // Gives the window held as first argument of the finestra_prima_a fact, or nothing when no
    // such fact exists; tests use the empty result to show that no page was opened.
    std::optional<Window> opened() const {
        const auto fact = pagedb::database_finestre_prime().first(pagedb::Pattern::any("finestra_prima_a"));
        if (!fact) return std::nullopt;
        return shell::window_of(fact->args()[0]);
    }
};

TEST_F(LessonComposition, EveryLayoutWritesPagesThatReadBackAndLeadFromPageToPage) {
    for (const char* layout : dialogs::kLayouts) {
        SCOPED_TRACE(layout);
        // Each layout starts from a fresh case, so pages and facts of the previous one cannot
        // satisfy the checks; the reader is then installed again.
        fresh_case();
        reader::install();
        const dialogs::Lezione l = lesson(layout, 3);
        // Three pages are the smallest lesson with a first, a middle and a last page. The result
        // is the number of pages made.
        ASSERT_EQ(dialogs::crea_le_pagine(1, l), 3);
        std::vector<std::vector<std::string>> actions;
        for (int i = 1; i <= 3; ++i) {
            auto db = page_store();
            // An empty string from read_back means the page was read without complaint; anything
            // else is shown by the failed assertion.
            ASSERT_EQ(read_back(dialogs::pagina_lezione(l.base, i), db), "") << "page " << i;
            if (has_title(layout)) {
                EXPECT_TRUE(contains(texts(db), kTitle)) << "page " << i;
            }
            actions.push_back(button_actions(db));
        }
        // Only page 1 is opened by hand. The later pages are reached through the actions in this
        // same window, so each step depends on the one before it.
        const Window w = open_page(dialogs::pagina_lezione(l.base, 1), "");
        set_mode("zureduv");
        for (int i = 1; i < 3; ++i) {
            // Layouts whose page carries no next-page button are skipped, since there is nothing
            // to press. The list is zero-based: page 1 has its actions at index 0.
            if (!contains(actions[i - 1], "<pag.successiva>")) continue;
            // The place reached is compared in lower case, so the expected path is lowered too.
            EXPECT_EQ(after(w, "<pag.successiva>"), lower(dialogs::pagina_lezione(l.base, i + 1))) << "from page " << i;
        }
        const std::string home = "#" + dialogs::pagina_lezione(l.base, 1);
        // The link back to page 1 is tried from the last page, and only for layouts that put one
        // there.
        if (contains(actions[2], home)) {
            EXPECT_EQ(after(w, home), lower(dialogs::pagina_lezione(l.base, 1)));
        }
    }
}

TEST_F(LessonComposition, ButtonsFollowThePlaceOfThePageAndTheSoundGoesOnPageOneOnly) {
    make_file("c/Corsi/Lezioni/voce.wav");
    dialogs::Lezione l = lesson("Solo    Immagine", 3);
    l.sound = "C:\\Corsi\\Lezioni\\voce.wav";
    ASSERT_EQ(dialogs::crea_le_pagine(1, l), 3);
    std::vector<std::vector<std::string>> actions;
    for (int i = 1; i <= 3; ++i) {
        auto db = page_store();
        ASSERT_EQ(read_back(dialogs::pagina_lezione(l.base, i), db), "");
        actions.push_back(button_actions(db));
        const auto sounds = db.first(pagedb::Pattern::any("suoni"));
        // The equality works both ways: page 1 must have a sound, and pages 2 and 3 must have
        // none.
        EXPECT_EQ(sounds.has_value(), i == 1) << "page " << i;
    }
    const std::string home = "#C:\\Corsi\\Lezioni\\lez_1.pag";
    // The lists are compared whole, so order counts and an extra button fails. Page 1 has no way
    // back, page 2 has both directions, and page 3 swaps the next button for the exit.
    EXPECT_EQ(actions[0], (std::vector<std::string>{"<pag.successiva>"}));
    EXPECT_EQ(actions[1], (std::vector<std::string>{"<pag.precedente>", "<pag.successiva>", home}));
    EXPECT_EQ(actions[2], (std::vector<std::string>{"<pag.precedente>", "<uscita dalla finestra principale>", home}));
    const std::string page1 = text_of("Lezioni/lez_1.pag");
    EXPECT_NE(page1.find("\"15000 4 4\""), std::string::npos) << "the transition of \"Ellisse\"";
    // Takes what follows the last line break, so the sound term must close the file with no line
    // break after it. The path's backslashes are doubled in the stored text.
    EXPECT_EQ(page1.substr(page1.rfind('\n') + 1), "suoni([suono(\"C:\\\\Corsi\\\\Lezioni\\\\voce.wav\",\"\",0,0)])");
}

TEST_F(LessonComposition, TimerAndLoopLayoutsTurnPagesAndTheLoopLeadsBack) {
    ASSERT_EQ(dialogs::crea_le_pagine(1, lesson("Timer   e   loop", 4)), 4);
    for (int i = 1; i <= 4; ++i) {
        auto db = page_store();
        ASSERT_EQ(read_back(dialogs::pagina_lezione("C:\\Corsi\\Lezioni\\lez", i), db), "");
        EXPECT_TRUE(db.first(pagedb::Pattern::any("timer_pagina"))) << "page " << i;
        // One action per page and no more: pages 1 to 3 go forward, and page 4 links to page 1,
        // which closes the loop.
        EXPECT_EQ(button_actions(db), (std::vector<std::string>{i < 4 ? "<pag.successiva>" : "#C:\\Corsi\\Lezioni\\lez_1.pag"}));
    }
}

TEST_F(LessonComposition, ThePickerLeadsToTheLessonDialogWhichBuildsAndOpensPageOne) {
    std::map<int, bool> enabled;
    std::string pages;
    const bool open = compose("Esercizio R.T.F.", [&](Window d) {
        // Control states are read inside the handler, while the dialog exists, and checked after
        // compose returns, when it has gone.
        for (int id : {dialogs::kLezSuonoBtn, dialogs::kLezSuono, dialogs::kLezRitardo})
            enabled[id] = platform::win_IsEnabled(platform::win_GetCtlHandle(d, id));
        pages = platform::ctl_GetText(d, dialogs::kLezPagine);
        // Only the title is typed. Name and page count keep what the dialog proposes, hence
        // lezione_generica_1.pag and the single page expected below.
        platform::ctl_SetText(d, dialogs::kLezTitolo, "Prova");
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(pages, "1");
    EXPECT_TRUE(enabled[dialogs::kLezSuonoBtn]);
    EXPECT_FALSE(enabled[dialogs::kLezRitardo]);
    EXPECT_TRUE(platform::file_exists("C:\\Corsi\\Lezioni\\lezione_generica_1.pag"));
    const auto w = opened();
    ASSERT_TRUE(w);
    EXPECT_EQ(platform::win_GetText(*w), "C:\\Corsi\\Lezioni\\lezione_generica_1.pag");
    // The opened page's text is also kept in the state and must equal the file's content exactly.
    EXPECT_EQ(state_string("stringa_da_conservare1"), text_of("Lezioni/lezione_generica_1.pag"));
    EXPECT_TRUE(notes().empty());
}

TEST_F(LessonComposition, TheIndexLayoutsAreNotAvailable) {
    // The state is set directly instead of through compose, because here the picker never gives
    // way to a lesson dialog.
    shell::set_single(pagedb::database_stato(),
                      Term::compound("selezionato_per_custom_5", {render::rct_term({57, 128, 105, 182}), Term::string("Indice generico")}));
    modals->push(on_dialog([](Window picker) {
        platform::ctl_Click(picker, 1);
        // Button 1 must leave the picker open after its note, so button 2 is needed to close it.
        EXPECT_TRUE(platform::win_Exists(picker));
        platform::ctl_Click(picker, 2);
    }));
    modals->push(platform::answer_button(0));  // the note
    dialogs::dlg_lezione_Create(task);
    EXPECT_EQ(notes(), (std::vector<std::string>{dialogs::kNonImplementata}));
}

TEST_F(LessonComposition, HostileValuesAreRefusedOrWrittenExactlyAndNothingIsHalfWritten) {
    struct Case {
        const char* name;
        const char* pages;
        const char* delay;
        const char* layout;
        bool refused;
    };
    // Four refused inputs, each with one bad value: an empty name, zero pages, a count in letters,
    // and a delay carrying term syntax. The last case repeats the fourth with a plain delay and
    // must succeed.
    for (const Case& c : {Case{"", "3", "5000", "Solo    Immagine", true}, Case{"lez", "0", "5000", "Solo    Immagine", true},
                          Case{"lez", "tre", "5000", "Solo    Immagine", true},
                          Case{"lez", "2", "5000),pulsanti([", "Timer Invisibile", true},
                          Case{"lez", "2", "5000", "Timer Invisibile", false}}) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.pages + "/" + c.delay);
        fresh_case();
        reader::install();
        // Removes a page left by an earlier case, so the existence check at the end speaks for
        // this case alone.
        if (platform::file_exists("C:\\Corsi\\Lezioni\\lez_1.pag")) platform::delete_file("C:\\Corsi\\Lezioni\\lez_1.pag");
        const bool open = compose(c.layout, [&](Window d) {
            platform::ctl_SetText(d, dialogs::kLezNome, c.name);
            platform::ctl_SetText(d, dialogs::kLezPagine, c.pages);
            platform::ctl_SetText(d, dialogs::kLezRitardo, c.delay);
            platform::ctl_SetText(d, dialogs::kLezTitolo, kTitle);
        }, c.refused);
        EXPECT_EQ(open, c.refused);
        // A refusal shows exactly one note, and an accepted lesson shows none.
        EXPECT_EQ(notes(), c.refused ? std::vector<std::string>{dialogs::kDatiMancanti} : std::vector<std::string>{});
        EXPECT_EQ(platform::file_exists("C:\\Corsi\\Lezioni\\lez_1.pag"), !c.refused);
    }
}

// A count and a delay typed with blanks around them are taken as their numbers.
TEST_F(LessonComposition, NumbersTypedWithBlanksAroundThemAreTaken) {
    // " 2 " must give two pages and "20000 " a timer holding 20000, so the blanks are dropped
    // before the values are used.
    const bool open = compose("Timer Invisibile", [&](Window d) {
        platform::ctl_SetText(d, dialogs::kLezNome, "lez");
        platform::ctl_SetText(d, dialogs::kLezPagine, " 2 ");
        platform::ctl_SetText(d, dialogs::kLezRitardo, "20000 ");
        platform::ctl_SetText(d, dialogs::kLezTitolo, kTitle);
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(notes(), std::vector<std::string>{});
    for (int i = 1; i <= 2; ++i) {
        auto db = page_store();
        ASSERT_EQ(read_back(dialogs::pagina_lezione("C:\\Corsi\\Lezioni\\lez", i), db), "") << i;
        const auto timer = db.first(pagedb::Pattern::any("timer_pagina"));
        ASSERT_TRUE(timer) << i;
        EXPECT_NE(pagedb::term_to_string(*timer).find("20000"), std::string::npos) << i;
    }
}

TEST_F(LessonComposition, APageThatCannotBeWrittenStopsTheLessonWithANoteAndNoWindow) {
    make_folder("c/Corsi/Lezioni/lez_1.pag");  // a folder where page 1 should go
    const bool open =
        compose("Solo    Immagine", [](Window d) { platform::ctl_SetText(d, dialogs::kLezNome, "lez"); }, true);
    EXPECT_FALSE(open);
    // The note takes the pages made and the pages asked for. The count field is left untouched,
    // and for this layout that means 10, of which none was made.
    EXPECT_EQ(notes(), (std::vector<std::string>{dialogs::nota_composizione_interrotta(0, 10)}));
    EXPECT_FALSE(opened());
    EXPECT_FALSE(platform::file_exists("C:\\Corsi\\Lezioni\\lez_2.pag"));
}

TEST_F(LessonComposition, ATemplateWithoutASectionIsToldAndThePagesBeforeStay) {
    QByteArray text = bytes_of("c/Corsi/specifiche_lezione.txt");
    // Page 1 can still be built without these two sections and page 2 cannot, so the lesson stops
    // after one page of three.
    text.replace("<pulsante ultima nosound>", "<tolta>");
    text.replace("<pulsante normale nosound>", "<tolta anche>");
    make_file("c/Corsi/specifiche_lezione.txt", text);
    const bool open = compose("Solo    Immagine", [](Window d) {
        platform::ctl_SetText(d, dialogs::kLezNome, "lez");
        platform::ctl_SetText(d, dialogs::kLezPagine, "3");
    }, true);
    EXPECT_FALSE(open);
    EXPECT_EQ(notes(), (std::vector<std::string>{dialogs::nota_composizione_interrotta(1, 3)}));
    // Unlike a failure on page 1, this one leaves a page to show, so a window is opened despite
    // the note.
    EXPECT_TRUE(opened());
    EXPECT_FALSE(platform::file_exists("C:\\Corsi\\Lezioni\\lez_2.pag"));
}
