// Where the lesson and exercise wizards write: the folder the author works in (the open page's
// folder, else the folder the program was started in) unless "Cambia DIR" chose another, which
// starts there; never the program folder; and a cancelled wizard leaves the current folder as it
// found it.
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "dialogs/exercise_type_dialog.h"
#include "dialogs/layout_picker.h"
#include "dialogs/lesson_dialog.h"
#include "dialogs/multiple_choice_dialog.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "render/registry.h"
#include "tests/dialogs/composition_fixture.h"

using namespace dialogs_test;

namespace {

// The buttons of the wizard's last dialog: its name field, its count, "Cambia DIR", create and
// cancel; and the first page it writes for the name "prova".
struct Wizard {
    const char* name;
    int name_field, count_field, folder_button;
    const char* first_page;
    void (*start)(Window task, const std::vector<platform::ScriptedModals::Step>& steps,
                  platform::ScriptedModals& modals);
};

void lesson(Window task, const std::vector<platform::ScriptedModals::Step>& last, platform::ScriptedModals& modals) {
    // The layout the start menu's command preselects.
    const dialogs::Zona& first = dialogs::pnt_rct().front();
    shell::set_single(pagedb::database_stato(), Term::compound("selezionato_per_custom_5",
                                                               {render::rct_term(first.rect), Term::string(first.name)}));
    modals.push(on_dialog([](Window picker) { platform::ctl_Click(picker, 1); }));
    for (const auto& step : last) modals.push(step);
    dialogs::dlg_lezione_Create(task);
}

void exercise(Window task, const std::vector<platform::ScriptedModals::Step>& last, platform::ScriptedModals& modals) {
    for (int step = 0; step < 4; ++step) modals.push(on_dialog([](Window d) { platform::ctl_Click(d, 1); }));
    for (const auto& step : last) modals.push(step);
    dialogs::dlg_eser1_Create(task);
}

const Wizard kWizards[] = {
    {"lesson", dialogs::kLezNome, dialogs::kLezPagine, dialogs::kLezDir, "prova_1.pag", lesson},
    {"exercise", dialogs::kMcNome, dialogs::kMcNumero, dialogs::kMcDir, "prova1.pag", exercise},
};

}  // namespace

class CompositionFolder : public CompositionFixture {
protected:
    void SetUp() override {
        CompositionFixture::SetUp();
        make_folder("c/Corsi/Lezioni");
        make_folder("c/Corsi/immagini");
        make_folder("c/Altrove");
        make_folder("c/Avvio");
        kept_start = QDir::currentPath();
    }
    // Empties the folders the pages may go to.
    void empty_folders() {
        for (const char* folder : {"c/Corsi/Lezioni", "c/Avvio", "c/Altrove"}) {
            ASSERT_TRUE(QDir(host(folder)).removeRecursively());
            make_folder(folder);
        }
    }
    void TearDown() override {
        QDir::setCurrent(kept_start);
        CompositionFixture::TearDown();
    }

    // Runs the wizard to its last dialog, where "Cambia DIR" is pressed first when `folder` names
    // the folder to answer it with (the request is kept in `asked_from`), then "Crea" or "Cancella".
    void run(const Wizard& w, const std::string& folder, bool create) {
        std::vector<platform::ScriptedModals::Step> last;
        last.push_back(on_dialog([&, create](Window d) {
            platform::ctl_SetText(d, w.name_field, "prova");
            platform::ctl_SetText(d, w.count_field, "2");
            if (!folder.empty()) platform::ctl_Click(d, w.folder_button);
            platform::ctl_Click(d, create ? 1 : 2);
        }));
        if (!folder.empty())
            last.push_back([&, folder](const platform::ModalRequest& r) {
                asked_from = r.initial;
                return platform::answer_text(folder);
            });
        w.start(task, last, *modals);
        platform::flush_events();
    }

    std::vector<std::string> program_folder_pages() const { return platform::list_files("C:\\Corsi", "*.pag"); }

    QString kept_start;
    std::string asked_from;
};

// A page of C:\Corsi\Lezioni is open, or was open and is closed, and a picture was last chosen
// from C:\Corsi\immagini: the pages go beside that page; with no page opened yet, into the folder
// the program was started in; "Cambia DIR" starts in that folder and sends them to the one chosen.
// The program folder (C:\Corsi) gets nothing.
TEST_F(CompositionFolder, PagesGoWhereTheAuthorWorksOrWhereCambiaDirSends) {
    enum class Page { none, open, closed };
    struct Case {
        const char* name;
        Page page;
        const char* chosen;       // the answer to "Cambia DIR", or empty
        const char* work_folder;  // where "Cambia DIR" starts
        const char* written;      // the folder of the pages
    };
    const Case cases[] = {
        {"page open", Page::open, "", "C:\\Corsi\\Lezioni\\", "C:\\Corsi\\Lezioni\\"},
        {"no page yet: the start folder", Page::none, "", "C:\\Avvio\\", "C:\\Avvio\\"},
        {"page closed: its folder", Page::closed, "", "C:\\Corsi\\Lezioni\\", "C:\\Corsi\\Lezioni\\"},
        {"Cambia DIR", Page::open, "C:\\Altrove", "C:\\Corsi\\Lezioni\\", "C:\\Altrove\\"},
        {"Cambia DIR, page closed", Page::closed, "C:\\Altrove", "C:\\Corsi\\Lezioni\\", "C:\\Altrove\\"},
    };
    for (const Wizard& w : kWizards) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(w.name) + ": " + c.name);
            fresh_case();
            empty_folders();
            QDir::setCurrent(host("c/Avvio"));
            if (c.page != Page::none) {
                make_file("c/Corsi/Lezioni/aperta.pag", QByteArray::fromStdString(kBackground));
                open_page("C:\\Corsi\\Lezioni\\aperta.pag", "");
            }
            if (c.page == Page::closed) platform::win_Destroy(page);
            platform::set_current_folder("C:\\Corsi\\immagini");  // as a chosen picture leaves it
            const auto before = program_folder_pages();
            asked_from.clear();
            run(w, c.chosen, true);

            EXPECT_TRUE(platform::file_exists(std::string(c.written) + w.first_page)) << c.written;
            if (*c.chosen) {
                EXPECT_EQ(asked_from, c.work_folder);
            }
            EXPECT_EQ(program_folder_pages(), before) << "nothing is written into the program folder";
            EXPECT_EQ(platform::current_folder() + "\\", c.written) << "the lesson's folder is the current one";
            for (const char* other : {"C:\\Corsi\\Lezioni\\", "C:\\Avvio\\", "C:\\Altrove\\"}) {
                if (std::string(other) != c.written) {
                    EXPECT_FALSE(platform::file_exists(std::string(other) + w.first_page)) << other;
                }
            }
        }
    }
}

// Cancelling the wizard's last dialog, also after "Cambia DIR", leaves the current folder where
// it was: a page named as before is found again.
TEST_F(CompositionFolder, ACancelledWizardLeavesTheCurrentFolderAsItFoundIt) {
    for (const Wizard& w : kWizards) {
        for (const char* chosen : {"", "C:\\Altrove"}) {
            SCOPED_TRACE(std::string(w.name) + (*chosen ? " after Cambia DIR" : ""));
            fresh_case();
            empty_folders();
            platform::set_current_folder("C:\\Corsi\\immagini");
            run(w, chosen, false);
            EXPECT_EQ(platform::current_folder(), "C:\\Corsi\\immagini");
            EXPECT_FALSE(platform::file_exists(std::string("C:\\Altrove\\") + w.first_page));
        }
    }
}

// The lesson wizard's sound chooser starts in the folder of the page, open or closed since, not
// where a picture of another folder left the current folder.
TEST_F(CompositionFolder, TheLessonsSoundChooserStartsInThePagesFolder) {
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "page closed" : "page open");
        fresh_case();
        empty_folders();
        make_file("c/Corsi/Lezioni/aperta.pag", QByteArray::fromStdString(kBackground));
        open_page("C:\\Corsi\\Lezioni\\aperta.pag", "");
        if (closed) platform::win_Destroy(page);
        platform::set_current_folder("C:\\Corsi\\immagini");
        std::string asked;
        // A layout whose dialog offers the sound's chooser.
        for (const dialogs::Zona& z : dialogs::pnt_rct())
            if (z.name == "Immagine e Testo")
                shell::set_single(pagedb::database_stato(),
                                  Term::compound("selezionato_per_custom_5", {render::rct_term(z.rect), Term::string(z.name)}));
        modals->push(on_dialog([](Window picker) { platform::ctl_Click(picker, 1); }));
        modals->push(on_dialog([](Window d) {
            platform::ctl_Click(d, dialogs::kLezSuonoBtn);
            platform::ctl_Click(d, 2);
        }));
        modals->push([&](const platform::ModalRequest& r) {
            asked = r.initial;
            return platform::answer_cancel();
        });
        dialogs::dlg_lezione_Create(task);
        platform::flush_events();
        EXPECT_EQ(asked, "C:\\Corsi\\Lezioni\\");
    }
}
