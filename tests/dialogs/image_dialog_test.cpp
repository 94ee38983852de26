// The image dialog over a page window: a new picture through "File..", a stored picture opened
// and applied unchanged, field edits landing in their argument, the mode check, the effect list,
// and the preview box's size report.
#include <gtest/gtest.h>

#include "dialogs/bitmap_preview.h"
#include "dialogs/dialog_closing.h"
#include "dialogs/image_dialog.h"
#include "editing/selection_state.h"
#include "pagedb/term_text.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "tests/dialogs/dialogs_fixture.h"

namespace {

using dialogs_test::DialogsFixture;
using dialogs_test::kBackground;
using dialogs_test::on_dialog;
using platform::ModalAnswer;
using platform::Window;

// The mode list, then the three numbers of the effect string in their order: "12005 2 0" fills
// them with 12005, 2 and 0.
constexpr int kModeList = 10390, kEffect = 10557, kDelay = 10565, kGrain = 10566;

// This dialog is modal, so its opener returns only after it has closed. Each test therefore queues
// a step that acts inside the dialog, calls the opener, and then reads the result from the page
// file through stored().
class ImageDialog : public DialogsFixture {
protected:
    void SetUp() override {
        DialogsFixture::SetUp();
        // Several expected results rest on this size of 8 by 8 pixels.
        picture_file("foto.bmp", Qt::red);  // 8 x 8
        open_text(kBackground);
        set_mode("voduru");
    }
    static void rectangle(const pagedb::Rct& r) {
        editing::set_rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru", editing::to_rct(r));
    }
    static void condition(const std::string& m) {
        shell::set_single(pagedb::database_stato(), shell::str_fact("avi_condizione", m));
    }
    // Opens a stored picture for editing as the page editor does.
    bool open_stored(const pagedb::Immagine& i, platform::ScriptedModals::Step step) {
        // The opener's arguments carry only the file, mode and effect. The rectangle, the
        // condition and the selected object must already stand as facts when it is called.
        rectangle(i.rect);
        condition("aggiorna");
        pagedb::database_stato().remove_all("struttura_unica_sel");
        editing::seleziona(editing::Oggetto{page, "immagini semplici", i.file, i.mode, i.effect, editing::to_rct(i.rect), {}});
        // Must be queued before the opener is called, because the step runs during that call.
        modals->push(std::move(step));
        return dialogs::dlg_immagini1_Create(page, i.file, i.mode, i.effect);
    }
    std::vector<pagedb::Immagine> stored() const {
        // Loads the file into a separate database with the page's fact kinds, so the check sees
        // what was written and leaves the page in memory alone. A page without the list gives an
        // empty vector.
        pagedb::Database db(std::make_unique<pagedb::Type>(pagedb::database_pagina().kinds()));
        pagedb::load_text(db, text_of("pagina.pag"));
        auto fact = db.first(pagedb::Pattern::any("immagini_assolute"));
        return fact ? pagedb::from_list_fact<pagedb::Immagine>(*fact).value() : std::vector<pagedb::Immagine>{};
    }
    static void press(Window d, int id) { platform::win_SendEvent(d, platform::ev_control(id, platform::cn_Clicked)); }
    static void pick_mode(Window d, const std::string& mode) {
        const auto& modes = dialogs::modi_di_visualizzazione();
        // The list box selects by index, so the name is turned into its position. A misspelt name
        // would give an index one past the last mode.
        platform::lbox_SetSel(platform::win_GetCtlHandle(d, kModeList),
                              int(std::find(modes.begin(), modes.end(), mode) - modes.begin()));
    }
};

TEST_F(ImageDialog, NewPictureThroughFileOpensEmptyAndStoresItsOwnSizeForSemplice) {
    rectangle({10, 20, 300, 200});
    condition("nuovo");
    std::vector<std::string> opened;
    modals->push(on_dialog([&](Window d) {
        // Read before anything is pressed: no file name, the effect split into 1000, 1 and 1, left
        // 10 and bottom 200 from the rectangle, and a preview width of 0 because no picture is
        // loaded.
        for (int id : {dialogs::kPictureField, kEffect, kDelay, kGrain, 10368, 10117, dialogs::kPreviewWidth})
            opened.push_back(platform::ctl_GetText(d, id));
        opened.push_back(platform::ctl_GetText(d, kModeList));
        press(d, 10005);  // File..
        platform::flush_events();  // the preview paints and reports the size
        EXPECT_EQ(platform::ctl_GetText(d, dialogs::kPreviewWidth), "8");
        pick_mode(d, "semplice");
        press(d, 1);
    }));
    // Comes after the dialog's step in the queue, since the file choice opens while that step is
    // running.
    modals->push(dialogs_test::chosen(0, "C:\\Corsi\\foto.bmp"));
    ASSERT_TRUE(dialogs::dlg_immagini1_Create(page, "", "stira", "1000 1 1"));
    EXPECT_EQ(opened, (std::vector<std::string>{"", "1000", "1", "1", "10", "200", "0", "stira"}));
    // "semplice" keeps the corner 10, 20 and takes the picture's own size: 10 + 8 = 18 and 20 + 8
    // = 28, in place of the drawn 300 and 200.
    EXPECT_EQ(stored(), (std::vector<pagedb::Immagine>{{"C:\\Corsi\\foto.bmp", "semplice", "1000 1 1", {10, 20, 18, 28}}}));
    EXPECT_EQ(snapshots().size(), 1u);
    EXPECT_EQ(pagedb::database_pagina().first(pagedb::Pattern::any("tipo_operazione"))->args()[0].as_string(), "immagini");
    // The chosen file's folder is remembered with its closing backslash.
    EXPECT_EQ(state_string("path_della_immagine"), "C:\\Corsi\\");
}

TEST_F(ImageDialog, StoredPicturesComeBackUnchangedAndEachEditLandsInItsArgument) {
    // The three effect numbers differ within each of the last two cases, so a mix-up between their
    // fields would show.
    const std::vector<pagedb::Immagine> cases{
        {"C:\\Corsi\\foto.bmp", "stira", "1000 1 1", {10, 20, 300, 200}},
        {"C:\\Corsi\\foto.bmp", "riempi rettangolo", "12005 2 0", {0, 0, 640, 480}},
        {"C:\\Corsi\\foto.bmp", "D-S", "3 15 4", {5, 6, 7, 8}},
    };
    for (const pagedb::Immagine& c : cases) {
        SCOPED_TRACE(c.mode);
        fresh_case();
        const std::string text = kBackground + "immagini_assolute([" + pagedb::term_to_string(pagedb::to_term(c)) + "])\n";
        open_text(text);
        set_mode("voduru");
        ASSERT_TRUE(open_stored(c, on_dialog([&](Window d) { press(d, 1); })));
        // The later Apply is compared with the bytes of this one, so a difference in form between
        // the hand-built text and the writer's output does not count.
        const std::string first = text_of("pagina.pag");
        EXPECT_EQ(stored(), std::vector<pagedb::Immagine>{c});
        platform::flush_events();
        ASSERT_TRUE(open_stored(c, on_dialog([&](Window d) { press(d, 1); })));
        EXPECT_EQ(text_of("pagina.pag"), first);  // byte for byte

        // The expected result is the stored picture with only the touched parts changed; top,
        // right, bottom and the file name must stay as they were.
        pagedb::Immagine edited = c;
        edited.effect = "7 8 9";
        edited.rect.left = 1;
        edited.mode = "spirale";
        platform::flush_events();
        // Opened with the unedited record, because that is what the page still holds at this
        // point.
        ASSERT_TRUE(open_stored(c, on_dialog([&](Window d) {
            platform::ctl_SetText(d, kEffect, "7");
            platform::ctl_SetText(d, kDelay, "8");
            platform::ctl_SetText(d, kGrain, "9");
            platform::ctl_SetText(d, 10368, "1");
            pick_mode(d, "spirale");
            press(d, 1);
        })));
        EXPECT_EQ(stored(), std::vector<pagedb::Immagine>{edited});
    }
}

TEST_F(ImageDialog, ModeCheckEmptyNameAndBadOpeningArguments) {
    const std::string before = text_of("pagina.pag");
    rectangle({0, 0, 100, 100});
    condition("nuovo");
    modals->push(on_dialog([&](Window d) {
        press(d, 1);  // no file yet: a note, the dialog stays
        EXPECT_TRUE(platform::win_Exists(d));
        press(d, 10005);
        platform::flush_events();
        pick_mode(d, "finestra");  // the rectangle is larger than the 8 x 8 picture
        press(d, 1);
    }));
    // The answers go in the order the questions come up inside the step: the note about the
    // missing name, the file choice, then the note about the mode.
    script({platform::answer_button(0), dialogs_test::chosen(0, "C:\\Corsi\\foto.bmp"), platform::answer_button(0)});
    ASSERT_TRUE(dialogs::dlg_immagini1_Create(page, "", "stira", "1000 1 1"));
    std::vector<std::string> notes;
    for (const auto& r : modals->log())
        if (r.kind == platform::ModalKind::note) notes.push_back(r.text);
    EXPECT_EQ(notes, (std::vector<std::string>{dialogs::kNoteNomeFile, dialogs::kNoteModalita}));
    EXPECT_EQ(text_of("pagina.pag"), before);

    // Both calls are refused with false and no step is queued for them: the first effect has two
    // numbers instead of three, and "ovale" is not a known mode.
    EXPECT_FALSE(dialogs::dlg_immagini1_Create(page, "", "stira", "1000 1"));
    EXPECT_FALSE(dialogs::dlg_immagini1_Create(page, "", "ovale", "1000 1 1"));
    // The extension may be in capitals. In the next call the only dot belongs to the folder
    // "dati.vecchi", which does not count as an extension, so the note is given.
    EXPECT_EQ(dialogs::verifica_modo("panorama", 10, 10, 900, 10, "c:\\dati.vecchi\\pano.BMP", 640), std::nullopt);
    EXPECT_EQ(dialogs::verifica_modo("panorama", 10, 10, 900, 10, "c:\\dati.vecchi\\pano", 640), dialogs::kNotePanorama);
    // With the same four numbers "alto_basso" is accepted and "sinistra_destra" refused, so the
    // two modes do not limit the same direction.
    EXPECT_EQ(dialogs::verifica_modo("alto_basso", 10, 10, 5, 20, "x.bmp", 640), std::nullopt);
    EXPECT_EQ(dialogs::verifica_modo("sinistra_destra", 10, 10, 5, 20, "x.bmp", 640), dialogs::kNoteModalita);
}

// A picture of a format that cannot be shown on this computer, chosen through "File..": its
// format's note comes at once, before the preview paints or anything else is pressed; its name
// stays in the field, Apply makes the object with it, and the page marks the object's place with
// the dotted frame and bare name of a picture that cannot be shown.
TEST_F(ImageDialog, APictureOfAFormatThatCannotBeShownIsNamedAtOnceAndMadeWithItsName) {
    make_file("c/Corsi/disegno.emf", QByteArray("\1\0\0\0", 4) + QByteArray(80, '\0'));
    const pagedb::Rct place{40, 30, 240, 130};
    rectangle(place);
    condition("nuovo");
    std::vector<std::string> at_choice;
    std::string field, size;
    modals->push(on_dialog([&](Window d) {
        press(d, 10005);  // File..
        // Taken before the events are flushed, which shows that the note comes from the choice
        // itself and does not wait for the preview to paint.
        at_choice = notes();
        platform::flush_events();  // the preview paints
        field = text(d, dialogs::kPictureField);
        size = text(d, dialogs::kPreviewWidth) + " x " + text(d, dialogs::kPreviewHeight);
        press(d, 1);
    }));
    script({dialogs_test::chosen(0, "C:\\Corsi\\disegno.emf"), platform::answer_button(0)});
    ASSERT_TRUE(dialogs::dlg_immagini1_Create(page, "", "stira", "1000 1 1"));
    platform::flush_events();
    // The note names the file by its path on the host, not by the "C:\" name that the field and
    // the page keep.
    const std::string note = "Le immagini in formato EMF non si possono mostrare su questo computer: il file " +
                             host(QString("c/Corsi/disegno.emf")).toStdString() + " non viene mostrato.";
    EXPECT_EQ(at_choice, std::vector<std::string>{note});
    EXPECT_EQ(notes(), std::vector<std::string>{note}) << "one note, and no \"" << dialogs::kNoteNomeFile << "\"";
    EXPECT_EQ(field, "C:\\Corsi\\disegno.emf");
    // No size could be read, yet Apply succeeds: "stira" uses the drawn rectangle and does not
    // need the picture's size.
    EXPECT_EQ(size, "0 x 0");
    EXPECT_EQ(stored(), (std::vector<pagedb::Immagine>{{"C:\\Corsi\\disegno.emf", "stira", "1000 1 1", place}}));
    // The frame's top edge: dots of black on the white page; the name's letters inside.
    constexpr platform::Colour kPage = 16777214;
    int dots = 0, inside = 0;
    // The edge is 240 - 40 = 200 pixels long, so more than 40 and fewer than 160 of them must be
    // black: enough for a frame, too few for a solid line.
    for (int x = place.left; x < place.right; ++x) dots += pixel(x, place.top) == 0;
    // Staying two pixels inside the edges keeps the frame out of the count, so whatever differs
    // from the page colour here belongs to the name.
    for (int y = place.top + 2; y < place.bottom - 2; ++y)
        for (int x = place.left + 2; x < place.right - 2; ++x) inside += pixel(x, y) != kPage;
    EXPECT_GT(dots, (place.right - place.left) / 5);
    EXPECT_LT(dots, (place.right - place.left) * 4 / 5) << "a solid line, not a dotted frame";
    EXPECT_GT(inside, 20) << "no name inside the frame";
}

TEST_F(ImageDialog, PresetEffectsFromTheProgramsList) {
    // The text before the semicolon is the preset's name and the text after it the effect. The
    // second entry has no semicolon and so offers no effect.
    make_file("c/Corsi/lista.lst", "effetto_animato(\"Tenda;12005 2 0\")\r\neffetto_animato(\"senza punto e virgola\")\r\n");
    rectangle({0, 0, 100, 100});
    condition("nuovo");
    std::vector<std::string> effect;
    modals->push(on_dialog([&](Window d) {
        // The first press takes "Tenda" and fills the three fields. The second takes the entry
        // without an effect, which must leave those fields as they are.
        press(d, 10559);
        press(d, 10559);
        for (int id : {kEffect, kDelay, kGrain}) effect.push_back(platform::ctl_GetText(d, id));
        press(d, 2);
    }));
    modals->push(dialogs_test::chosen(0, "Tenda;12005 2 0"));
    modals->push(dialogs_test::chosen(1, "senza punto e virgola"));
    // The opener returns true although the dialog was left by button 2: the result says that it
    // opened, not that a picture was stored.
    ASSERT_TRUE(dialogs::dlg_immagini1_Create(page, "", "stira", "1000 1 1"));
    EXPECT_EQ(effect, (std::vector<std::string>{"12005", "2", "0"}));
}

}  // namespace
