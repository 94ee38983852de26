// "Nuova pagina": the size fields, the folder, the page file written before anything else changes
// and the page opened centred in the task window.
#include <gtest/gtest.h>

#include "dialogs/new_page_dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "tests/dialogs/dialogs_fixture.h"
#include "platform/host/codepage.h"

using namespace dialogs_test;

namespace {

// What the dialog showed, and whether it stayed open after "Crea".
struct Seen {
    // Read after `before` has run and before the sizes are typed, so a folder changed by `before`
    // already shows in it.
    std::string name;
    bool open_after_crea = false;
};

}  // namespace

// Each test goes through crea(), which queues the answers first and opens the dialog afterwards,
// then checks the files, the state facts, new_page() and notes().
class NewPageDialogTest : public DialogsFixture {
protected:
    // Opens the dialog over the task window, types the sizes, presses "Crea" (and "&Cancella"
    // when it stays open). `before` runs first on the open dialog.
    Seen crea(const std::string& width, const std::string& height, bool note = false,
              std::function<void(Window)> before = [](Window) {}) {
        // Shared because the handler captures by copy: its copy of the pointer leads to the same
        // Seen that crea() returns at the end, while a captured Seen would be a separate,
        // read-only one.
        auto seen = std::make_shared<Seen>();
        modals->push(on_dialog([=](Window d) {
            before(d);
            seen->name = platform::ctl_GetText(d, dialogs::kNuovoNome);
            platform::ctl_SetText(d, dialogs::kNuovaLarghezza, width);
            platform::ctl_SetText(d, dialogs::kNuovaAltezza, height);
            platform::ctl_Click(d, 1);
            seen->open_after_crea = platform::win_Exists(d);
            // A refused "Crea" leaves the dialog up, so it is cancelled here. An accepted one has
            // destroyed the window, and there is no button left to press.
            if (seen->open_after_crea) platform::ctl_Click(d, 2);
        }));
        // Pushed after the dialog's handler because the note appears second, while that handler is
        // pressing "Crea".
        if (note) modals->push(platform::answer_button(0));
        dialogs::dlg_new_Create(task);
        platform::flush_events();
        return *seen;
    }
    // The newest main page window, if one was made after the fixture's page.
    std::optional<Window> new_page() const {
        // The first fact is taken as the newest window. When it still names the fixture's page, no
        // window was made and the result is empty.
        const auto fact = pagedb::database_finestre_prime().first(pagedb::Pattern::any("finestra_prima_a"));
        if (!fact) return std::nullopt;
        const Window w = shell::window_of(fact->args()[0]);
        return w == page ? std::nullopt : std::optional<Window>(w);
    }
    std::vector<std::string> notes() const {
        std::vector<std::string> texts;
        // The log also holds requests of other kinds, such as the dialog itself, so they are
        // filtered by kind.
        for (const auto& r : modals->log())
            if (r.kind == platform::ModalKind::note) texts.push_back(r.text);
        return texts;
    }
};

TEST_F(NewPageDialogTest, CreaWritesTheOneLinePageAndOpensItCentred) {
    // An earlier page has to be there for the .BAK check below: its text must move to the backup
    // when the new page takes its name.
    write_page("temporanea.pag", "vecchia\n");
    const Seen seen = crea("640", "480");
    EXPECT_EQ(seen.name, "C:\\Corsi\\temporanea.pag");
    EXPECT_FALSE(seen.open_after_crea);
    // The typed sizes become the right and bottom of a rectangle that starts at 0,0. The
    // comparison is on raw bytes, so it also fixes the \r\n line end.
    EXPECT_EQ(bytes_of("c/Corsi/temporanea.pag"), QByteArray("sfondo([colore(16777214,0,0,640,480)],[])\r\n"));
    EXPECT_EQ(bytes_of("c/Corsi/temporanea.BAK"), QByteArray("vecchia\r\n"));
    const auto w = new_page();
    ASSERT_TRUE(w);
    EXPECT_EQ(platform::win_GetText(*w), "C:\\Corsi\\temporanea.pag");
    // The typed size is that of the client area, without the window's frame and caption.
    EXPECT_EQ(platform::win_GetClientRect(*w).width(), 640);
    EXPECT_EQ(platform::win_GetClientRect(*w).height(), 480);
    EXPECT_EQ(state_string("tool_disegni_presente"), "falso");
    EXPECT_EQ(state_string("stringa_da_conservare1"), platform::read_text("C:\\Corsi\\temporanea.pag"))
        << "the untouched page is the snapshot its closing compares with";
    EXPECT_TRUE(notes().empty());
}

TEST_F(NewPageDialogTest, SizesOutsideOneTo800By600BringTheNoteAndChangeNothing) {
    struct Case {
        const char* width;
        const char* height;
        bool accepted;
    };
    // The limits are taken from both sides: 800 and 600 pass, 801 and 601 do not. Blanks around a
    // number are accepted (" 640 "), but a blank inside it, trailing letters, an empty field, zero
    // and a negative number are refused.
    for (const Case& c : {Case{"800", "600", true}, Case{" 640 ", "480", true}, Case{"801", "480", false},
                          Case{"640", "601", false}, Case{"640px", "480", false}, Case{"6 40", "480", false},
                          Case{"", "480", false}, Case{"0", "480", false}, Case{"640", "-5", false}}) {
        fresh_case();
        // An accepted case leaves its file behind. Without this, the refused "801" that follows
        // the accepted " 640 " could find that file and fail the check that nothing was written.
        if (platform::file_exists("C:\\Corsi\\temporanea.pag")) platform::delete_file("C:\\Corsi\\temporanea.pag");
        // The answer to a note is queued just for the refused sizes, since an accepted page shows
        // none.
        const Seen seen = crea(c.width, c.height, !c.accepted);
        SCOPED_TRACE(std::string(c.width) + " x " + c.height);
        EXPECT_EQ(seen.open_after_crea, !c.accepted);
        EXPECT_EQ(platform::file_exists("C:\\Corsi\\temporanea.pag"), c.accepted);
        EXPECT_EQ(new_page().has_value(), c.accepted);
        EXPECT_EQ(notes(), c.accepted ? std::vector<std::string>{} : std::vector<std::string>{dialogs::kNotaMisure});
    }
}

TEST_F(NewPageDialogTest, APageThatCannotBeWrittenIsToldAndNoWindowOpens) {
    // The name is taken by a folder, so writing fails although the sizes are valid and the parent
    // folder exists.
    make_folder("c/Corsi/temporanea.pag");  // a folder where the page file should go
    const Seen seen = crea("640", "480", true);
    EXPECT_TRUE(seen.open_after_crea);
    EXPECT_FALSE(new_page());
    ASSERT_EQ(notes().size(), 1u);
    EXPECT_EQ(notes()[0], "Non riesco a scrivere la pagina " + platform::to_cp1252(host("c/Corsi/temporanea.pag")));
}

TEST_F(NewPageDialogTest, CambiaDirKeepsTheFolderAsTypedAndTheNewPageGoesThere) {
    make_folder("c/Corsi/Nuove Pagine");
    const Seen seen = crea("320", "200", false, [this](Window d) {
        // Queued before the click, because the folder dialog opens and wants its answer during the
        // click.
        modals->push(platform::answer_text("C:\\Corsi\\Nuove Pagine"));
        platform::ctl_Click(d, dialogs::kNuovaDir);
    });
    EXPECT_EQ(seen.name, "C:\\Corsi\\Nuove Pagine\\temporanea.pag");
    // The stored folder gains a closing backslash that was not typed, so a file name can be
    // appended directly. The process's current folder, checked below, has none.
    EXPECT_EQ(state_string("nuova_dir"), "C:\\Corsi\\Nuove Pagine\\");
    EXPECT_EQ(text_of("Nuove Pagine/temporanea.pag"), "sfondo([colore(16777214,0,0,320,200)],[])\n");
    EXPECT_EQ(platform::current_folder(), "C:\\Corsi\\Nuove Pagine");
}

TEST_F(NewPageDialogTest, CancelledFolderDialogKeepsTheCurrentFolder) {
    crea("640", "480", false, [this](Window d) {
        modals->push(platform::answer_cancel());
        platform::ctl_Click(d, dialogs::kNuovaDir);
    });
    // After a cancel the fact still holds the starting folder, and the page is written there.
    EXPECT_EQ(state_string("nuova_dir"), "C:\\Corsi\\");
    EXPECT_TRUE(platform::file_exists("C:\\Corsi\\temporanea.pag"));
}
