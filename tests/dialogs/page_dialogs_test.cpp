// The page dialogs "Moltiplica la pagina" (numbered copies of a page, with their advance) and
// "Attributi" (the page's size, its background fitted to it): the names of the run, the copies
// on disk, the reader's walk through them, the background rewritten once, and refused input.
#include <gtest/gtest.h>

#include "dialogs/dialog_closing.h"
#include "dialogs/page_attributes_dialog.h"
#include "dialogs/page_copies_dialog.h"
#include "editing/install.h"
#include "platform/gui/window_registry.h"
#include "platform/host/files.h"
#include "media/install.h"
#include "reader/install.h"
#include "shell/mode_switch.h"
#include "render/loading_steps.h"
#include "shell/facts.h"
#include "shell/handles.h"
#include "tests/dialogs/dialogs_fixture.h"

using namespace dialogs_test;

namespace {

// Both lines matter: the colour box gives the page its 640 by 480 size, and the second line shows
// whether a copy or a save keeps what follows the background.
const std::string kIntro = "sfondo([colore(16777214,0,0,640,480)],[])\nanimazione_sfondo(3,6,2)\n";

// The notes shown since the log held `from` requests.
std::vector<std::string> notes_since(const platform::ScriptedModals& modals, std::size_t from = 0) {
    // The log also holds the dialogs themselves, so filtering by kind leaves just the notes.
    // Passing the log's size from before a run as `from` keeps notes of earlier runs out of the
    // comparison.
    std::vector<std::string> out;
    for (std::size_t i = from; i < modals.log().size(); ++i)
        if (modals.log()[i].kind == platform::ModalKind::note) out.push_back(modals.log()[i].text);
    return out;
}

}  // namespace

// The tests drive a dialog from inside its own modal call. A handler is queued first, the menu
// command then opens the dialog and blocks while the handler fills it, and the files, notes and
// window are checked after the command returns.
class PageDialogsTest : public DialogsFixture {
protected:
    // The clauses of the mode switch are installed before `set_mode` asks for a switch. Tests
    // start in the mode "voduru"; the walk through the copies later changes to "zureduv".
    void SetUp() override {
        DialogsFixture::SetUp();
        editing::install();
        shell::install_mode_switch_clauses();
        set_mode("voduru");
    }
    // Command `number` with the dialog filled by `fill` (which presses its buttons); a dialog still
    // open afterwards is cancelled. `notes` answers are queued for the notes that follow.
    bool run(int number, std::function<void(Window)> fill, int notes = 0) {
        // The lambda captures by value and may itself be copied, so the result goes through a
        // shared pointer: each copy writes to the same bool that is read after the command.
        auto open_after = std::make_shared<bool>(false);
        modals->push(on_dialog([=](Window d) {
            fill(d);
            *open_after = platform::win_Exists(d);
            // Button 2 cancels. Without this a dialog that refused its input would stay in its
            // modal loop and `command` would not return.
            if (*open_after) platform::ctl_Click(d, 2);
        }));
        // Answers are taken in the order they were pushed, so those for the notes come after the
        // dialog's handler.
        for (int i = 0; i < notes; ++i) modals->push(platform::answer_button(0));
        command(number);
        // Work posted while the dialog closed is finished here, before a caller looks at files or
        // windows.
        platform::flush_events();
        return *open_after;
    }
    // The name that the run gives to copy `i` of the fixture's page "pagina.pag": `copy(3)` is
    // "pagina_3.pag".
    static std::string copy(int i) { return "pagina_" + std::to_string(i) + ".pag"; }
};

// The two name functions put "_1" or "_" and the given text before the extension, and give no
// value when the path has no such extension to replace.
TEST_F(PageDialogsTest, TheRunsNamesStripOnlyAFinalPagExtension) {
    // The cases cover an upper-case extension, found but written back as ".pag"; a folder ending
    // in ".pag", left alone; a name already numbered, which gets a second number; and two names
    // without the extension, ".pagina" and a bare "pag".
    const struct {
        const char* page;
        std::optional<std::string> first, last;
    } cases[] = {{"C:\\LEZ\\Intro.pag", "C:\\LEZ\\Intro_1.pag", "C:\\LEZ\\Intro_abc.pag"},
                 {"C:\\LEZ\\INTRO.PAG", "C:\\LEZ\\INTRO_1.pag", "C:\\LEZ\\INTRO_abc.pag"},
                 {"C:\\a.pag\\b.pag", "C:\\a.pag\\b_1.pag", "C:\\a.pag\\b_abc.pag"},
                 {"C:\\LEZ\\Intro_1.pag", "C:\\LEZ\\Intro_1_1.pag", "C:\\LEZ\\Intro_1_abc.pag"},
                 {"C:\\LEZ\\Intro.pagina", {}, {}},
                 {"pag", {}, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(dialogs::prima_pagina(c.page), c.first);
        // The text for the last page is put in as it stands, with no check that it is a number:
        // "abc" gives "Intro_abc.pag".
        EXPECT_EQ(dialogs::ultima_pagina(c.page, "abc"), c.last);
    }
}

// One run checks the dialog's starting values, the last name as the count changes, and the files
// written with the first choice of advance, which adds nothing to the copies.
TEST_F(PageDialogsTest, MultiplicationWritesTheCopiesAndTheLastNameFollowsTheNumber) {
    const std::size_t from = 0;
    open_text(kIntro);
    // A page already stands under the name of the second copy, so the run has to overwrite it and
    // keep its old text aside.
    write_page(copy(2), "vecchia\n");
    // One map gathers everything read inside the dialog: control ids for the starting fields, 100
    // and up for the rows of the advance list, and 1 for the last name after the count was
    // changed.
    std::map<int, std::string> seen;
    const bool open = run(10651, [&](Window d) {
        for (int id : {dialogs::kMoltiplicaNumero, dialogs::kMoltiplicaPrima, dialogs::kMoltiplicaUltima,
                       dialogs::kMoltiplicaLarghezza, dialogs::kMoltiplicaAltezza})
            seen[id] = platform::ctl_GetText(d, id);
        const Window list = platform::win_GetCtlHandle(d, dialogs::kMoltiplicaAvanzamento);
        for (int i = 0; i < platform::lbox_CountAll(list); ++i) seen[100 + i] = platform::lbox_GetItem(list, i);
        platform::ctl_SetText(d, dialogs::kMoltiplicaNumero, "3");
        // Read before any button is pressed: setting the count to 3 has by itself turned
        // "pagina_10.pag" into "pagina_3.pag".
        seen[1] = platform::ctl_GetText(d, dialogs::kMoltiplicaUltima);
        platform::ctl_Click(d, 1);
    }, 1);
    EXPECT_FALSE(open);
    EXPECT_EQ(seen, (std::map<int, std::string>{{dialogs::kMoltiplicaNumero, "10"},
                                                {dialogs::kMoltiplicaPrima, "C:\\Corsi\\pagina_1.pag"},
                                                {dialogs::kMoltiplicaUltima, "C:\\Corsi\\pagina_10.pag"},
                                                {dialogs::kMoltiplicaLarghezza, "640"},
                                                {dialogs::kMoltiplicaAltezza, "480"},
                                                {100, "nessuno"},
                                                {101, "con il mouse"},
                                                {102, "con toolbar automatico"},
                                                {1, "C:\\Corsi\\pagina_3.pag"}}));
    EXPECT_EQ(notes_since(*modals, from), std::vector<std::string>{dialogs::kNoteFinito});
    // The copies equal the source down to the animation line, so the run copies the page's text
    // and not just its background.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(text_of(copy(i)), kIntro) << i;
    // The overwritten page is kept under the same name with the extension BAK.
    EXPECT_EQ(text_of("pagina_2.BAK"), "vecchia\n");
    // The first number past the count must not exist, which catches a loop that runs one too far.
    EXPECT_FALSE(platform::file_exists("C:\\Corsi\\" + copy(4)));
    EXPECT_EQ(text_of("pagina.pag"), kIntro);
}

// A page whose background gives no size (two colours and a picture) gets a note that says why
// the command opens no dialog.
TEST_F(PageDialogsTest, APageWhoseBackgroundGivesNoSizeIsToldWhyItCannotBeMultiplied) {
    open_text("sfondo([colore(16777214,0,0,640,480),colore(14737632,0,430,640,480)],[immagine(\"carta.bmp\",\"\",\"\","
              "0,0,640,430)])\n");
    // One answer for a note is all that is queued, with no handler for a dialog.
    modals->push(platform::answer_button(0));
    command(10651);
    platform::flush_events();
    EXPECT_EQ(notes_since(*modals), std::vector<std::string>{dialogs::kNoteMisuraPagina});
    // Nothing is left in the queue, so the note did take the answer that was waiting for it.
    EXPECT_EQ(modals->pending(), 0u);
    EXPECT_FALSE(platform::file_exists("C:\\Corsi\\" + copy(1)));
}

// A count that is negative, not a number or empty is refused. Zero is a valid count: the run ends
// with the usual closing note after writing no copy.
TEST_F(PageDialogsTest, BadCountsGetTheNoteAndWriteNothingAndZeroWritesNothing) {
    open_text(kIntro);
    std::size_t from = 0;
    // The spaces around the zero show that the count is trimmed before it is read as a number.
    const struct {
        const char* count;
        const char* note;
    } cases[] = {{"-1", dialogs::kNoteDatiNonCompleti}, {"abc", dialogs::kNoteDatiNonCompleti},
                 {"", dialogs::kNoteDatiNonCompleti},   {" 0 ", dialogs::kNoteFinito}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        from = modals->log().size();
        // The dialog closes even on a refused count, unlike the attributes dialog, which stays
        // open on a bad size.
        EXPECT_FALSE(run(10651, [&](Window d) {
            platform::ctl_SetText(d, dialogs::kMoltiplicaNumero, c.count);
            platform::ctl_Click(d, 1);
        }, 1));
        EXPECT_EQ(notes_since(*modals, from), std::vector<std::string>{c.note});
        EXPECT_FALSE(platform::file_exists("C:\\Corsi\\" + copy(1)));
        EXPECT_EQ(text_of("pagina.pag"), kIntro);
    }
}

// Five copies with the automatic bar: in the reader each copy's forward arrow opens the next.
TEST_F(PageDialogsTest, FiveCopiesWithTheAutomaticBarWalkForwardInTheReader) {
    const std::size_t from = 0;
    open_text("sfondo([colore(16777214,0,0,640,480)],[])\n");
    EXPECT_FALSE(run(10651, [&](Window d) {
        platform::ctl_SetText(d, dialogs::kMoltiplicaNumero, "5");
        // Row 2 of the advance list is "con toolbar automatico", the choice that writes a bar into
        // each copy.
        platform::lbox_SetSel(platform::win_GetCtlHandle(d, dialogs::kMoltiplicaAvanzamento), 2);
        platform::ctl_Click(d, 1);
    }, 1));
    EXPECT_EQ(notes_since(*modals, from), std::vector<std::string>{dialogs::kNoteFinito});
    // The reader's parts come in after the copies are on disk, and the mode changes after them, so
    // the dialog still runs in the editing mode.
    media::install();
    reader::install();
    set_mode("zureduv");
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(text_of(copy(i)).find("automatic_tollbar("), std::string::npos);
        // The last window is closed first, so each pass starts from a newly opened copy and not
        // from the page the previous arrow led to.
        platform::win_Destroy(page);
        open_page("C:\\Corsi\\" + copy(i), "");
        // The page is painted before it is clicked, as it would be on screen.
        platform::win_SendEvent(page, platform::ev_update(platform::win_GetClientRect(page)));
        // The point (18, 469) lies at the lower left of the 480 high page, 11 above its bottom
        // edge, where the bar has its forward arrow.
        platform::win_SendEvent(page, platform::ev_mouse(platform::e_mousedown, {18, 469}, 0));
        platform::win_SendEvent(page, platform::ev_mouse(platform::e_mouseup, {18, 469}, 0));
        platform::flush_events();
        const auto main = pagedb::database_finestre_prime().first(pagedb::Pattern::any("finestra_prima_a"));
        ASSERT_TRUE(main);
        // The window's text is the path of the page it shows, so it tells where the arrow led:
        // from copy 4 to "pagina_5.pag", while a click on copy 5 stays there.
        const std::string shown = platform::win_GetText(shell::window_of(main->args()[0]));
        if (i < 5) EXPECT_EQ(shown, "C:\\Corsi\\" + copy(i + 1));
        else EXPECT_EQ(shown, "C:\\Corsi\\" + copy(5)) << "the last page has no forward arrow";
    }
}

// "con il mouse": the page itself gets a key-stepped stream over the copies, saved with it.
TEST_F(PageDialogsTest, MouseAdvanceGivesThePageAStreamOverTheCopies) {
    open_text(kIntro);
    EXPECT_FALSE(run(10651, [&](Window d) {
        platform::ctl_SetText(d, dialogs::kMoltiplicaNumero, "2");
        // Row 1 is "con il mouse", which leaves the copies as they are and changes the page they
        // were made from.
        platform::lbox_SetSel(platform::win_GetCtlHandle(d, dialogs::kMoltiplicaAvanzamento), 1);
        platform::ctl_Click(d, 1);
    }, 1));
    EXPECT_EQ(text_of(copy(1)), kIntro);
    // The file holds each backslash of a path doubled, and the C++ literal doubles them again,
    // hence four in a row. The list names the copies in rising order.
    EXPECT_NE(text_of("pagina.pag").find(
                  "stream_pagine_key(\"\",[\"C:\\\\Corsi\\\\pagina_1.pag\",\"C:\\\\Corsi\\\\pagina_2.pag\"])\n"),
              std::string::npos)
        << text_of("pagina.pag");
}

// The colour box and the picture have different sizes here, so the test shows that each is scaled
// by the page's change and not simply set to the new size.
TEST_F(PageDialogsTest, AttributesFitThePictureBackgroundOnceAndMoveTheWindow) {
    open_text("sfondo([colore(255,0,0,320,240)],[immagine(\"C:\\\\Corsi\\\\f.bmp\",\"stira\",\"\",0,0,640,480)])\n");
    std::vector<std::string> shown;
    const bool open = run(10622, [&](Window d) {
        shown = {platform::ctl_GetText(d, dialogs::kAttributiLarghezza), platform::ctl_GetText(d, dialogs::kAttributiAltezza)};
        platform::ctl_SetText(d, dialogs::kAttributiLarghezza, "800");
        // The leading space checks that a size is trimmed before it is read.
        platform::ctl_SetText(d, dialogs::kAttributiAltezza, " 600");
        platform::ctl_Click(d, 1);
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(shown, (std::vector<std::string>{"640", "480"}));
    // Both directions grow by 1.25, 800 over 640 and 600 over 480. The picture goes from 640 by
    // 480 to 800 by 600, and the colour box from 320 by 240 to 400 by 300.
    EXPECT_EQ(text_of("pagina.pag"),
              "sfondo([colore(255,0,0,400,300)],[immagine(\"C:\\\\Corsi\\\\f.bmp\",\"stira\",\"\",0,0,800,600)])\n");
    const platform::Rct r = platform::win_GetClientRect(page);
    EXPECT_EQ(r.right, 800);
    EXPECT_EQ(r.bottom, 600);
    // Changing width and height together leaves a single snapshot.
    EXPECT_EQ(snapshots().size(), 1u);
}

// A refused size and a failed save end alike: a note, the dialog still open, and both the file and
// the window as they were.
TEST_F(PageDialogsTest, AttributesRefuseBadSizesAndAFailedSaveLeavesTheWindow) {
    const std::string text = "sfondo([colore(16777214,0,0,640,480)],[])\n";
    open_text(text);
    std::size_t from = 0;
    // The width 801 is the first one too large, since the test above applies 800. The others are
    // zero, negative, not a number and empty.
    for (const char* size : {"801", "0", "-5", "abc", ""}) {
        SCOPED_TRACE(size);
        from = modals->log().size();
        EXPECT_TRUE(run(10622, [&](Window d) {
            platform::ctl_SetText(d, dialogs::kAttributiLarghezza, size);
            platform::ctl_Click(d, 1);
        }, 1));
        EXPECT_EQ(notes_since(*modals, from), std::vector<std::string>{dialogs::kNoteValoreEccedente});
        EXPECT_EQ(text_of("pagina.pag"), text);
        EXPECT_EQ(platform::win_GetClientRect(page).right, 640);
    }
    from = modals->log().size();
    // With 0 the very next write fails. The width 700 is valid, so the save is the one step left
    // that can go wrong.
    platform::fail_next_write_after(0);
    EXPECT_TRUE(run(10622, [&](Window d) {
        platform::ctl_SetText(d, dialogs::kAttributiLarghezza, "700");
        platform::ctl_Click(d, 1);
    }, 1));
    EXPECT_EQ(notes_since(*modals, from).size(), 1u);
    EXPECT_NE(notes_since(*modals, from)[0], dialogs::kNoteValoreEccedente) << "a failed save is told as such";
    EXPECT_EQ(text_of("pagina.pag"), text);
    // The window keeps its old width, so it must not be resized before the page has been saved.
    EXPECT_EQ(platform::win_GetClientRect(page).right, 640);
}

TEST_F(PageDialogsTest, AttributesAppliedUnchangedKeepThePageFile) {
    const std::string text = "sfondo([colore(16777214,0,0,640,480)],[])\nanimazione_sfondo(3,6,2)\n";
    open_text(text);
    EXPECT_FALSE(run(10622, [&](Window d) { platform::ctl_Click(d, 1); }));
    // The raw bytes show the line ends on disk, "\r\n", where `text_of` gives a plain "\n". A
    // rewrite with other line ends would be seen here.
    EXPECT_EQ(raw("pagina.pag").toStdString(), "sfondo([colore(16777214,0,0,640,480)],[])\r\nanimazione_sfondo(3,6,2)\r\n");
}
