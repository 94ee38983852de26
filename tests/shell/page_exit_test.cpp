// "E&sci" (10610): the save question comes only for a changed scratch page "temporanea.pag".
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "tests/shell/page_commands_fixture.h"

namespace page_commands_test {
namespace {

using platform::answer_button;
using platform::answer_cancel;
using platform::answer_text;

// One row: the page to open, how it compares with its snapshot, the queued answers, and what must
// be left afterwards.
struct ExitCase {
    const char* name;
    std::string page;                  // path on the C: drive
    // The question needs both a snapshot and a readable file that differ; the last two values each
    // take one of them away.
    enum { changed, unchanged, no_snapshot, file_missing } state;
    std::vector<ModalAnswer> answers;
    bool asked;
    bool stays_open;
    const char* saved;                 // the file the save wrote, below C:\Corsi, or nullptr
};

TEST_F(PageCommands, ExitAsksOnlyForAChangedScratchPage) {
    const ExitCase cases[] = {
        {"scratch page, No", "Corsi/temporanea.pag", ExitCase::changed, {answer_button(1)}, true, false, nullptr},
        {"any case, any folder, Esc", "altrove/TEMPORANEA.PAG", ExitCase::changed, {answer_cancel()}, true, false,
         nullptr},
        {"Si and a name", "Corsi/temporanea.pag", ExitCase::changed,
         {answer_button(0), answer_text("C:\\Corsi\\lezione1.pag")}, true, false, "lezione1.pag"},
        {"Si and cancel keeps the window", "Corsi/temporanea.pag", ExitCase::changed,
         {answer_button(0), answer_cancel()}, true, true, nullptr},
        {"scratch page unchanged", "Corsi/temporanea.pag", ExitCase::unchanged, {}, false, false, nullptr},
        {"another page changed", "Corsi/pagina1.pag", ExitCase::changed, {}, false, false, nullptr},
        {"no snapshot", "Corsi/temporanea.pag", ExitCase::no_snapshot, {}, false, false, nullptr},
        {"file missing", "Corsi/temporanea.pag", ExitCase::file_missing, {}, false, false, nullptr},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.name);
        reset_case();
        // Clears the whole drive and not just Corsi, because one row puts its page in another
        // folder.
        QDir(host("c")).removeRecursively();
        make_file(QString::fromStdString("c/" + c.page), QByteArray::fromStdString(kPageText));
        const std::string file = "C:\\" + QString::fromStdString(c.page).replace('/', '\\').toStdString();
        // Every state except unchanged gets a snapshot that differs from the file. In the
        // no_snapshot and file_missing rows, then, nothing but the missing half can hold back the
        // question.
        open_page(file, c.state == ExitCase::unchanged ? kPageText : "sfondo([],[])\n");
        if (c.state == ExitCase::no_snapshot) pagedb::database_stato().remove_all("stringa_da_conservare1");
        // Removed only after opening, since the window is built from this file.
        if (c.state == ExitCase::file_missing) QFile::remove(host(QString::fromStdString("c/" + c.page)));
        script(c.answers);
        command(10610);

        EXPECT_EQ(modals->pending(), 0u);
        EXPECT_EQ(!modals->log().empty(), c.asked);
        if (c.asked) {
            EXPECT_EQ(modals->log().front().text, "Vuoi registrare le modifiche ?");
        }
        // Cancelling the save dialog is the one path that keeps the window; No and Esc at the
        // question both let it close.
        EXPECT_EQ(platform::win_Exists(page), c.stays_open);
        if (c.saved) {
            EXPECT_EQ(text_of(c.saved), kPageText);
        }
        EXPECT_TRUE(task_commands.empty()) << "the exit sends nothing to the task window";
    }
}

}  // namespace
}  // namespace page_commands_test
