// The page's sound dialog: the sound file told by its extension, a digital sound replacing the
// page's sounds, a MIDI file its music, and bad input or Cancel leaving the page file.
#include "dialogs/sound_dialog.h"

#include "tests/dialogs/object_dialog_fixture.h"

namespace {

using dialogs_test::chosen;
using dialogs_test::on_dialog;
using pagedb::Midi;
using pagedb::Suono;
using platform::Window;

// The control id of the file field, which the tests read and type into. The other ids are used
// bare: 10409 opens the file choice, 1 applies and 2 cancels.
constexpr int kSoundFile = 10410;

// Letter case is ignored, and only a dot in the last part of the path starts an extension:
// "c:\dischi.au\brano" has its dot in the folder, so the name counts as having none. "brano.rmi"
// is neither digital nor MIDI, so a "no" from `cerca_tutto` does not mean that `file_midi` is
// true.
TEST(CercaTutto, TellsADigitalSoundAndAMidiFileByTheExtension) {
    const struct {
        const char* file;
        const char* digital;
        bool midi;
    } cases[] = {
        {"c:\\brano.WAV", "si", false},
        {"c:\\a\\voce.mp3", "si", false},
        {"c:\\a\\x.au", "si", false},
        {"c:\\a\\x.aifc", "si", false},
        {"c:\\a\\x.rm", "si", false},
        {"c:\\a\\brano.mid", "no", true},
        {"c:\\a\\brano.MID", "no", true},
        {"c:\\suoni.wav\\brano.mid", "no", true},  // the folder's name does not count
        {"c:\\dischi.au\\brano", "no", false},
        {"c:\\a\\brano.rmi", "no", false},
        {"c:\\a\\film.mpeg", "no", false},
        {"c:\\a\\wav", "no", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(dialogs::cerca_tutto(c.file), c.digital);
        EXPECT_EQ(dialogs::file_midi(c.file), c.midi);
    }
}

class SoundDialog : public dialogs_test::ObjectDialog {
protected:
    // The video is a real file too, so when the dialog refuses it the cause is its kind and not
    // its absence.
    void SetUp() override {
        ObjectDialog::SetUp();
        for (const char* f : {"c/Corsi/suoni/voce.WAV", "c/Corsi/suoni/brano.mid", "c/Corsi/suoni/film.mpg"}) make_file(f);
    }
    // Two sounds with different arguments and a music line with an option, so a test can tell a
    // replaced list from an appended one and see whether the option survives.
    static constexpr const char* kPage =
        "suoni([suono(\"C:\\\\a.wav\",\"\",0,0),suono(\"C:\\\\b.wav\",\"x\",1,2)])\n"
        "midi(\"C:\\\\musica.mid\",\"opzione\")\n";
    // Opens the dialog, chooses `file` through "File sonori ..." and applies.
    void apply_file(const std::string& file) {
        // The step runs inside `dlg_suono_Create`, so its captures by reference are still alive.
        // It also checks that the file field opens empty, although the page has sounds, and that
        // Apply appears only after a file was chosen.
        modals->push(on_dialog([&](Window d) {
            EXPECT_EQ(field(d, kSoundFile), "");
            EXPECT_FALSE(shown(d, 1));
            press(d, 10409);
            EXPECT_TRUE(shown(d, 1));
            press(d, 1);
        }));
        // Queued behind the dialog's step because the request comes from the press of 10409 inside
        // that step.
        modals->push(chosen(0, file));
        ASSERT_TRUE(dialogs::dlg_suono_Create(page));
    }
};

TEST_F(SoundDialog, DigitalSoundBecomesThePagesOnlySoundAndKeepsItsMusic) {
    start(kPage);
    apply_file("C:\\Corsi\\suoni\\voce.WAV");
    // Both earlier sounds are gone, and the new one has an empty text and two zeros instead of the
    // 1 and 2 of the second old sound.
    EXPECT_EQ(stored<Suono>("suoni"), (std::vector<Suono>{{"C:\\Corsi\\suoni\\voce.WAV", "", 0, 0}}));
    EXPECT_NE(text_of("pagina.pag").find("midi(\"C:\\\\musica.mid\",\"opzione\")"), std::string::npos);
    EXPECT_EQ(snapshots().size(), 1u);
    EXPECT_EQ(kind_left(), "suono");
    // Choosing the file also moves the current folder to the file's folder.
    EXPECT_EQ(platform::current_folder(), "C:\\Corsi\\suoni");
}

TEST_F(SoundDialog, MidiFileBecomesThePagesMusicAndKeepsItsSounds) {
    start(kPage);
    // Read before the dialog runs, since applying rewrites the page file.
    const std::vector<Suono> sounds = stored<Suono>("suoni");
    apply_file("C:\\Corsi\\suoni\\brano.mid");
    EXPECT_EQ(stored<Suono>("suoni"), sounds);
    const std::string text = text_of("pagina.pag");
    // The option goes with the old file: "opzione" gives way to an empty string. The next search
    // shows that the old music line was replaced, not kept beside the new one.
    EXPECT_NE(text.find("midi(\"C:\\\\Corsi\\\\suoni\\\\brano.mid\",\"\")"), std::string::npos) << text;
    EXPECT_EQ(text.find("musica.mid"), std::string::npos);
}

TEST_F(SoundDialog, BadInputGetsTheNoteAndCancelLeavesThePageAlone) {
    const struct {
        const char* what;
        const char* typed;  // into the file field after a file was chosen
    } cases[] = {{"a video", "C:\\Corsi\\suoni\\film.mpg"}, {"no file", ""}, {"a missing file", "C:\\Corsi\\manca.wav"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start(kPage);
        const std::string before = text_of("pagina.pag");
        // A good file is chosen first, which brings up Apply, and only then is the field
        // overwritten. The refusal therefore depends on the text in the field at Apply, not on the
        // file chosen before.
        modals->push(on_dialog([&](Window d) {
            press(d, 10409);
            platform::ctl_SetText(d, kSoundFile, c.typed);
            press(d, 1);
        }));
        // The answers stand in the order of the requests: the file choice first, then the button
        // that closes the note.
        script({chosen(0, "C:\\Corsi\\suoni\\voce.WAV"), platform::answer_button(0)});
        // The call returns true even when the input is refused; the refusal shows only in the note
        // and in the unchanged page.
        ASSERT_TRUE(dialogs::dlg_suono_Create(page));
        // As the note reads, a blank after each full stop.
        EXPECT_EQ(notes(), std::vector<std::string>{"Dati non completi o non adeguati. Per ragioni di protezione si esce "
                                                    "dal dialogo. Ritenta"});
        EXPECT_EQ(text_of("pagina.pag"), before);
    }

    start(kPage);
    const std::string before = text_of("pagina.pag");
    // Pending updates are delivered before the count is taken, and again after the dialog, so a
    // difference could only come from the cancelled dialog.
    platform::flush_events();
    const std::size_t updates = page_saving_test::updates_seen().size();
    const std::string kind = kind_left();
    modals->push(on_dialog([&](Window d) {
        press(d, 10409);  // cancelled: Apply stays hidden
        EXPECT_FALSE(shown(d, 1));
        press(d, 2);
        EXPECT_FALSE(platform::win_Exists(d));
    }));
    modals->push(platform::answer_cancel());
    ASSERT_TRUE(dialogs::dlg_suono_Create(page));
    platform::flush_events();
    EXPECT_EQ(text_of("pagina.pag"), before);
    EXPECT_EQ(page_saving_test::updates_seen().size(), updates);  // no rebuild
    EXPECT_EQ(kind_left(), kind);
}

}  // namespace
