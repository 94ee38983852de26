// The picture-button dialog over a page window: a new button applied with its defaults, stored
// buttons opened and applied unchanged, the actions the chooser builds, state switching, the
// picture list of the resources, and Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include "dialogs/bitmap_preview.h"
#include "dialogs/button_dialog.h"
#include "dialogs/button_states.h"
#include "dialogs/link_actions.h"
#include "editing/selection_state.h"
#include "pagedb/term_text.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/gui/window_registry.h"
#include "platform/host/paths.h"
#include "tests/dialogs/dialogs_fixture.h"

namespace {

using dialogs_test::DialogsFixture;
using dialogs_test::kBackground;
using pagedb::ButtonState;
using pagedb::Pulsante;
using platform::ModalAnswer;
using platform::Window;

// Twenty-four strings in the order the dialog takes them: the four sides of the link rectangle,
// then look, action, cursor, sound and text for the Down, Up, move-in and move-out states.
// strings_of() lays a button out the same way, so the two must change together.
const std::vector<std::string> kDefaults{"0", "0", "0", "0", "niente", "nessuna", "mano", "", "",
                                         "niente", "nessuna", "mano", "", "", "inset", "nessuna", "mano", "", "",
                                         "niente", "nessuna", "freccia", "", ""};

// Flattens a button into the layout of kDefaults. The picture and the button's own rectangle are
// left out, because dlg_immagini_Create gets the picture separately and the rectangle through a
// fact.
std::vector<std::string> strings_of(const Pulsante& b) {
    std::vector<std::string> s{std::to_string(b.link_rect.left), std::to_string(b.link_rect.top),
                               std::to_string(b.link_rect.right), std::to_string(b.link_rect.bottom)};
    // Both loops fix positions: the states start at 4, 9, 14 and 19, so the Down action is string
    // 5 and the Up action string 4 + 5 + 1 = 10. Reordering either list would put values in the
    // wrong state or field without any error.
    for (const ButtonState* g : {&b.down, &b.up, &b.move_in, &b.move_out})
        for (const std::string* f : {&g->look, &g->action, &g->cursor, &g->sound, &g->text}) s.push_back(*f);
    return s;
}

// Opens the dialog over a page with no buttons, drives it by control events, and judges the result
// from the saved page file. Each open_ helper prepares the facts first and then returns the window
// the state database records.
class ButtonDialog : public DialogsFixture {
protected:
    // The colours tell the pictures apart when the preview's pixels are read. The resource list
    // test counts on exactly these files: two pictures for "avanti" and none for "indietro".
    void SetUp() override {
        DialogsFixture::SetUp();
        picture_file("pulsanti/avanti1.bmp", Qt::green);  // 8 x 8
        picture_file("pulsanti/a_vanti1.bmp", Qt::blue);
        picture_file("pulsanti/avanti2.bmp", Qt::red);
        open_text(kBackground);
        set_mode("voduru");
    }
    // The name is appended directly, so program_folder() has to end with its separator.
    std::string picture() const { return platform::program_folder() + "pulsanti\\avanti1.bmp"; }

    // Opens the dialog for a button not yet on the page. The rectangle and the "nuovo" condition
    // are not arguments of the call, so they must be in the databases before it.
    Window open_new(const pagedb::Rct& r) {
        editing::set_rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru", editing::to_rct(r));
        shell::set_single(pagedb::database_stato(), shell::str_fact("avi_condizione", "nuovo"));
        EXPECT_TRUE(dialogs::dlg_immagini_Create(page, picture(), "", "", kDefaults));
        return dialog();
    }
    // Opens the dialog on an existing button. The "aggiorna" condition goes with a selection that
    // describes the same button as the arguments; picture, rectangle and strings all come from
    // `b`, so the two cannot disagree. The page text must already hold the button.
    Window open_stored(const Pulsante& b) {
        editing::set_rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru", editing::to_rct(b.rect));
        shell::set_single(pagedb::database_stato(), shell::str_fact("avi_condizione", "aggiorna"));
        // A test may open a button twice on one page, so the earlier selection is dropped before
        // the new one is made.
        pagedb::database_stato().remove_all("struttura_unica_sel");
        editing::seleziona(editing::Oggetto{page, "pulsanti", b.picture, "", "", editing::to_rct(b.rect), strings_of(b)});
        EXPECT_TRUE(dialogs::dlg_immagini_Create(page, b.picture, "", "", strings_of(b)));
        return dialog();
    }
    // Finds the window through the first argument of the `finestra_modeless` fact. Without that
    // fact the result is an empty Window, which the ASSERT_TRUE(d) checks turn into a failure.
    static Window dialog() {
        auto fact = pagedb::database_stato().first(pagedb::Pattern::any("finestra_modeless"));
        return fact ? shell::window_of(fact->args()[0]) : Window{};
    }
    // Parses pagina.pag into a fresh database that has the kinds of the live one, so the tests see
    // what was written to the file and not what memory holds. A page with no `pulsanti` fact gives
    // an empty list.
    std::vector<Pulsante> stored() const {
        pagedb::Database db(std::make_unique<pagedb::Type>(pagedb::database_pagina().kinds()));
        pagedb::load_text(db, text_of("pagina.pag"));
        auto fact = db.first(pagedb::Pattern::any("pulsanti"));
        return fact ? pagedb::from_list_fact<Pulsante>(*fact).value() : std::vector<Pulsante>{};
    }
    // Sends the click notification straight to the dialog, with no mouse event on the control. In
    // these tests id 1 is Apply, or OK in the picture list, and id 2 is Cancel.
    static void press(Window d, int id) { platform::win_SendEvent(d, platform::ev_control(id, platform::cn_Clicked)); }
    // Selects the first item whose text equals `item`. A selection can run modals before it
    // returns, so their answers must be queued before this call. A missing item records a failure
    // but does not stop the test.
    static void pick(Window d, int id, const std::string& item) {
        const Window box = platform::win_GetCtlHandle(d, id);
        for (int i = 0; i < platform::lbox_CountAll(box); ++i)
            if (platform::lbox_GetItem(box, i) == item) return platform::lbox_SetSel(box, i);
        ADD_FAILURE() << "no item " << item;
    }
    static std::string text(Window d, int id) { return platform::ctl_GetText(d, id); }
};

// The band is 300 by 200 but the picture 8 by 8: the button keeps the band's left and top and
// takes its size from the picture.
TEST_F(ButtonDialog, NewButtonAppliedAsItOpensTakesThePicturesSize) {
    Window d = open_new({50, 60, 350, 260});
    ASSERT_TRUE(d);
    // This state string is "pic-coord" while the dialog is pending and must be back to "normale"
    // once it has closed, by Apply here and by Cancel in the resource list test.
    EXPECT_EQ(state_string("voduru_zureduv1"), "pic-coord");
    EXPECT_EQ(text(d, dialogs::kGrafica), "niente");
    EXPECT_EQ(text(d, dialogs::kAzione), "nessuna");
    EXPECT_EQ(text(d, dialogs::kCursore), "mano");
    EXPECT_EQ(text(d, 10371), "0");
    press(d, 1);
    EXPECT_FALSE(platform::win_Exists(d));
    // The rectangle is 50 + 8 = 58 and 60 + 8 = 68 from the band's corner; the four states are
    // those of kDefaults.
    const Pulsante expected{picture(), {50, 60, 58, 68}, {0, 0, 0, 0},
                            {"niente", "nessuna", "mano", "", ""}, {"niente", "nessuna", "mano", "", ""},
                            {"inset", "nessuna", "mano", "", ""}, {"niente", "nessuna", "freccia", "", ""}};
    EXPECT_EQ(stored(), std::vector<Pulsante>{expected});
    EXPECT_EQ(state_string("voduru_zureduv1"), "normale");
    EXPECT_EQ(snapshots().size(), 1u);
}

// Each button is written into the page, opened and applied twice. The first pass compares the
// parsed button, the second the whole file text, so a change that builds up with repeated edits
// shows too.
TEST_F(ButtonDialog, StoredButtonsComeBackUnchanged) {
    const std::string page_link = "C:\\Corsi\\corso.2\\p.pag";
    std::vector<Pulsante> cases;
    // The leading character stands for the window type, as the table of
    // ChooserActionsAreStoredAndReadBack pairs them; the pop-up marks "+" and "*" are followed by
    // four coordinates. "\xB0" stays a literal of its own because a hexadecimal escape would
    // swallow a following "C" as another digit.
    for (const std::string& down : std::vector<std::string>{"-" + page_link, "*" + page_link + " 10 20 300 400", "+" + page_link + " 1 2 3 4",
                                    "\xB0" + page_link, "!" + page_link, "|" + page_link, "<pag.successiva>",
                                    "C:\\SUONI\\A.WAV", "<run>c:\\p.exe;c:\\d.txt", "nessuna", "#*indice",
                                    "|5 *" + page_link + " 1 2 3 4;bravo"}) {
        // The button's link rectangle is the one its Down action carries, as the dialog shows it.
        const auto shown = dialogs::trova_coordinate_per(down);
        // std::stoi throws on text that is not a number, so four numeric strings are needed even
        // for an action without coordinates, such as "nessuna".
        const pagedb::Rct link{std::stoi(shown[0]), std::stoi(shown[1]), std::stoi(shown[2]), std::stoi(shown[3])};
        // The rectangle is 8 by 8 like the picture, so fitting the button to its picture leaves it
        // as it was. The states differ from each other so that a mix-up between them would show.
        cases.push_back({picture(), {10, 20, 18, 28}, link,
                         {"niente", down, "mano", "c:\\s.wav", "ciao;1 2 3 4;12 0 16777215"},
                         {"raised", "<pag.successiva>", "freccia", "", ""},
                         {"inset", "#" + page_link, "mano", "", ""}, {"niente", "nessuna", "freccia", "", ""}});
    }
    for (const Pulsante& c : cases) {
        SCOPED_TRACE(c.down.action);
        fresh_case();
        open_text(kBackground + "pulsanti([" + pagedb::term_to_string(pagedb::to_term(c)) + "])\n");
        set_mode("voduru");
        Window d = open_stored(c);
        ASSERT_TRUE(d);
        press(d, 1);
        EXPECT_EQ(stored(), std::vector<Pulsante>{c});
        const std::string first = text_of("pagina.pag");
        // Lets the events left by the first dialog run before the same button is opened again.
        platform::flush_events();
        press(open_stored(c), 1);
        EXPECT_EQ(text_of("pagina.pag"), first);
    }
}

// Picks each kind of action with the answers its modals need, then checks the stored string. The
// pop-up rows get their far corner from the 800 by 600 page: with 10 and 20 typed as left and top,
// 10 + 800 = 810 and 20 + 600 = 620.
TEST_F(ButtonDialog, ChooserActionsAreStoredAndReadBack) {
    const std::string other = write_page("altra.pag", "sfondo([colore(16777214,0,0,800,600)],[])\n");
    // `answers` are used in the order the modals appear: "run" asks twice, and its two files are
    // joined by a semicolon.
    struct Case {
        std::string pick;
        std::vector<ModalAnswer> answers;
        std::string type;
        std::string stored;
    };
    const std::vector<Case> cases{
        {"pag.successiva", {}, "normale/stop suono", "<pag.successiva>"},
        {"altra pagina", {dialogs_test::chosen(0, other)}, "normale/stop suono", "#" + other},
        {"altra pagina", {dialogs_test::chosen(0, other)}, "normale/cont.suono", "-" + other},
        {"altra pagina", {dialogs_test::chosen(0, other)}, "PopUp/no riquadro", "+" + other + " 10 20 810 620"},
        {"altra pagina", {dialogs_test::chosen(0, other)}, "PopUp/con riquadro", "*" + other + " 10 20 810 620"},
        {"altra pagina", {dialogs_test::chosen(0, other)}, "Una-altra", "\xB0" + other},
        {"altra pagina", {dialogs_test::chosen(0, other)}, "vai alla principale", "!" + other},
        {"suono", {dialogs_test::chosen(3, "")}, "normale/stop suono", "<inizia suono>"},
        {"http", {platform::answer_text("http://Scuola.it/A.htm")}, "normale/stop suono", "<http://Scuola.it/A.htm>"},
        {"run", {dialogs_test::chosen(0, other), dialogs_test::chosen(0, "C:\\Corsi\\doc.txt")}, "normale/stop suono",
         "<run>" + other + ";C:\\Corsi\\doc.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pick + " " + c.type);
        fresh_case();
        open_text(kBackground);
        set_mode("voduru");
        Window d = open_new({0, 0, 10, 10});
        // The type comes before the coordinates because choosing a type can reset those fields to
        // 0, and both come before the action, whose page choice works out the pop-up's rectangle.
        pick(d, dialogs::kTipoFinestra, c.type);
        platform::ctl_SetText(d, 10371, "10");
        platform::ctl_SetText(d, 10372, "20");
        for (const ModalAnswer& a : c.answers) modals->push(a);
        pick(d, dialogs::kAzione, c.pick);
        press(d, 1);
        ASSERT_EQ(stored().size(), 1u);
        const std::string action = stored()[0].down.action;
        EXPECT_EQ(action, c.stored);
        // Read back as the dialogs read it, it builds the same string.
        const dialogs::AzioneLetta back = dialogs::trova_link_e_aster(action);
        // `window_type` is an index into tipi_di_finestra(), and the coordinates come back as text
        // that must be numeric for every type, with or without a rectangle.
        EXPECT_EQ(dialogs::aggiungi_asterix(dialogs::tipi_di_finestra()[back.window_type], back.text,
                                            std::stoi(back.left), std::stoi(back.top), std::stoi(back.right),
                                            std::stoi(back.bottom)),
                  action);
    }
}

// One set of controls serves all the states, so a switch has to save the state being left before
// it shows the next.
TEST_F(ButtonDialog, StatesKeepTheirValuesAcrossSwitchesAndLinkFieldsFollowTheWindowType) {
    Window d = open_new({0, 0, 10, 10});
    platform::ctl_SetText(d, dialogs::kAzione, "c:\\corso\\p.pag");
    pick(d, dialogs::kTipoFinestra, "PopUp/con riquadro");
    // Gives the four link fields the values 1, 2, 3 and 4, distinct so that a swapped side would
    // show in the action string.
    for (int id : {10371, 10372, 10373, 10374}) platform::ctl_SetText(d, id, std::to_string(id - 10370));
    press(d, 10387);  // Up
    EXPECT_EQ(text(d, dialogs::kAzione), "nessuna");
    platform::ctl_SetText(d, dialogs::kGrafica, "olio");
    press(d, 10386);  // Down again
    EXPECT_EQ(text(d, dialogs::kAzione), "c:\\corso\\p.pag");
    EXPECT_EQ(text(d, 10374), "4");
    pick(d, dialogs::kTipoFinestra, "Una-altra");
    // A type without a rectangle clears the link fields, which is why they are typed again after
    // the pop-up type is chosen once more.
    EXPECT_EQ(text(d, 10371), "0");
    pick(d, dialogs::kTipoFinestra, "PopUp/con riquadro");
    for (int id : {10371, 10372, 10373, 10374}) platform::ctl_SetText(d, id, std::to_string(id - 10370));
    press(d, 1);
    const Pulsante b = stored().at(0);
    EXPECT_EQ(b.down.action, "*c:\\corso\\p.pag 1 2 3 4");
    EXPECT_EQ(b.up.look, "olio");
}

// A picture of a format that cannot be shown, chosen through "File ..": its format's note at once,
// its name kept in the field, and Apply makes the button with it over the rectangle the fields
// give, since the picture's size is not known.
TEST_F(ButtonDialog, APictureOfAFormatThatCannotBeShownIsNamedAtOnceAndMadeWithItsName) {
    make_file("c/Corsi/tasto.fpx", QByteArray(64, '\xD0'));
    Window d = open_new({50, 60, 350, 260});
    ASSERT_TRUE(d);
    // Two modals run inside the one press: the file choice, then the note. Both answers are queued
    // beforehand, in that order.
    script({dialogs_test::chosen(0, "C:\\Corsi\\tasto.fpx"), platform::answer_button(0)});
    press(d, 10367);  // File ..
    // The note names the file by its host path, while the field and the stored button keep the
    // Windows name.
    const std::string note = "Le immagini in formato FPX non si possono mostrare su questo computer: il file " +
                             host(QString("c/Corsi/tasto.fpx")).toStdString() + " non viene mostrato.";
    EXPECT_EQ(notes(), std::vector<std::string>{note});
    platform::flush_events();  // the preview paints
    EXPECT_EQ(text(d, dialogs::kPictureField), "C:\\Corsi\\tasto.fpx");
    press(d, 1);
    EXPECT_FALSE(platform::win_Exists(d));
    const std::vector<Pulsante> buttons = stored();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].picture, "C:\\Corsi\\tasto.fpx");
    EXPECT_EQ(buttons[0].rect, (pagedb::Rct{50, 60, 350, 260}));
    // Still a single note: neither painting the preview nor Apply may repeat it.
    EXPECT_EQ(notes(), std::vector<std::string>{note});
}

TEST_F(ButtonDialog, ResourcePictureListSetsThePictureAndItsPointerInLook) {
    Window d = open_new({0, 0, 10, 10});
    modals->push(dialogs_test::on_dialog([](Window list) {
        EXPECT_EQ(platform::lbox_CountAll(platform::win_GetCtlHandle(list, 10222)), 0);
        press(list, 1);
    }));
    // Answers the box that OK raises on the empty list.
    script({platform::answer_button(0)});
    pick(d, 10397, "indietro");  // no file: the list opens empty and OK refuses, closing the list alone
    EXPECT_TRUE(platform::win_Exists(d));
    EXPECT_EQ(state_string("voduru_zureduv1"), "pic-coord");
    modals->push(dialogs_test::on_dialog([](Window list) {
        EXPECT_EQ(platform::lbox_CountAll(platform::win_GetCtlHandle(list, 10222)), 2);  // avanti1, avanti2
        press(list, 1);
    }));
    pick(d, 10397, "avanti");
    EXPECT_EQ(text(d, dialogs::kPictureField), picture());
    // Taking avanti1.bmp also sets the move-in state's graphic to a_vanti1.bmp, the name with an
    // underscore after its first letter. That file is not one of the two the list shows.
    EXPECT_EQ(dialogs::leggi_stato("move in")->graphic, platform::program_folder() + "pulsanti\\a_vanti1.bmp");
    press(d, 2);
    EXPECT_FALSE(platform::win_Exists(d));
    EXPECT_EQ(state_string("voduru_zureduv1"), "normale");
    EXPECT_EQ(text_of("pagina.pag").find("pulsanti("), std::string::npos);
}

// "Scegli le risorse" opens on the group of the button's own picture, highlighted as the list
// draws it: an exit button's "uscita", a back button's "indietro"; a picture of no group, and a
// new button's picture, on the first group, "avanti".
TEST_F(ButtonDialog, TheResourceGroupsOpenOnTheGroupOfTheButtonsPicture) {
    // Judges the highlight from painted pixels and joins the names of all highlighted rows with
    // commas, so a second highlighted row fails the comparison as surely as a wrong one.
    const auto highlighted = [](Window d) {
        auto* list = qobject_cast<QListWidget*>(platform::win_rec(platform::win_GetCtlHandle(d, 10397)).frame.data());
        if (!list) return std::string("no list");
        // The row drawn highlighted: the one whose left margin is not in the list's ground colour.
        const QImage shot = list->viewport()->grab().toImage();
        const QColor ground = list->palette().color(QPalette::Base);
        std::string rows;
        for (int row = 0; row < list->count(); ++row) {
            const int y = list->visualItemRect(list->item(row)).center().y();  // rows below the list show none
            if (y < shot.height() && shot.pixelColor(2, y) != ground)
                rows += (rows.empty() ? "" : ",") + list->item(row)->text().toStdString();
        }
        return rows;
    };
    const struct {
        const char* picture;  // in the program folder; empty for a new button
        const char* group;
    } cases[] = {{"pulsanti\\uscita7.bmp", "uscita"}, {"pulsanti\\indietro1.bmp", "indietro"},
                 {"pulsanti\\casa1.bmp", "avanti"}, {"", "avanti"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        fresh_case();
        // Pictures are made after fresh_case() in every round. casa1.bmp exists as a file, so its
        // fallback to "avanti" comes from having no group, not from a missing picture.
        for (const char* name : {"pulsanti/avanti1.bmp", "pulsanti/uscita7.bmp", "pulsanti/indietro1.bmp", "pulsanti/casa1.bmp"})
            picture_file(name, Qt::red);
        const Pulsante button{platform::program_folder() + c.picture, {10, 20, 18, 28}, {0, 0, 0, 0},
                              {"niente", "<pag.successiva>", "mano", "", ""}, {"niente", "nessuna", "mano", "", ""},
                              {"inset", "nessuna", "mano", "", ""}, {"niente", "nessuna", "freccia", "", ""}};
        open_text(kBackground + (*c.picture ? "pulsanti([" + pagedb::term_to_string(pagedb::to_term(button)) + "])\n" : ""));
        set_mode("voduru");
        const Window d = *c.picture ? open_stored(button) : open_new({0, 0, 10, 10});
        ASSERT_TRUE(d);
        const Window groups = platform::win_GetCtlHandle(d, 10397);
        // The selected index and the drawn highlight are checked separately, since a list can hold
        // the right selection and still paint another row.
        EXPECT_EQ(platform::lbox_GetItem(groups, platform::lbox_GetSelIndex(groups)), c.group);
        EXPECT_EQ(highlighted(d), c.group);
        press(d, 2);
    }
}

// "Scegli le risorse": a group pressed opens its picture list, whose first picture shows in the
// preview; cancelled, the preview shows again the picture the field holds. The keys move among the
// groups and open no list; Enter opens the chosen group's, and the picture taken there shows.
TEST_F(ButtonDialog, TheResourceGroupsAreBrowsedByKeysAndACancelledListLeavesThePreviewWithTheField) {
    // Red is the lowest byte and green the next: pure green is 255 * 256 = 65280, and yellow adds
    // red's 255 to make 65535.
    constexpr platform::Colour kGreen = 65280, kYellow = 65535;
    picture_file("pulsanti/indietro1.bmp", Qt::yellow);
    const Window d = open_new({0, 0, 10, 10});
    ASSERT_TRUE(d);
    const Window preview = platform::win_GetCtlHandle(d, dialogs::kPreview);
    // Pending paints are flushed first; otherwise the pixel at the preview's centre could still
    // belong to the previous picture.
    const auto shown = [preview] {
        platform::flush_events();
        const platform::Rct r = platform::win_GetClientRect(preview);
        return platform::win_GetPixel(preview, {r.right / 2, r.bottom / 2});
    };
    ASSERT_EQ(shown(), kGreen);  // avanti1.bmp, the field's picture
    auto* groups = qobject_cast<QListWidget*>(platform::win_rec(platform::win_GetCtlHandle(d, 10397)).frame.data());
    ASSERT_TRUE(groups);
    platform::Colour browsed = 0;
    // Runs while the list is open, the only time the browsed picture can be sampled, then closes
    // the list with Esc.
    modals->push(dialogs_test::on_dialog([&](Window list) {
        browsed = shown();
        platform::win_SendEvent(list, platform::ev_key(platform::e_keydown, platform::k_Esc));
    }));
    const QPoint at = groups->visualItemRect(groups->item(1)).center();  // "indietro"
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, groups->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(groups->viewport(), &e);
    }
    ASSERT_EQ(modals->log().size(), 1u) << "a press on a group opens its pictures";
    EXPECT_EQ(browsed, kYellow);
    EXPECT_EQ(text(d, dialogs::kPictureField), picture());
    EXPECT_EQ(shown(), kGreen) << "the preview shows what the field holds";

    // The list needs real focus before the keys are tried; processing events lets the activation
    // take effect, and the assertion stops the test if it did not.
    groups->window()->activateWindow();
    groups->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(platform::win_GetFocus(), platform::win_GetCtlHandle(d, 10397));
    const auto key = [groups](Qt::Key k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(groups, &e);
    };
    // The steps start from row 1, left by the mouse press, and depend on each other: 2, 1, 5 (the
    // last of six groups), 0, then 1 again, so that Enter opens "indietro".
    for (const auto& [k, row] : {std::pair{Qt::Key_Down, 2}, {Qt::Key_Up, 1}, {Qt::Key_End, 5}, {Qt::Key_Home, 0},
                                 {Qt::Key_Down, 1}}) {
        key(k);
        EXPECT_EQ(groups->currentRow(), row);
    }
    EXPECT_EQ(modals->log().size(), 1u) << "a key opened a picture list";
    // OK at once takes the picture the list opens on, here indietro1.bmp, the one file made for
    // that group.
    modals->push(dialogs_test::on_dialog([](Window list) { press(list, 1); }));
    key(Qt::Key_Return);
    EXPECT_EQ(modals->log().size(), 2u) << "Enter opens the group's pictures";
    ASSERT_TRUE(platform::win_Exists(d)) << "Enter on the groups applied the dialog";
    EXPECT_EQ(text(d, dialogs::kPictureField), platform::program_folder() + "pulsanti\\indietro1.bmp");
    EXPECT_EQ(shown(), kYellow);
}

}  // namespace
