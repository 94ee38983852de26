// "&Nuova pagina" (F1), "&Apri pagina" (F8) with their save question, "Salva &pagina come..." (F9)
// and the author-mode guard of the page-file commands.
#include <gtest/gtest.h>

#include "platform/host/files.h"
#include "shell/error_sink.h"
#include "shell/page_loading.h"
#include "tests/shell/page_commands_fixture.h"

namespace page_commands_test {
namespace {

using platform::answer_button;
using platform::answer_cancel;
using platform::answer_text;

const std::string kSavedText = kBackground + "\n";  // the page database once its midi fact is gone

// One row: the state of the page before the command, the answers queued, and the modals, window,
// task commands and file expected after it.
struct CloseCase {
    const char* name;
    int command;
    bool changed;                       // the page file differs from the snapshot
    std::vector<ModalAnswer> answers;
    std::vector<std::string> asked;     // titles of the modals shown
    bool stays_open;
    std::vector<int> task_commands;
    const char* saved;                  // file that must hold the saved page, or nullptr
};

TEST_F(PageCommands, NewAndOpenPageAskOnlyForAChangedPageAndSaveOnSi) {
    const CloseCase cases[] = {
        {"F1 unchanged", 10601, false, {}, {}, false, {10696}, nullptr},
        {"F8 unchanged", 10602, false, {}, {}, false, {10697}, nullptr},
        {"F1 changed, No", 10601, true, {answer_button(1)}, {"Modifiche"}, false, {10696}, nullptr},
        {"F8 changed, Esc", 10602, true, {answer_cancel()}, {"Modifiche"}, false, {10697}, nullptr},
        {"F8 changed, Si and a name", 10602, true, {answer_button(0), answer_text("C:\\Corsi\\salvata.pag")},
         {"Modifiche", "Salva la pagina"}, false, {10697}, "salvata.pag"},
        {"F1 changed, Si and cancel keeps the page open", 10601, true, {answer_button(0), answer_cancel()},
         {"Modifiche", "Salva la pagina"}, true, {}, nullptr},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        reset_case();
        const std::string file = write_page("pagina1.pag", kPageText);
        // Changed means that the file on disk differs from this snapshot: the file always holds
        // kPageText, and the snapshot lacks its midi line in the changed rows.
        open_page(file, c.changed ? kBackground + "\n" : kPageText);
        // Makes the database in memory differ from the file. The unchanged rows still get no
        // question, so the database takes no part in that comparison, while a save must give
        // kSavedText and not a copy of the file.
        pagedb::database_pagina().remove_all("midi");
        script(c.answers);
        command(c.command);
        EXPECT_EQ(asked(), c.asked);
        EXPECT_EQ(modals->pending(), 0u);
        EXPECT_EQ(platform::win_Exists(page), c.stays_open);
        // The page closes and hands the work to the task window: 10601 becomes 10696 and 10602
        // becomes 10697. A cancelled save sends nothing.
        EXPECT_EQ(task_commands, c.task_commands);
        EXPECT_EQ(text_of("pagina1.pag"), kPageText) << "the page's own file is never written";
        if (c.saved) {
            EXPECT_EQ(text_of(c.saved), kSavedText);
        }
    }
}

TEST_F(PageCommands, SaveAsWritesThePageDatabaseAndMovesTheWindowToTheNewFile) {
    const std::string file = write_page("pagina1.pag", kPageText);
    open_page(file, kPageText);
    // Without the midi fact the saved text can be told from the old file's text.
    pagedb::database_pagina().remove_all("midi");
    // An insertion mode is under way, and saving must not lose it although the page database is
    // written out and the window moves to a new file.
    shell::set_single(pagedb::database_pagina(), shell::str_fact("tipo_operazione", "testo"));
    script({answer_text("C:\\Corsi\\nuova")});
    command(10603);

    EXPECT_EQ(text_of("nuova.pag"), kSavedText) << "the save dialog adds the extension";
    // text_of folds CR LF into line feeds, so the raw bytes are compared here to check the line
    // ends.
    EXPECT_EQ(bytes_of("c/Corsi/nuova.pag"), QByteArray::fromStdString(kBackground + "\r\n"));
    EXPECT_EQ(text_of("pagina1.pag"), kPageText);
    EXPECT_EQ(platform::win_GetText(page), "C:\\Corsi\\nuova.pag");
    EXPECT_TRUE(pagedb::al());
    const auto modes = pagedb::database_pagina().all(pagedb::Pattern::any("tipo_operazione"));
    // Saving leaves a second tipo_operazione fact behind the first, and the order matters because
    // a lookup with first() takes the one in front.
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(modes[0], shell::str_fact("tipo_operazione", "testo")) << "the insertion mode is kept in front";
    EXPECT_EQ(state_string("stringa_da_conservare1"), kSavedText) << "the snapshot is the saved page";

    command(10601);  // the saved page equals its snapshot: no question
    EXPECT_FALSE(platform::win_Exists(page));
    EXPECT_EQ(task_commands, std::vector<int>{10696});
}

// A picture or a sound chosen from another folder makes that folder current; "save as" still
// opens in the page's own folder, so a bare name typed there lands beside the page.
TEST_F(PageCommands, SaveAsStartsInThePagesFolderWhateverFileWasChosenLast) {
    const std::string file = write_page("pagina1.pag", kPageText);
    // Creates the immagini folder too, which must exist to become the current one.
    make_file("c/Corsi/immagini/sole.bmp");
    open_page(file, kPageText);
    platform::set_current_folder("C:\\Corsi\\immagini");  // as choosing sole.bmp leaves it
    // The scripted user types a bare name, which is joined to the folder the dialog was given. Had
    // the dialog been given no folder, the name would land in C:\Corsi\immagini, which the check
    // on that path would catch.
    modals->push(typed_in_file_dialog("pagina2.pag"));
    command(10603);

    ASSERT_EQ(modals->log().size(), 1u);
    EXPECT_EQ(modals->log()[0].initial, "C:\\Corsi\\");
    EXPECT_EQ(text_of("pagina2.pag"), kPageText);
    EXPECT_FALSE(QFile::exists(host("c/Corsi/immagini/pagina2.pag")));
    EXPECT_EQ(platform::win_GetText(page), "C:\\Corsi\\pagina2.pag");
}

// Another window's repaint may have loaded its own page since: "save as" must still write the
// page of this window's file, never the other page.
TEST_F(PageCommands, SaveAsWritesThePageOfTheWindowsOwnFile) {
    const std::string file = write_page("pagina1.pag", kPageText);
    const std::string other = write_page("altra.pag", "sfondo([colore(255,0,0,100,100)],[])\n");
    open_page(file, kPageText);
    // All windows share one page database, so this replaces pagina1's facts with those of
    // altra.pag. The save has to bring back the page named by the window title before it writes.
    shell::carica_il_file(other);  // another window's repaint reads its page
    script({answer_text("C:\\Corsi\\copia.pag")});
    command(10603);

    EXPECT_EQ(text_of("copia.pag"), kPageText);
}

TEST_F(PageCommands, FailedSaveAsLeavesNoFileAndKeepsTheAuthorMode) {
    const std::string file = write_page("pagina1.pag", kPageText);
    open_page(file, kPageText);
    shell::set_single(pagedb::database_pagina(), shell::str_fact("tipo_operazione", "testo"));
    // The first answer gives the name, the second closes the message about the failure.
    script({answer_text("C:\\Corsi\\nuova.pag"), platform::answer_button(0)});
    // Armed just before the command, after the page file has been written, so that the save is the
    // write that fails.
    platform::fail_next_write_after(5);
    command(10603);

    EXPECT_FALSE(platform::file_exists("C:\\Corsi\\nuova.pag")) << "no half-written page";
    EXPECT_EQ(platform::win_GetText(page), file);
    ASSERT_EQ(modals->log().size(), 2u) << "the failure is told";
    // The byte E8 is the accented e in the single-byte Windows code page, so the message is
    // compared as bytes and not as UTF-8.
    EXPECT_NE(modals->log()[1].text.find("Non \xE8 stato possibile salvare la pagina nuova.pag."), std::string::npos);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(pagedb::al()) << "author mode stays usable";
    EXPECT_EQ(pagedb::database_pagina().first(pagedb::Pattern::any("tipo_operazione")),
              shell::str_fact("tipo_operazione", "testo"));
    // The snapshot moves on only with a successful save; here it still holds the text from
    // opening.
    EXPECT_EQ(state_string("stringa_da_conservare1"), kPageText);
}

TEST_F(PageCommands, GuardedCommandsDoNothingOutsideAuthorMode) {
    for (int number : {10601, 10602, 10603, 10604, 10610}) {
        SCOPED_TRACE(number);
        reset_case();
        // The snapshot differs from the file, so in author mode 10601 would ask its question; the
        // empty log shows that the guard comes before it.
        open_page(write_page("pagina1.pag", kPageText), "altro\n");
        set_mode("zureduv");
        command(number);
        EXPECT_TRUE(platform::win_Exists(page));
        EXPECT_TRUE(modals->log().empty());
        EXPECT_EQ(platform::win_GetText(page), "C:\\Corsi\\pagina1.pag");
        // No such fact means that no editor window was recorded for the page.
        EXPECT_TRUE(pagedb::database_pagina().all(pagedb::Pattern::any("finestra_editort")).empty());
    }
}

TEST_F(PageCommands, DeleteFilesDeletesEveryChosenFileOnlyAfterSi) {
    // Button 1 is No and button 0 is Si. Both files are written again in each round, so the order
    // of the two answers does not matter.
    for (int answer : {1, 0}) {
        SCOPED_TRACE(answer);
        reset_case();
        const std::string file = write_page("pagina1.pag", kPageText);
        write_page("due.pag", "x\n");
        open_page(file, kPageText);
        ModalAnswer chosen = answer_text(file);
        // The dialog answer carries the whole selection in files, and the open page is among them
        // on purpose.
        chosen.files = {file, "C:\\Corsi\\due.pag"};
        script({chosen, answer_button(answer)});
        command(10609);
        EXPECT_EQ(modals->log().back().text, "Cancello i/il   File/files ?");
        EXPECT_EQ(platform::file_exists(file), answer != 0) << "the open page's own file is not protected";
        EXPECT_EQ(platform::file_exists("C:\\Corsi\\due.pag"), answer != 0);
    }
}

}  // namespace
}  // namespace page_commands_test
