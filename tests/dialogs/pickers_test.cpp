// The pickers over the property dialogs and the background picker: the effects picker and its
// list file, the clip-art picker by category, the pop-up text dialog, the "Risorse" picker with its
// preview, and the window forms of a link in both directions.
#include <gtest/gtest.h>

#include <QFile>

#include "dialogs/bitmap_preview.h"
#include "dialogs/clipart_picker.h"
#include "dialogs/dialog_closing.h"
#include "dialogs/effects_picker.h"
#include "dialogs/link_actions.h"
#include "dialogs/pickers.h"
#include "dialogs/popup_text_dialog.h"
#include "editing/selection_state.h"
#include "platform/gui/window.h"
#include "render/button_actions_texts.h"
#include "tests/dialogs/dialogs_fixture.h"
#include "tests/platform/control_input.h"

using namespace dialogs_test;

namespace {


// The text "prima" marks a field as untouched: a test that still reads it after a picker closed
// knows that nothing was written there. The shared rectangle is enough, as these fields are
// reached by id and not by position.
platform::ControlDesc field(int id, int kind = platform::ctl_Edit) {
    platform::ControlDesc c;
    c.id = id;
    c.kind = kind;
    c.rect = {0, 0, 60, 20};
    c.text = "prima";
    return c;
}

// Chooses a row by its text, then tells the dialog as a user's choice would. With equal rows the
// last one ends up chosen, because the loop does not stop at a match; with no match the old choice
// stays and the message is still sent.
void select(Window d, int list, const std::string& item) {
    const Window l = platform::win_GetCtlHandle(d, list);
    for (int i = 0; i < platform::lbox_CountAll(l); ++i)
        if (platform::lbox_GetItem(l, i) == item) platform::lbox_SetSel(l, i);
    // The dialog refills its dependent list or writes its field in answer to this message, so the
    // row is set first and the message sent after it.
    platform::win_SendEvent(d, platform::ev_control(list, platform::cn_SelChanged));
}

}  // namespace

// The two functions are checked against one table: a window form's name gives the prefix of the
// link, and the prefix's character gives the position of the form in the list, from 0 to 6.
TEST(LinkWindowForms, NamesAndPrefixesBothWays) {
    const struct {
        const char* name;
        const char* prefix;
        int position;
    } table[] = {{"normale/stop suono", "#", 0}, {"normale/cont.suono", "-", 1}, {"PopUp/con riquadro", "*", 2},
                 {"PopUp/no riquadro", "+", 3},  {"Valutazione", "|", 4},        {"Una-altra", "\xB0", 5},
                 {"vai alla principale", "!", 6}};
    for (const auto& t : table) {
        EXPECT_EQ(dialogs::associa_finestra(t.name), t.prefix) << t.name;
        EXPECT_EQ(dialogs::car_numfinestra(t.prefix[0]), t.position) << t.name;
    }
    // Names must match exactly. A lower-case first letter or one space at the end already gives no
    // prefix.
    for (const char* other : {"popup/con riquadro", "", "PopUp/con riquadro "}) EXPECT_FALSE(dialogs::associa_finestra(other));
    // Characters outside the table give no position, among them one above the ASCII range, which
    // is negative where `char` is signed.
    for (char other : {'_', '&', '@', '\xE7', ' '}) EXPECT_FALSE(dialogs::car_numfinestra(other));
}

// A picker is opened over a small dialog that holds just the fields it writes to. The queued
// handler works the picker while its create call runs, and afterwards the test reads the opener's
// fields to see what was taken.
class Pickers : public DialogsFixture {
protected:
    void SetUp() override {
        DialogsFixture::SetUp();
        open_text(kBackground);
        set_mode("voduru");
    }
    // A stand-in of the dialog that opens a picker, with the fields the picker writes into.
    Window opener(std::initializer_list<platform::ControlDesc> controls) {
        platform::DialogDesc desc{"apre", {0, 0, 300, 200}, controls};
        // The opener is modeless, so its window comes back at once and the queue of answers stays
        // whole for the picker.
        return platform::win_CreateDynDialog(platform::w_ModelessDialog, desc, page, {});
    }
    // The effects picker reads its entries from this file, so each test can give it a list made
    // for its own cases.
    void effects_list(const std::string& lines) { make_file("c/Corsi/listacompleta.lst", QByteArray::fromStdString(lines)); }
};

// The same picker serves two dialogs and decides by the state fact "arrivo_da" which fields it
// fills. The test takes an effect for each in turn, then checks the two ways of leaving with
// nothing chosen.
TEST_F(Pickers, EffectsByGroupWrittenIntoTheButtonOrTheImageDialog) {
    // Each entry has a group, a name and a code. "Doppia" stands twice with the codes 12 and 99,
    // and "Lineari" with a capital is a group of its own that the picker does not show.
    effects_list("effetto_animato_c(\"lineari\",\"Tendina\",7)\n"
                 "effetto_animato_c(\"lineari\",\"Doppia\",12)\n"
                 "effetto_animato_c(\"lineari\",\"Doppia\",99)\n"
                 "effetto_animato_c(\"Lineari\",\"Maiuscola\",5)\n"
                 "effetto_animato_c(\"cerchio\",\"Tondo\",30)\n"
                 "effetto_animato_c(\"ellisse\",\"Ovale\",31)\n");
    auto& state = pagedb::database_stato();
    // "pulsante": the code's item goes on top of the look box, selected, and the three fields.
    const Window button = opener({field(10390, platform::ctl_EditCombo), field(10377), field(10378), field(10379)});
    // The row already in the look box shows whether the new item is put above it or replaces it.
    platform::lbox_Add(platform::win_GetCtlHandle(button, 10390), -1, "niente");
    shell::set_single(state, shell::str_fact("arrivo_da", "pulsante"));
    modals->push(on_dialog([&](Window d) {
        EXPECT_EQ(items(d, dialogs::kEffettiGruppi), dialogs::gruppi_di_effetti());
        // The first group's names are listed before any choice is made. The entry "Maiuscola" is
        // absent because the group in the file is compared with its case.
        EXPECT_EQ(items(d, dialogs::kEffettiNomi), (std::vector<std::string>{"Tendina", "Doppia", "Doppia"}));
        select(d, dialogs::kEffettiGruppi, "cerchio");
        EXPECT_EQ(items(d, dialogs::kEffettiNomi), std::vector<std::string>{"Tondo"});
        // The group is shown as "Ellisse" but stands in the file as "ellisse", so the shown name
        // is not the key used for the search.
        select(d, dialogs::kEffettiGruppi, "Ellisse");
        EXPECT_EQ(items(d, dialogs::kEffettiNomi), std::vector<std::string>{"Ovale"});
        select(d, dialogs::kEffettiGruppi, "Lineari");
        // The row is set by index because `select` would stop on the second "Doppia". No message
        // is sent: the picker reads the choice when button 1 is pressed.
        platform::lbox_SetSel(platform::win_GetCtlHandle(d, dialogs::kEffettiNomi), 1);
        platform::ctl_Click(d, 1);
    }));
    ASSERT_TRUE(dialogs::dlg_effetti_Create(button));
    // Code 12 gives the item "12 10 1", and the same three numbers go one by one into the fields
    // 10377, 10378 and 10379.
    EXPECT_EQ(items(button, 10390), (std::vector<std::string>{"12 10 1", "niente"})) << "the first equal entry's code";
    EXPECT_EQ(platform::ctl_GetText(button, 10390), "12 10 1");
    EXPECT_EQ(platform::ctl_GetText(button, 10377), "12");
    EXPECT_EQ(platform::ctl_GetText(button, 10378), "10");
    EXPECT_EQ(platform::ctl_GetText(button, 10379), "1");
    // "immagini": through the image dialog's slot.
    const Window image = opener({field(10557), field(10565), field(10566)});
    shell::set_single(state, shell::str_fact("arrivo_da", "immagini"));
    modals->push(on_dialog([&](Window d) {
        // Just the group is chosen. Its first name counts as chosen too, so button 1 takes "Tondo"
        // with code 30.
        select(d, dialogs::kEffettiGruppi, "cerchio");
        platform::ctl_Click(d, 1);
    }));
    // The call goes through the table of pickers that the property dialogs use, which shows that
    // the slot is filled with this picker.
    dialogs::selettori().dlg_effetti_Create(image);
    EXPECT_EQ(platform::ctl_GetText(image, 10557), "30");
    EXPECT_EQ(platform::ctl_GetText(image, 10565), "15");
    EXPECT_EQ(platform::ctl_GetText(image, 10566), "4");
    // An empty group and Cancel write nothing.
    for (const char* group : {"Zooms", ""}) {
        modals->push(on_dialog([&](Window d) {
            // "Zooms" has no entry in this list, so button 1 is pressed with no name to take. The
            // empty string stands for the pass that just cancels.
            if (*group) select(d, dialogs::kEffettiGruppi, group);
            platform::ctl_Click(d, *group ? 1 : 2);
        }));
        // The result tells that the picker was opened, not that something was chosen: it is true
        // even after Cancel.
        ASSERT_TRUE(dialogs::dlg_effetti_Create(image));
        EXPECT_EQ(platform::ctl_GetText(image, 10557), "30");
    }
}

// A missing file and a file that does not parse end the same way. The log stays empty, so neither
// a dialog nor a note was shown.
TEST_F(Pickers, EffectsPickerOpensNothingWithoutItsList) {
    EXPECT_FALSE(dialogs::dlg_effetti_Create(page));
    effects_list("non un termine\n");
    EXPECT_FALSE(dialogs::dlg_effetti_Create(page));
    EXPECT_TRUE(modals->log().empty());
}

// Here the picker reads the list that comes with the program, so a group left without entries by
// an edit of that file is found.
TEST_F(Pickers, TheProgramsEffectListHasEntriesForEveryGroup) {
    QFile list(PELAGRIN_SOURCE_DIR "/program/listacompleta.lst");
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    make_file("c/Corsi/listacompleta.lst", list.readAll());
    // Groups without names are gathered rather than checked on the spot, so that the dialog is
    // always closed first.
    std::vector<std::string> empty;
    modals->push(on_dialog([&](Window d) {
        for (const std::string& g : dialogs::gruppi_di_effetti()) {
            select(d, dialogs::kEffettiGruppi, g);
            if (items(d, dialogs::kEffettiNomi).empty()) empty.push_back(g);
        }
        platform::ctl_Click(d, 2);
    }));
    ASSERT_TRUE(dialogs::dlg_effetti_Create(page));
    // The message is built only when the check fails, so `front` is not called on an empty vector.
    EXPECT_TRUE(empty.empty()) << empty.front();
}

// The first two letters of a file name are its category's code: "a1" for the first category and
// "b1" for "Animali". Choosing a file writes its path at once, with no need to confirm.
TEST_F(Pickers, ClipArtByCategoryWritesThePathIntoTheImageDialog) {
    // "A1grande.bmp" differs from the code "a1" in case alone and "zz.bmp" has no code of a
    // category, so neither may be listed.
    for (const char* name : {"a1gufo.bmp", "b1gatto.png", "a1aquila.bmp", "A1grande.bmp", "zz.bmp"})
        picture_file(std::string("clipart/") + name, Qt::blue);
    // The name fits the first category but the content is no picture, so the picker has to try
    // loading a file before it lists it.
    make_file("c/Corsi/clipart/a1rotto.bmp", "non una figura");
    // The preview's window class must exist before `opener` creates a control of that class.
    dialogs::bmpctrl_register();
    platform::ControlDesc preview = field(dialogs::kPreview, platform::ctl_Custom);
    preview.class_name = "custom";
    const Window image = opener({field(dialogs::kPictureField), preview});
    modals->push(on_dialog([&](Window d) {
        EXPECT_EQ(items(d, dialogs::kClipArtCategorie).size(), 8u);
        EXPECT_EQ(items(d, dialogs::kClipArtFile), (std::vector<std::string>{"a1aquila.bmp", "a1gufo.bmp"}))
            << "only loadable pictures, the code compared with its case";
        select(d, dialogs::kClipArtCategorie, "Animali");
        EXPECT_EQ(items(d, dialogs::kClipArtFile), std::vector<std::string>{"b1gatto.png"});
        EXPECT_EQ(platform::ctl_GetText(image, dialogs::kPictureField), "prima") << "a category alone writes nothing";
        select(d, dialogs::kClipArtFile, "b1gatto.png");
        // The picker is left with button 2 and the path stays in the field: closing does not undo
        // a choice.
        platform::ctl_Click(d, 2);
    }));
    dialogs::selettori().dlg_clipart_Create(image);
    EXPECT_EQ(platform::ctl_GetText(image, dialogs::kPictureField), "C:\\Corsi\\clipart\\b1gatto.png");
    // The preview in the opener has followed the field to the same file.
    EXPECT_EQ(dialogs::bmpctrl_file(), "C:\\Corsi\\clipart\\b1gatto.png");
    EXPECT_EQ(dialogs::corrispondenza_biuniv("Scuola"), "h1");
    // The code of a category is looked up with its case, like the codes of the files.
    EXPECT_FALSE(dialogs::corrispondenza_biuniv("scuola"));
}

// The picker opens on the first category with its one file shown chosen: a click on that file,
// or a double click, takes it into the field as a change of choice does.
TEST_F(Pickers, TheClipArtFileShownChosenIsTakenByAClickOrADoubleClick) {
    picture_file("clipart/a1gufo.bmp", Qt::blue);
    const Window image = opener({field(dialogs::kPictureField)});
    for (const bool twice : {false, true}) {
        SCOPED_TRACE(twice ? "double click" : "click");
        // The field is reset in each pass, otherwise the path left by the click would let the
        // double click pass without doing anything.
        platform::ctl_SetText(image, dialogs::kPictureField, "prima");
        modals->push(on_dialog([&](Window d) {
            const Window files = platform::win_GetCtlHandle(d, dialogs::kClipArtFile);
            // The test needs real mouse events on the Qt list itself, because `select` would send
            // the change message that this case has to do without.
            auto* list = qobject_cast<QListWidget*>(control_input::widget_of(files));
            // Row 0 must already be current. A click on it then changes no choice, so a picker
            // that waited for a change would write nothing.
            ASSERT_TRUE(list && list->currentRow() == 0) << "the file does not show chosen";
            const QPoint row = list->visualItemRect(list->item(0)).center();
            control_input::click(files, row);
            // These events follow the plain click above, so the second pass also shows that a
            // double click leaves the path in place.
            if (twice) {
                control_input::mouse(control_input::mouse_target(files), QEvent::MouseButtonPress, row);
                control_input::mouse(control_input::mouse_target(files), QEvent::MouseButtonDblClick, row);
                control_input::mouse(control_input::mouse_target(files), QEvent::MouseButtonRelease, row);
            }
            platform::ctl_Click(d, 2);
        }));
        dialogs::dlg_clipart_Create(image);
        EXPECT_EQ(platform::ctl_GetText(image, dialogs::kPictureField), "C:\\Corsi\\clipart\\a1gufo.bmp");
    }
}

// The box is first computed from given text sizes, then from texts measured in the dialog, where
// the exact width depends on the font and just the relations between boxes are checked.
TEST_F(Pickers, PopUpTextIsMeasuredAndCentredUnderTheButton) {
    // The button spans 100 to 160, so its centre is 130. A text 40 wide starts at 130 - 20 = 110
    // and ends at 150, and 20 more are added on the right, giving 170. The top is 220 + 4 = 224
    // and the bottom 224 + 16 = 240.
    EXPECT_EQ(dialogs::riquadro_popup({100, 200, 160, 220}, 40, 16), (platform::Rct{110, 224, 170, 240}));
    // An empty text keeps the 20 of extra width but has no height.
    EXPECT_EQ(dialogs::riquadro_popup({100, 200, 160, 220}, 0, 0), (platform::Rct{130, 224, 150, 224}));
    // The dialog takes the button's place from this fact, so it has to be set before the dialog
    // opens.
    editing::set_rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru", {100, 200, 160, 220});
    const Window button = opener({field(dialogs::kTestoAzione)});
    // Runs the dialog once and gives back the button's action text read into its parts, or no
    // value if it does not parse.
    const auto popup = [&](const std::string& text, const std::string& size) {
        modals->push(on_dialog([&](Window d) {
            EXPECT_EQ(platform::ctl_GetText(d, dialogs::kTestoCar), "12");
            EXPECT_EQ(platform::ctl_GetText(d, dialogs::kTestoColore), "0");
            EXPECT_EQ(platform::ctl_GetText(d, dialogs::kTestoSfondo), "16777215");
            platform::ctl_SetText(d, dialogs::kTestoTesto, text);
            platform::ctl_SetText(d, dialogs::kTestoCar, size);
            // This button opens the colour choice from within the dialog, which takes the second
            // answer in the queue.
            platform::ctl_Click(d, dialogs::kTestoColoreSf);
            platform::ctl_Click(d, 1);
        }));
        // The colour's answer is pushed after the handler because the dialog is the first to ask.
        // Without `ok` the choice would count as cancelled.
        platform::ModalAnswer colour = platform::answer_button(0);
        colour.ok = true;
        colour.colour = 65535;
        modals->push(colour);
        dialogs::selettori().dlg_testo_da_azione_create(button);
        return render::leggi_testo_popup(platform::ctl_GetText(button, dialogs::kTestoAzione));
    };
    const auto small = popup("Ciao a tutti", "12");
    ASSERT_TRUE(small);
    EXPECT_EQ(small->text, "Ciao a tutti");
    EXPECT_EQ(small->size, 12);
    // The chosen colour went to the background and not to the text, whose own field starts at 0.
    EXPECT_EQ(small->background, 65535u);
    EXPECT_EQ(small->box.top, 224);
    EXPECT_GT(small->box.bottom, small->box.top);
    // The 20 added on the right are taken off before halving. A box from 110 to 170 gives (280 -
    // 20) / 2 = 130, the button's centre.
    EXPECT_EQ((small->box.left + small->box.right - 20) / 2, 130) << "the text is centred under the button";
    const auto large = popup("Ciao a tutti", "24");
    ASSERT_TRUE(large);
    // The same text at size 24 needs a wider and higher box, so the measuring uses the size typed
    // in the field. The top stays at 224 because it depends on the button alone.
    EXPECT_GT(large->box.right - large->box.left, small->box.right - small->box.left);
    EXPECT_GT(large->box.bottom - large->box.top, small->box.bottom - small->box.top);
    EXPECT_EQ(large->box.top, 224);
}

// A semicolon in the text keeps the dialog open, while a size or colour that cannot be used closes
// it. In both cases the note is shown and the button's field keeps its text.
TEST_F(Pickers, PopUpTextRefusesBadInputAndWritesNothing) {
    editing::set_rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru", {100, 200, 160, 220});
    const Window button = opener({field(dialogs::kTestoAzione)});
    const struct {
        int field;
        const char* text;
        const char* note;
        bool stays_open;
    } cases[] = {{dialogs::kTestoTesto, "uno;due", dialogs::kNotePuntoEVirgola, true},
                 {dialogs::kTestoCar, "dodici", dialogs::kNoteDatiNonCompleti, false},
                 {dialogs::kTestoCar, "0", dialogs::kNoteDatiNonCompleti, false},
                 {dialogs::kTestoColore, "rosso", dialogs::kNoteDatiNonCompleti, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::size_t from = modals->log().size();
        bool open = false;
        modals->push(on_dialog([&](Window d) {
            platform::ctl_SetText(d, c.field, c.text);
            platform::ctl_Click(d, 1);
            open = platform::win_Exists(d);
            // A dialog that stayed open is destroyed here, so that the create call can return.
            if (open) platform::win_Destroy(d);
        }));
        modals->push(platform::answer_button(0));
        dialogs::dlg_testo_da_azione_create(button);
        // Two new requests, the dialog at `from` and its note right after it. This must hold
        // before the next line reads the second one.
        ASSERT_EQ(modals->log().size(), from + 2);
        EXPECT_EQ(modals->log()[from + 1].text, c.note);
        EXPECT_EQ(open, c.stays_open);
        EXPECT_EQ(platform::ctl_GetText(button, dialogs::kTestoAzione), "prima");
    }
}

// Files that do not load as pictures are left out of the list. The chosen picture is checked
// twice, by a pixel of the preview and by the background stored once the dialog is accepted.
TEST_F(Pickers, RisorseListsLoadablePicturesAndPreviewsTheChosenOne) {
    picture_file("sfondi/blu.bmp", Qt::blue);
    picture_file("sfondi/rosso.bmp", Qt::red);
    make_file("c/Corsi/sfondi/leggimi.txt", "testo");
    modals->push(on_dialog([&](Window d) {
        EXPECT_EQ(items(d, 10229), (std::vector<std::string>{"blu.bmp", "rosso.bmp"}));
        select(d, 10229, "rosso.bmp");
        const Window preview = platform::win_GetCtlHandle(d, 10230);
        // The preview is repainted before its pixel is read, otherwise the old picture could still
        // be there.
        platform::flush_events();
        const platform::Rct r = platform::win_GetClientRect(preview);
        // The value 255 is full red, as red is the lowest byte of a colour number.
        EXPECT_EQ(platform::win_GetPixel(preview, {r.right / 2, r.bottom / 2}), 255u) << "the red picture";
        platform::ctl_Click(d, 1);
    }));
    command(10626);
    ASSERT_EQ(stored_background().pictures.size(), 1u);
    EXPECT_EQ(stored_background().pictures[0].file, "C:\\Corsi\\sfondi\\rosso.bmp");
}

// Some of the program's own pictures are copied in and sorted by the codes in their names.
// "sole.bmp" has no code, so it must not appear under any of the five categories asked for.
TEST_F(Pickers, TheProgramsClipArtFillsItsCategories) {
    for (const char* name : {"a1gufo.bmp", "b1gatto.bmp", "f1auto.bmp", "h1matita.bmp", "sole.bmp"}) {
        QFile f(QString(PELAGRIN_SOURCE_DIR "/program/clipart/") + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        make_file(QString("c/Corsi/clipart/") + name, f.readAll());
    }
    std::vector<std::vector<std::string>> lists;
    modals->push(on_dialog([&](Window d) {
        for (const char* category : {"Uccelli", "Animali", "Trasporti", "Scuola", "Quadri"}) {
            select(d, dialogs::kClipArtCategorie, category);
            lists.push_back(items(d, dialogs::kClipArtFile));
        }
        platform::ctl_Click(d, 2);
    }));
    // This opener has the path field but no preview control, so the picker has to work without
    // one.
    dialogs::dlg_clipart_Create(opener({field(dialogs::kPictureField)}));
    EXPECT_EQ(lists, (std::vector<std::vector<std::string>>{
                         {"a1gufo.bmp"}, {"b1gatto.bmp"}, {"f1auto.bmp"}, {"h1matita.bmp"}, {}}));
}
