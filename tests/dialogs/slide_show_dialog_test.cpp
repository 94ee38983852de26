// The folder slide-show dialog, opened modal over a property dialog's action list and driven
// through the scripted seam: the "<auto>" line it puts at the top of the list, the folder test,
// and the choices and values it refuses without touching the list.
#include <gtest/gtest.h>

#include <functional>

#include "dialogs/slide_show_dialog.h"
#include "media/slide_show_setup.h"
#include "platform/gui/dialog.h"
#include "tests/shell/page_commands_fixture.h"

namespace {

using page_commands_test::PageCommands;
using pagedb::Pattern;
using platform::ModalAnswer;
using platform::ModalRequest;
using platform::Window;

constexpr int kDir = 10001, kFolder = 10002, kSoundButton = 10005, kSound = 10006, kShowEffect = 10012, kArrows = 10020;
constexpr int kLoop = 10024, kShowTitle = 10022, kShowApply = 1;
// The part of the line after the sound's value. Each value follows its field number directly, so
// "$44" is field 4 with the value 4 and "$710" is field 7 with 10. An unset sound leaves "$2"
// followed at once by this comma.
const std::string kShowDefaults = ",$3a libro,$44,$52,$6no,$710,$8timer,$9Titolo o commento in alto,$10Subtitolo o commento in basso";

class SlideShowTest : public PageCommands {
protected:
    void SetUp() override {
        PageCommands::SetUp();
        // Two pictures, one with its extension in capitals, and two names that must be passed
        // over, one of them with ".bmp" in the middle.
        for (const char* name : {"b.JPG", "a.bmp", "leggimi.txt", "a.bmp.txt"}) make_file(QString("c/Corsi/foto/") + name);
        // A folder whose name ends like a picture, which must not be counted as a file.
        make_folder("c/Corsi/foto/album.jpg");
        make_file("c/Corsi/vuota/leggimi.txt");
        make_file("c/Corsi/suono.wav");
        platform::DialogDesc d;
        d.rect = {0, 0, 300, 200};
        platform::ControlDesc list;
        list.id = 10591;  // the hot-spot dialog's action list
        list.kind = platform::ctl_Combo;
        list.rect = {10, 10, 290, 40};
        d.controls = {list};
        parent = platform::win_CreateDynDialog(platform::w_ModelessDialog, d, {}, {});
        actions = platform::win_GetCtlHandle(parent, 10591);
        // This earlier item shows where a new line lands, and that a refused or cancelled dialog
        // leaves the list alone.
        platform::lbox_Add(actions, -1, "<storia>");
    }
    void TearDown() override {
        // The parent goes before the base fixture is taken down, and only if it still exists.
        if (platform::win_Exists(parent)) platform::win_Destroy(parent);
        PageCommands::TearDown();
    }

    // Runs the dialog with `drive` acting on it; further modals take the answers pushed after.
    void run(const std::function<void(Window)>& drive, const std::vector<ModalAnswer>& then = {}) {
        // The first answer in the queue is the script for the dialog itself, so entry 0 of the log
        // is the dialog and the choices made from it start at entry 1.
        modals->push([drive](const ModalRequest& r) {
            EXPECT_EQ(r.title, "Visualizza le immagini di una cartella");
            drive(r.dialog);
            // When drive leaves the dialog open, as after a refused value, the run still ends with
            // this answer.
            return platform::answer_cancel();
        });
        script(then);
        dialogs::dlg_visualizza_le_immagini_di_una_cartella_Create(parent);
        // An answer left over means that a question the test expected was not asked.
        EXPECT_EQ(modals->pending(), 0u);
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (int i = 0; i < platform::lbox_CountAll(actions); ++i) out.push_back(platform::lbox_GetItem(actions, i));
        return out;
    }
    // Reads the numbered picture names that the folder choice leaves in the state, written as "1
    // a.bmp".
    static std::vector<std::string> pictures() {
        std::vector<std::string> out;
        for (const auto& f : pagedb::database_stato().all(Pattern::any("nomi_file_immagini")))
            out.push_back(std::to_string(f.args()[0].as_integer()) + " " + f.args()[1].as_string());
        return out;
    }
    // The Apply button is hidden, not greyed, until a folder with pictures has been chosen.
    static bool apply_shown(Window dialog) { return platform::win_IsVisible(platform::win_GetCtlHandle(dialog, kShowApply)); }
    // An item that is not in the list leaves the selection as it was, which then shows in the
    // finished line.
    static void choose(Window dialog, int id, const std::string& item) {
        const Window list = platform::win_GetCtlHandle(dialog, id);
        for (int i = 0; i < platform::lbox_CountAll(list); ++i)
            if (platform::lbox_GetItem(list, i) == item) platform::lbox_SetSel(list, i);
    }

    Window parent, actions;
};

TEST_F(SlideShowTest, AFolderOfPicturesGivesTheLineAtTheTopOfTheList) {
    run(
        [&](Window dialog) {
            EXPECT_FALSE(apply_shown(dialog));
            EXPECT_EQ(platform::lbox_GetItem(platform::win_GetCtlHandle(dialog, kShowEffect), 0), "a libro");
            platform::ctl_Click(dialog, kDir);
            EXPECT_EQ(platform::ctl_GetText(dialog, kFolder), "C:\\Corsi\\foto");
            EXPECT_TRUE(apply_shown(dialog));
            // The names come out sorted, numbered from 1 and in small letters: b.JPG is listed as
            // b.jpg. The text file, a.bmp.txt and the folder album.jpg are missing from the list.
            EXPECT_EQ(pictures(), (std::vector<std::string>{"1 a.bmp", "2 b.jpg"}));
            EXPECT_EQ(state_string("abilitamus"), "si");
            platform::ctl_Click(dialog, kShowApply);
            EXPECT_FALSE(platform::win_Exists(dialog));
        },
        {platform::answer_text("C:\\Corsi\\foto")});
    EXPECT_EQ(lines(), (std::vector<std::string>{"<auto>$1C:\\Corsi\\foto,$2" + kShowDefaults, "<storia>"}));
    // The new line is also selected, not just placed on top.
    EXPECT_EQ(platform::lbox_GetSelIndex(actions), 0);
    EXPECT_EQ(platform::current_folder(), "C:\\Corsi\\foto");
    EXPECT_EQ(modals->log()[1].initial, "C:\\Corsi") << "the folder choice starts at the current folder";
}

TEST_F(SlideShowTest, TheChoicesGoIntoTheirFields) {
    run(
        [&](Window dialog) {
            platform::ctl_Click(dialog, kDir);
            // The line takes the text as it stands in the field, so the typed folder wins over the
            // chosen one, although the test never made it.
            platform::ctl_SetText(dialog, kFolder, "D:\\altre");  // edited by hand after the choice
            platform::ctl_Click(dialog, kSoundButton);
            platform::ctl_Click(dialog, kArrows);
            choose(dialog, kShowEffect, "zoom circolare");
            choose(dialog, kLoop, "si");
            platform::ctl_SetText(dialog, kShowTitle, "Il mare");
            platform::ctl_Click(dialog, kShowApply);
        },
        {platform::answer_text("C:\\Corsi\\foto"), platform::answer_text("C:\\Corsi\\suono.wav")});
    EXPECT_EQ(lines().front(), "<auto>$1D:\\altre,$2C:\\Corsi\\suono.wav,$3zoom circolare,$44,$52,$6si,$710,"
                               "$8tasti_freccia,$9Il mare,$10Subtitolo o commento in basso");
    // Entry 0 is the dialog, entry 1 the folder choice, entry 2 the sound choice.
    EXPECT_EQ(modals->log()[2].title, "Carica il suono");
    // The next opening advances by the timer again, whatever the last one chose.
    run([&](Window dialog) {
        platform::ctl_SetText(dialog, kFolder, "C:\\Corsi\\foto");
        platform::ctl_Click(dialog, kShowApply);
    });
    // Effect, loop, title and sound are back at their defaults too, so nothing is carried over
    // from the last opening.
    EXPECT_EQ(lines().front(), "<auto>$1C:\\Corsi\\foto,$2" + kShowDefaults);
    EXPECT_EQ(lines().size(), 3u) << "older lines stay below";
}

TEST_F(SlideShowTest, ACancelledChoiceChangesNothing) {
    run(
        [&](Window dialog) {
            platform::ctl_Click(dialog, kDir);
            // The first click takes the folder from the script and this one is cancelled, so the
            // folder, the Apply button and the two picture names must stay.
            platform::ctl_Click(dialog, kDir);
            EXPECT_EQ(platform::ctl_GetText(dialog, kFolder), "C:\\Corsi\\foto");
            EXPECT_TRUE(apply_shown(dialog));
            EXPECT_EQ(pictures().size(), 2u);
            platform::ctl_Click(dialog, kSoundButton);
            // The first sound choice is cancelled and the second names a file that was not made;
            // both leave the sound field empty.
            platform::ctl_Click(dialog, kSoundButton);
            EXPECT_EQ(platform::ctl_GetText(dialog, kSound), "");
            platform::ctl_Click(dialog, 2);
        },
        {platform::answer_text("C:\\Corsi\\foto"), platform::answer_cancel(), platform::answer_cancel(),
         platform::answer_text("C:\\Corsi\\manca.wav")});
    EXPECT_EQ(lines(), std::vector<std::string>{"<storia>"});
}

TEST_F(SlideShowTest, AFolderWithoutPicturesGetsANote) {
    run(
        [&](Window dialog) {
            platform::ctl_Click(dialog, kDir);
            // The first click fills the dialog from a good folder, and the empty one must then
            // undo all of it: the text, the Apply button and the picture facts. The note comes up
            // inside this click and takes the third answer.
            platform::ctl_Click(dialog, kDir);
            EXPECT_EQ(platform::ctl_GetText(dialog, kFolder), "");
            EXPECT_FALSE(apply_shown(dialog));
            EXPECT_TRUE(pictures().empty());
            EXPECT_EQ(state_string("abilitamus"), "no");
        },
        {platform::answer_text("C:\\Corsi\\foto"), platform::answer_text("C:\\Corsi\\vuota"), platform::answer_button(0)});
    // \xE8 is the single byte for an accented e in the Windows Latin code page. The blank after it
    // ends the escape, which would otherwise take in further hex digits.
    EXPECT_EQ(modals->log().back().text,
              "Scegli un'altra cartella perch\xE8 in questa non trovo file grafici da proiettare.");
    EXPECT_EQ(lines(), std::vector<std::string>{"<storia>"});
}

TEST_F(SlideShowTest, ACommaOrADollarInAValueIsRefusedAndTheDialogStays) {
    // Comma and dollar mark off the fields of the "<auto>" line, so a value holding one would be
    // read as the start of another field. The cases put them into the title, the sound and the
    // folder.
    const struct {
        int field;
        const char* value;
    } cases[] = {{kShowTitle, "Mare, monti"}, {kSound, "C:\\$2.wav"}, {kFolder, "C:\\a,b"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        run(
            [&](Window dialog) {
                // A good folder goes in first, so that the value under test is the only reason to
                // refuse; the last case then overwrites it.
                platform::ctl_SetText(dialog, kFolder, "C:\\Corsi\\foto");
                platform::ctl_SetText(dialog, c.field, c.value);
                platform::ctl_Click(dialog, kShowApply);
                EXPECT_TRUE(platform::win_Exists(dialog));
                // Drive runs while the dialog is still open, so the last entry of the log is the
                // note raised by the click.
                EXPECT_EQ(modals->log().back().kind, platform::ModalKind::note);
            },
            {platform::answer_button(0)});
        EXPECT_EQ(lines(), std::vector<std::string>{"<storia>"});
    }
}

// The case of the letters does not matter, but there must be a name before the dot and nothing
// after the extension: ".png", "bmp" and "a.bmp.old" do not count. "a.gif" is refused because of
// its kind.
TEST(PictureNames, OnlyAPictureExtensionAtTheEndCounts) {
    const struct {
        const char* name;
        bool picture;
    } cases[] = {{"mare.bmp", true},   {"MARE.JPEG", true}, {"a.tiff", true},  {"a.pic", true},
                 {"a.bmp.old", false}, {"a.gif", false},    {".png", false},   {"bmp", false}};
    for (const auto& c : cases) EXPECT_EQ(media::se_immagine(c.name), c.picture) << c.name;
}

}  // namespace
