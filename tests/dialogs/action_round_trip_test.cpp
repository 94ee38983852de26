// Every form of stored action, opened in every dialog that shows one and applied without a change,
// comes back byte for byte: the picture-button dialog (the state it opens on, a state switched to
// and one never shown), the page-control dialog (a button and a list), the hot-spot dialog and the
// animated-button dialog. The forms the dialogs do not build themselves (a command with
// arguments and no closing bracket, a score text, a pop-up page without a rectangle, the window
// forms the selector does not offer) and the empty action are among them.
#include <gtest/gtest.h>

#include <functional>

#include "dialogs/animated_button_dialog.h"
#include "dialogs/button_dialog.h"
#include "dialogs/hotspot_dialog.h"
#include "dialogs/page_control_dialog.h"
#include "editing/selection_state.h"
#include "pagedb/term_codec.h"
#include "pagedb/term_text.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "tests/dialogs/object_dialog_fixture.h"

namespace {

using dialogs_test::on_dialog;
using platform::Window;

const std::string kPage = "C:\\Corsi\\p.pag";

// The forms of stored actions: page links with every window form, the keyword commands with and
// without arguments, score texts, sound files and the entries stored as their own text.
const std::vector<std::string> kForms{
    "#.\\lezione_1.pag",
    "-" + kPage,
    "*" + kPage + " 10 20 300 400",
    "+" + kPage + " 1 2 3 4",
    "*" + kPage,
    "*" + kPage + " 10 20 300 400 Vai avanti",
    "\xB0" + kPage,
    "!" + kPage,
    "&" + kPage,
    "@" + kPage,
    "\xE7" + kPage,
    "#",
    "|80 *.\\vero.pag 380 60 620 250;sole",
    "|80 *.\\vero.pag 380 60 620 250;capitale=|20 *.\\falso.pag 380 60 620 250;capitale",
    "|punteggio",
    "<dom.next 2 4",
    "<pag.successiva>",
    "<domanda successiva>",
    "<http://Scuola.it/A.htm>",
    "<run>c:\\p.exe;c:\\d.txt",
    "<auto>C:\\Corsi\\foto,1,2,3,4,5,6,7,8,9",
    "<>",
    "C:\\SUONI\\A.WAV",
    "c:\\x.mp3",
    "c:\\x.au",
    "nessuna",
    "*indice",
    "#*indice",
    "",
};

class ActionRoundTrip : public dialogs_test::ObjectDialog {
protected:
    // Opens the page holding `line`, selects `o` as the page editor does and opens its dialog with
    // `open`; `use` acts in the dialog (modeless dialogs are found in `finestra_modeless`).
    void round_trip(const std::string& line, const editing::Oggetto& o, const std::function<bool()>& open,
                    const std::function<void(Window)>& use, bool modal = false) {
        start(line);
        const std::string before = text_of("pagina.pag");
        for_update(o);
        if (modal) modals->push(on_dialog(use));
        ASSERT_TRUE(open());
        if (!modal) {
            const auto d = pagedb::database_stato().first(pagedb::Pattern::any("finestra_modeless"));
            ASSERT_TRUE(d);
            use(shell::window_of(d->args()[0]));
        }
        platform::flush_events();
        EXPECT_EQ(notes(), std::vector<std::string>{});
        EXPECT_EQ(snapshots().size(), 1u) << "saved";
        EXPECT_EQ(text_of("pagina.pag"), before);
    }
};

TEST_F(ActionRoundTrip, EveryFormThroughEveryDialogThatShowsAnAction) {
    picture_file("pulsanti/avanti1.bmp", Qt::green);  // 8 x 8
    make_file("c/Corsi/giro.ani", "x");
    const std::string picture = "C:\\Corsi\\pulsanti\\avanti1.bmp";
    for (const std::string& form : kForms) {
        SCOPED_TRACE(form);
        if (!form.empty()) {  // a picture button with an empty action does not open
            SCOPED_TRACE("picture button: opened on Down, Up shown, Move out never shown");
            const pagedb::Pulsante b{picture, {10, 20, 18, 28}, {0, 0, 0, 0}, {"niente", form, "mano", "", ""},
                                     {"raised", form, "freccia", "", ""}, {"inset", "nessuna", "mano", "", ""},
                                     {"niente", form, "freccia", "", ""}};
            std::vector<std::string> strings{"0", "0", "0", "0"};
            for (const pagedb::ButtonState* g : {&b.down, &b.up, &b.move_in, &b.move_out})
                for (const std::string* f : {&g->look, &g->action, &g->cursor, &g->sound, &g->text}) strings.push_back(*f);
            round_trip(
                "pulsanti([" + pagedb::term_to_string(pagedb::to_term(b)) + "])\n",
                {page, "pulsanti", picture, "", "", editing::to_rct(b.rect), strings},
                [&] { return dialogs::dlg_immagini_Create(page, picture, "", "", strings); },
                [](Window d) {
                    for (int state : {10387, 10388, 10386}) press(d, state);  // Up, Move in, Down
                    press(d, 1);
                });
        }
        // A button, and a list with its rows as a question of the sample keeps them.
        const std::vector<pagedb::Controllo> controls{
            {"bottone", "Domanda successiva", form, {40, 380, 220, 410}, {}},
            {"lista", "", form, {40, 140, 240, 230},
             {"Petrarca-|20 *.\\falso.pag 380 60 620 250;poeta", "Dante-|80 *.\\vero.pag 380 60 620 250;poeta"}},
        };
        for (const pagedb::Controllo& c : controls) {
            SCOPED_TRACE("page control " + c.type);
            round_trip("controlli_pagina([" + pagedb::term_to_string(pagedb::to_term(c)) + "])\n",
                       {page, "controllo", c.type, c.text, form, editing::to_rct(c.rect), c.items},
                       [&] { return dialogs::dlg_specifiche_controlli_Create(page, c.type, c.text, form, c.items); },
                       [](Window d) { press(d, 1); });
        }
        {
            SCOPED_TRACE("hot spot");
            const pagedb::Coord c{{10, 20, 110, 120}, form, "inset"};
            round_trip("coordinate([" + pagedb::term_to_string(pagedb::to_term(c)) + "])\n",
                       {page, "coordinate", form, "inset", "", editing::to_rct(c.rect), {}},
                       [&] { return dialogs::dlg_coordinate_Create(page, form, "inset"); },
                       [](Window d) { press(d, 10584); });
        }
        {
            SCOPED_TRACE("animated button");
            const pagedb::PulsantiAnimati a{"C:\\Corsi\\giro.ani", 5, 6, form, "auto 100"};
            round_trip("p_animati([" + pagedb::term_to_string(pagedb::to_term(a)) + "])\n",
                       {page, "pulsanti animati", a.animation, form, a.setting, {5, 6, 50, 60}, {}},
                       [&] { return dialogs::dlg_pulsanti_animati_Create(page, a.animation, form, "auto", "100"); },
                       [](Window d) { press(d, 1); }, true);
        }
    }
}

// A new control has no action to keep: the dialog builds one, also when the author chose none.
TEST_F(ActionRoundTrip, ANewControlGetsTheActionTheDialogBuilds) {
    start();
    for_new({40, 380, 220, 410});
    ASSERT_TRUE(dialogs::dlg_specifiche_controlli_Create(page, "bottone", "", "", {}));
    const auto d = pagedb::database_stato().first(pagedb::Pattern::any("finestra_dial_controlli"));
    ASSERT_TRUE(d);
    press(shell::window_of(d->args()[0]), 1);
    ASSERT_EQ(stored<pagedb::Controllo>("controlli_pagina").size(), 1u);
    EXPECT_EQ(stored<pagedb::Controllo>("controlli_pagina")[0].action, "#");
}

// A changed action is built again by the dialog's rules: an untouched one only is kept.
TEST_F(ActionRoundTrip, AnEditedActionIsBuiltFromTheDialog) {
    const pagedb::Controllo c{"bottone", "Avanti", "<dom.next 2 4", {40, 380, 220, 410}, {}};
    start("controlli_pagina([" + pagedb::term_to_string(pagedb::to_term(c)) + "])\n");
    for_update({page, "controllo", c.type, c.text, c.action, editing::to_rct(c.rect), {}});
    ASSERT_TRUE(dialogs::dlg_specifiche_controlli_Create(page, c.type, c.text, c.action, {}));
    const auto d = pagedb::database_stato().first(pagedb::Pattern::any("finestra_dial_controlli"));
    ASSERT_TRUE(d);
    platform::ctl_SetText(shell::window_of(d->args()[0]), 10351, kPage);
    press(shell::window_of(d->args()[0]), 1);
    ASSERT_EQ(stored<pagedb::Controllo>("controlli_pagina").size(), 1u);
    EXPECT_EQ(stored<pagedb::Controllo>("controlli_pagina")[0].action, "#" + kPage);
}

}  // namespace
