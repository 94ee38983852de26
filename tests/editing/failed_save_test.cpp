// A save that fails changes nothing, whatever command made the edit: with the page's folder made
// unwritable, or moved away and put back, the page file, the page in memory, the selection and
// the undo snapshots stay as they were, and one note says what failed. The same command once the
// folder is back saves, and Ctrl+Z gives back the file's exact bytes.
#include <gtest/gtest.h>

#include <QDir>

#include "editing/inplace_text.h"
#include "editing/selection_state.h"
#include "pagedb/clipboard_text.h"
#include "platform/host/codepage.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/editor.h"
#include "shell/page_saving.h"
#include "tests/editing/editing_fixture.h"
#include "tests/platform/unwritable_folder.h"

namespace editing_test {
namespace {

using pagedb::Pattern;

const std::string kPageName = "volo_1.pag";  // numbered, so that a page sequence can follow it

// The page sits in a folder of its own, so a test can lock or rename that folder while the rest of
// the tree stays in place. Helpers take plain text pictures of file, memory and selection, which a
// test compares before and after a command.
class FailedSave : public EditingFixture {
protected:
    void SetUp() override {
        EditingFixture::SetUp();
        make_folder("c/Corsi/corso");
        // These pictures lie beside corso, not in it, so they stay readable while corso is locked
        // or moved.
        for (const char* name : {"avanti1", "avanti2"}) make_file(QString("c/Corsi/pulsanti/%1.bmp").arg(name));
        file = "C:\\Corsi\\corso\\" + kPageName;
        make_file(QString::fromStdString("c/Corsi/corso/" + kPageName), crlf(page_text(objects)));
        open_page(file, "");
    }

    // A failed ASSERT or a skip leaves the test body at once, perhaps with the folder still locked
    // or renamed. Both are put right here, before the base class takes down its own part.
    void TearDown() override {
        test_support::set_folder_writable(host("c/Corsi/corso"), true);
        if (QDir(host("c/Corsi/corso.via")).exists()) QDir().rename(host("c/Corsi/corso.via"), host("c/Corsi/corso"));
        EditingFixture::TearDown();
    }

    // Expects bare \n line ends: "a\nb" becomes "a\r\nb", but a text that already had \r\n would
    // come out with \r\r\n.
    static QByteArray crlf(const std::string& text) { return QByteArray::fromStdString(text).replace("\n", "\r\n"); }

    // The page file again as at the start, shown in the window, with no snapshot, no open box and no
    // page-sequence mode.
    void fresh_page() {
        // The text case opens a box only when none is open, so one left by an earlier round has to
        // go first.
        editing::close_text_box();
        // The page sequence case sets this fact to "vero" and it would otherwise last into the
        // rounds that follow.
        shell::set_single(pagedb::database_stato(), shell::str_fact("crea_pagine_con_up", "falso"));
        QFile::remove(host(QString::fromStdString("c/Corsi/corso/volo_2.pag")));
        make_file(QString::fromStdString("c/Corsi/corso/" + kPageName), crlf(page_text(Objects{})));
        platform::win_SetText(page, file);
        // Emptied last, so that the counts of 0 and 1 checked later cover one round only.
        pagedb::database_ripristino().clear();
        repaint();
    }

    QByteArray bytes(const std::string& name) const { return bytes_of(QString::fromStdString("c/Corsi/corso/" + name)); }
    // Asked beside bytes(), so that a new file left behind is noticed even if it is empty.
    bool exists(const std::string& name) const {
        return QFile::exists(host(QString::fromStdString("c/Corsi/corso/" + name)));
    }

    // The page content the page database holds, written as a save writes it.
    static std::string memory() {
        pagedb::Database& db = pagedb::database_pagina();
        // The scratch database gets its own copy of the kinds, so a kind number means the same in
        // both, and the page database is only read. Kinds are numbered from 1 up to and including
        // kind_count(); those that are not page content are left out of the comparison.
        pagedb::Database content(std::make_unique<pagedb::Type>(db.kinds()));
        for (int n = 1; n <= db.kind_count(); ++n)
            if (pagedb::is_content_kind(n)) db.for_each(n, [&](const Term& f) { content.add_end_checked(n, f); });
        return pagedb::database_to_text(content);
    }
    // One fact per line in database order; an empty string when nothing is selected.
    static std::string selection() {
        std::string out;
        for (const Term& f : pagedb::database_stato().all(Pattern::any("struttura_unica_sel")))
            out += pagedb::term_to_string(f) + "\n";
        for (const Term& f : pagedb::database_stato().all(Pattern::any("zona_selezionata")))
            out += pagedb::term_to_string(f) + "\n";
        return out;
    }
    // Keeps the order of the log, so back() is the latest note. Earlier rounds' notes are still in
    // it, hence the comparison with a count taken beforehand.
    std::vector<std::string> notes() const {
        std::vector<std::string> out;
        for (const auto& r : modals->log())
            if (r.kind == platform::ModalKind::note) out.push_back(r.text);
        return out;
    }

    bool key(int code) { return platform::win_SendEvent(page, platform::ev_key(platform::e_keydown, code, 0)); }

    std::optional<Window> box() const {
        auto f = pagedb::database_stato().first(Pattern::any("finestra_di_edit_testo_semplice"));
        if (!f) return std::nullopt;
        return shell::window_of(f->args()[0]);
    }
};

// Unwritable leaves the folder and the old page file in place; moved makes the whole path vanish.
enum class Away { unwritable, moved };

// Both functions run twice in a round, once for the failure and once for the retry, so prepare
// must also work on what the failed edit left.
struct SaveCase {
    const char* name;
    std::function<void()> prepare;  // before the folder goes: a selection, an open box
    std::function<void()> edit;     // the command whose save fails
    std::string written = kPageName;  // the file the command writes
};

// Ten commands times two ways of losing the folder make twenty rounds. Grab points follow the
// objects' rectangles: (30, 30) is inside the picture, (140, 140) inside the tree, and the resize
// starts at (183, 183), 3 pixels beyond the tree's corner at (180, 180).
TEST_F(FailedSave, EveryCommandLeavesEverythingAsItWasAndWorksOnceTheFolderIsBack) {
    // The page's objects: a picture at (10, 10, 60, 60), a text at (80, 10, 180, 40), a tree at
    // (100, 100, 180, 180).
    const std::vector<SaveCase> cases = {
        {"move", [this] { select_at({30, 30}); }, [this] { drag({30, 30}, {50, 60}); }},
        {"resize", [this] { select_at({140, 140}); }, [this] { drag({183, 183}, {200, 210}); }},
        {"nudge", [this] { select_at({30, 30}); }, [this] { key(platform::k_Right); }},
        {"delete", [this] { select_at({30, 30}); }, [this] { command(10614); }},
        {"paste", [] { platform::cb_PutString(pagedb::testo_appunti(Objects{}.image)); }, [this] { command(10618); }},
        {"cut", [this] { select_at({30, 30}); }, [this] { command(10613); }},
        {"in-place text commit",
         [this] {
             // If the failed commit left the box open, the retry commits that same box with the
             // text still in it.
             if (box()) return;
             EditingFixture::set_mode("testo semplice");
             drag({600, 300}, {520, 250});
             platform::edit_SetText(*box(), "Buongiorno");
         },
         [this] { press(10, 400); }},
        {"dialog apply",
         [] {
             shell::set_single(pagedb::database_stato(), Term::compound("rettangolo_per_dialogo",
                                                                         {pagedb::to_term(pagedb::Rct{5, 5, 9, 9})}));
         },
         [this] {
             const Window dialog = platform::win_Create(platform::w_Child, {0, 0, 20, 20}, "", 0, page, {1}, {});
             // The page in memory changes before bibbo is called, so memory() can match after the
             // failure only if this picture is taken out again.
             put_in_front(pagedb::database_pagina(), "immagini_assolute", Objects{}.image);
             shell::bibbo(dialog, page, "", {0, 0, "trasparente", "1", Term::binary("")});
             if (platform::win_Exists(dialog)) platform::win_Destroy(dialog);
         }},
        {"ready-made button", [] {}, [this] { command(10673); }},
        {"page sequence",
         [this] {
             select_at({140, 140});
             auto& state = pagedb::database_stato();
             shell::set_single(state, shell::str_fact("crea_pagine_con_up", "vero"));
             shell::set_single(state, Term::compound("ritardo_per_up", {Term::integer(2000)}));
         },
         [this] {
             press(140, 140, platform::mb_Right);
             move(150, 140);
             release(150, 140, platform::mb_Right);
         },
         "volo_2.pag"},
    };
    for (Away away : {Away::unwritable, Away::moved}) {
        for (const SaveCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (away == Away::moved ? ", folder moved away" : ", folder unwritable"));
            fresh_page();
            c.prepare();
            // Taken after prepare, so that the selection or box it makes counts as the starting
            // state and only the edit is judged.
            const QByteArray on_disk = bytes(c.written);
            const bool existed = exists(c.written);
            const std::string in_memory = memory();
            const std::string selected = selection();
            const std::size_t noted = notes().size();
            // Must come before the edit, since the note appears while the edit is still running.
            answer_note();
            if (away == Away::unwritable) {
                if (!test_support::set_folder_writable(host("c/Corsi/corso"), false))
                    GTEST_SKIP() << "this system cannot make a folder refuse new files";
            } else {
                ASSERT_TRUE(QDir().rename(host("c/Corsi/corso"), host("c/Corsi/corso.via")));
            }
            c.edit();
            // The folder comes back before the checks, because bytes() and exists() read through
            // its usual path.
            if (away == Away::unwritable)
                test_support::set_folder_writable(host("c/Corsi/corso"), true);
            else
                ASSERT_TRUE(QDir().rename(host("c/Corsi/corso.via"), host("c/Corsi/corso")));

            EXPECT_EQ(bytes(c.written), on_disk);
            // For the page sequence this means that no volo_2.pag has appeared.
            EXPECT_EQ(exists(c.written), existed);
            EXPECT_EQ(memory(), in_memory);
            EXPECT_EQ(selection(), selected);
            EXPECT_EQ(snapshot_count(), 0u);
            EXPECT_EQ(platform::win_GetText(page), file);
            // An ASSERT, because back() on an empty list would be undefined.
            ASSERT_EQ(notes().size(), noted + 1);
            // \xE8 is "è" in code page 1252, the encoding of the notes; the folder's path is
            // converted to it for the same reason.
            EXPECT_NE(notes().back().find("Non \xE8 stato possibile salvare"), std::string::npos) << notes().back();
            EXPECT_NE(notes().back().find("Cartella: " + platform::to_cp1252(host("c/Corsi/corso"))), std::string::npos)
                << notes().back();
            EXPECT_TRUE(errors.empty());
            platform::flush_events();

            // The folder is back: the same command saves, and Ctrl+Z gives back the exact bytes.
            c.prepare();
            c.edit();
            platform::flush_events();
            EXPECT_NE(bytes(c.written), on_disk);
            // Exactly one: the successful save adds its snapshot and the failed one has left none.
            EXPECT_EQ(snapshot_count(), 1u);
            command(shell::kCmdRipristina);
            platform::flush_events();
            EXPECT_EQ(bytes(c.written), on_disk);
            // The page sequence created its file, so there undo has to remove volo_2.pag again,
            // not just restore bytes.
            EXPECT_EQ(exists(c.written), existed);
        }
    }
}

}  // namespace
}  // namespace editing_test
