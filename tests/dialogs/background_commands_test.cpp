// The background commands: what each leaves in the page file and on the window, and that every
// way of not choosing leaves the page file as it was.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "dialogs/background_commands.h"
#include "dialogs/setup_dialogs.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "tests/dialogs/dialogs_fixture.h"

using namespace dialogs_test;

namespace {

// Two colour rectangles and a picture: every command must leave exactly one entry.
const std::string kMixedPage =
    "sfondo([colore(16777214,0,0,800,600),colore(65280,10,10,50,50)],[immagine(\"vecchia.bmp\",\"\",\"\",0,0,20,20)])\n";

// "Verticale" stands before "Orizzontale" so that sorting by name is visible in the dialog. There
// is no conical entry, which gives the tests a kind without names.
const std::string kGradients =
    "gradient(\"lineare\",2,\"Verticale\")\ngradient(\"lineare\",1,\"Orizzontale\")\ngradient(\"angolare\",11,\"Angolo\")\n";

}  // namespace

class BackgroundCommandsTest : public DialogsFixture {};

TEST_F(BackgroundCommandsTest, EachCommandLeavesOneEntryOverThePageSavesAndRepaints) {
    // One row per command: `script` prepares files and queues the answers, `expected` builds the
    // background from the window's client rectangle, which the single entry must cover.
    struct Case {
        const char* name;
        int command;
        std::function<void()> script;
        std::function<Background(const pagedb::Rct&)> expected;
        platform::Colour at_left;  // the repainted pixel near the left edge
    };
    const Case cases[] = {
        {"one colour", dialogs::kCmdColoreUnico,
         [this] {
             // The colour answer is a button answer with its fields filled in by hand. Red sits in
             // the lowest byte of a colour, so 255 is pure red, 65280 green and 16711680 blue.
             ModalAnswer colour = platform::answer_button(0);
             colour.ok = true;
             colour.colour = 255;
             modals->push(colour);
         },
         [](const pagedb::Rct& r) { return Background{{{255, r}}, {}}; }, 255},
        {"picture from a file", dialogs::kCmdImmaginiDaFile,
         [this] {
             picture_file("img/prato.bmp", QColor(0, 255, 0));
             modals->push(platform::answer_text("C:\\Corsi\\img\\prato.bmp"));
         },
         [](const pagedb::Rct& r) { return Background{{}, {{"C:\\Corsi\\img\\prato.bmp", "", "", r}}}; }, 65280},
        {"picture of the sfondi folder", dialogs::kCmdImmaginiDaRisorse,
         [this] {
             picture_file("sfondi/a.bmp", QColor(255, 255, 0));
             picture_file("sfondi/b.bmp", QColor(0, 0, 255));
             modals->push(on_dialog([](Window d) {
                 EXPECT_EQ(platform::lbox_GetItem(platform::win_GetCtlHandle(d, 10229), 0), "a.bmp");
                 // The second picture is chosen, so that a command which simply took the first
                 // would fail.
                 platform::lbox_SetSel(platform::win_GetCtlHandle(d, 10229), 1);
                 platform::ctl_Click(d, 1);
             }));
         },
         [](const pagedb::Rct& r) { return Background{{}, {{"C:\\Corsi\\sfondi\\b.bmp", "", "", r}}}; }, 16711680},
        {"gradient", dialogs::kCmdGradient,
         [this] {
             write_page("gradiente.lst", kGradients);
             modals->push(on_dialog([](Window d) {
                 // Opened on the linear kind, its names sorted, the first chosen.
                 EXPECT_EQ(platform::ctl_GetText(d, 10310), "Orizzontale");
                 // The result is stored in place of a picture name: "0 255 1 64" runs from colour
                 // 0 to colour 255, with gradient 1, "Orizzontale", and the granularity 64 typed
                 // here.
                 platform::ctl_SetText(d, 10312, "64");
                 platform::ctl_Click(d, 1);
             }));
         },
         [](const pagedb::Rct& r) { return Background{{}, {{"0 255 1 64", "", "", r}}}; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_case();
        open_text(kMixedPage);
        // The text before the command is kept, since the snapshot must hold exactly this, after
        // the file name and a "|".
        const std::string before = text_of("pagina.pag");
        c.script();
        command(c.command);
        // An answer left over would mean that the command opened fewer dialogs than it should.
        EXPECT_EQ(modals->pending(), 0u);
        EXPECT_EQ(stored_background(), c.expected(client()));
        EXPECT_EQ(snapshots().front(), file + "|" + before) << "undo brings the old background back";
        EXPECT_EQ(pixel(2, 200), c.at_left);
        // Only the command for the sfondi folder leaves this state behind; after the others the
        // fact must be absent.
        EXPECT_EQ(state_string("arrivo_da1"), c.command == dialogs::kCmdImmaginiDaRisorse ? "sfondo" : "<none>");
    }
    // Looks at the window as the loop left it, so the gradient has to remain the last case. The
    // lowest byte is red, which is near its full value at the right edge.
    EXPECT_GT(pixel(client().right - 2, 200) & 0xFF, 200u) << "the last case's gradient runs from black to red";
}

TEST_F(BackgroundCommandsTest, ThePictureCommandMakesTheChosenFoldersCurrent) {
    open_text(kMixedPage);
    picture_file("img/prato.bmp", QColor(0, 255, 0));
    modals->push(platform::answer_text("C:\\Corsi\\img\\prato.bmp"));
    command(dialogs::kCmdImmaginiDaFile);
    // Choosing the picture moves the current folder from the page's to the one holding the
    // picture.
    EXPECT_EQ(platform::current_folder(), "C:\\Corsi\\img");
    ASSERT_FALSE(modals->log().empty());
    EXPECT_EQ(modals->log()[0].title, "Carica uno sfondo");
}

TEST_F(BackgroundCommandsTest, NotChoosingLeavesThePageFileByteForByte) {
    // `notes` lists every note text the case must show, in order; an empty list means the command
    // ends without a word.
    struct Case {
        const char* name;
        int command;
        std::function<void()> script;
        std::vector<std::string> notes;
    };
    const Case cases[] = {
        {"colour chooser cancelled", dialogs::kCmdColoreUnico,
         [this] { modals->push(platform::answer_cancel()); }, {}},
        {"file dialog cancelled", dialogs::kCmdImmaginiDaFile,
         [this] { modals->push(platform::answer_cancel()); }, {}},
        {"typed file that does not exist", dialogs::kCmdImmaginiDaFile,
         [this] { modals->push(platform::answer_text("C:\\Corsi\\manca.bmp")); }, {}},
        {"resources left with Esci", dialogs::kCmdImmaginiDaRisorse,
         [this] {
             picture_file("sfondi/a.bmp", QColor(255, 255, 0));
             modals->push(on_dialog([](Window d) { platform::ctl_Click(d, 2); }));
         },
         {}},
        {"gradient list missing", dialogs::kCmdGradient, [this] { modals->push(platform::answer_button(0)); },
         {dialogs::kNoteGradientMancante}},
        {"gradient cancelled after an earlier result", dialogs::kCmdGradient,
         [this] {
             write_page("gradiente.lst", kGradients);
             // A result left from an earlier gradient must not be taken for a new choice when the
             // dialog is cancelled.
             pagedb::database_gradienti().add_front(shell::str_fact("risultato_gradient", "0 255 1 256"));
             modals->push(on_dialog([](Window d) { platform::ctl_Click(d, 2); }));
         },
         {}},
        {"gradient kind without entries", dialogs::kCmdGradient,
         [this] {
             write_page("gradiente.lst", kGradients);
             modals->push(on_dialog([](Window d) {
                 platform::ctl_Click(d, 10317);  // "Conici": the list has none
                 platform::ctl_Click(d, 1);
             }));
             // Answers the note that follows applying a kind with no name to choose.
             modals->push(platform::answer_button(0));
         },
         {dialogs::kNoteGradientIncompleto}},
        {"granularity outside 2..256 or not a number", dialogs::kCmdGradient,
         [this] {
             write_page("gradiente.lst", kGradients);
             modals->push(on_dialog([this](Window d) {
                 // 1 and 257 lie just outside both ends of the range, "abc" is no number. Each
                 // gives its own note, and the dialog must stay open for the next try until
                 // control 2 closes it.
                 for (const char* g : {"1", "257", "abc"}) {
                     platform::ctl_SetText(d, 10312, g);
                     modals->push(platform::answer_button(0));
                     platform::ctl_Click(d, 1);
                     EXPECT_TRUE(platform::win_Exists(d)) << g;
                 }
                 platform::ctl_Click(d, 2);
             }));
         },
         {dialogs::kNoteGradientIncompleto, dialogs::kNoteGradientIncompleto, dialogs::kNoteGradientIncompleto}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_case();
        // Removes a list written by another case, so that the case without one does not depend on
        // the order of the rows.
        if (platform::file_exists("C:\\Corsi\\gradiente.lst")) platform::delete_file("C:\\Corsi\\gradiente.lst");
        open_text(kMixedPage);
        // Compared as raw bytes, so a page saved again with another layout but the same content
        // would fail as well.
        const QByteArray before = raw("pagina.pag");
        c.script();
        command(c.command);
        EXPECT_EQ(raw("pagina.pag"), before);
        // Without a change there must be no undo step either.
        EXPECT_TRUE(snapshots().empty());
        std::vector<std::string> notes;
        for (const ModalRequest& r : modals->log())
            if (r.kind == platform::ModalKind::note) notes.push_back(r.text);
        EXPECT_EQ(notes, c.notes);
        EXPECT_EQ(modals->pending(), 0u);
    }
}
