// Form controls of a page: made once per page with the bad ones left out, the reader's presses,
// answers and list choices by each control's own record, and the author's hand-over.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/gui/dialog.h"
#include "platform/gui/picture.h"
#include "platform/gui/window_registry.h"
#include "shell/facts.h"
#include "shell/window_teardown.h"
#include "shell/mode_switch.h"
#include "tests/platform/control_input.h"
#include "tests/render/render_fixture.h"
#include "text_controls/form_controls.h"

using namespace render_test;
using pagedb::Controllo;
using text_controls::disegna_i_controlli;

class FormControls : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        kept = shell::mode_switch_services().azione_ipertestuale;
        shell::mode_switch_services().azione_ipertestuale = [this](Window on, const std::string& action) {
            actions.push_back(action);
            EXPECT_EQ(on, w);
            return true;
        };
        w = page_window();
        set_mode("zureduv");
        shell::set_single(pagedb::database_stato(), shell::str_fact("prima_volta_per_controlli", "vero"));
    }
    void TearDown() override {
        shell::mode_switch_services().azione_ipertestuale = kept;
        RenderFixture::TearDown();
    }
    static Controllo control(const char* kind, const char* text, const char* action, pagedb::Rct r,
                             std::vector<std::string> items = {}) {
        return {kind, text, action, r, std::move(items)};
    }
    // The control of id n on the page window.
    Window ctl(int n) const { return platform::win_GetCtlHandle(w, n); }
    void reopen() { shell::set_single(pagedb::database_stato(), shell::str_fact("prima_volta_per_controlli", "vero")); }

    std::function<bool(Window, const std::string&)> kept;
    std::vector<std::string> actions;
    Window w;
};

TEST_F(FormControls, KindsCaptionsAndListItems) {
    using namespace text_controls;
    EXPECT_EQ(ottieni_tipo("bottone"), platform::ctl_DefPushButton);
    EXPECT_EQ(ottieni_tipo("quadrato"), platform::ctl_CheckBox);
    EXPECT_EQ(ottieni_tipo("rotondo"), platform::ctl_Radio);
    EXPECT_EQ(ottieni_tipo("edit"), platform::ctl_Edit);
    EXPECT_EQ(ottieni_tipo("lista"), platform::ctl_ListBox);
    EXPECT_EQ(ottieni_tipo("Bottone"), std::nullopt);
    EXPECT_EQ(ottieni_testo("Roma;capitale;x"), "Roma");
    EXPECT_EQ(ottieni_testo("Roma"), "Roma");
    const std::vector<std::string> items{"Roma--pagina2.pag", "Jean-Paul--x.pag", "Roma--altra.pag", "senza", "Bari--b.pag"};
    EXPECT_EQ(costuisci_lista_list({items[0], items[1]}), (std::vector<std::string>{"Roma", "Jean"}));
    EXPECT_EQ(costuisci_lista_list(items), std::nullopt) << "an item without a hyphen";
    struct Case {
        const char* key;
        std::optional<std::string> value;
    };
    for (const Case& c : {Case{"Roma", "--pagina2.pag"}, Case{"Jean", "-Paul--x.pag"}, Case{"Rom", std::nullopt},
                          Case{"roma", std::nullopt}, Case{"Bari", std::nullopt}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(costuisci_lista_list1(items, c.key), c.value) << "the first key wins; the search stops at 'senza'";
    }
}

// A bad control is left out, the others made with their ids, records and registry entries, and
// the pass ends the first-time switch, so a repaint makes none again.
TEST_F(FormControls, MadeOncePerPageWithBadControlsLeftOut) {
    ASSERT_TRUE(disegna_i_controlli(w, {control("bottone", "Avanti;x", "<pag.successiva>", {10, 10, 90, 40}),
                                        control("cursore", "?", "", {0, 0, 9, 9}),
                                        control("lista", "", "", {0, 50, 90, 120}, {"Roma--a.pag", "senza"}),
                                        control("edit", "Roma", "a=b", {100, 10, 200, 30}),
                                        control("edit", "Bari", "c=d", {100, 50, 200, 70})},
                                    1));
    EXPECT_EQ(platform::win_GetText(ctl(1)), "Avanti");
    EXPECT_EQ(platform::win_GetText(ctl(4)), "") << "the reader's field starts empty";
    QWidget* last = control_input::widget_of(ctl(5));
    EXPECT_EQ(last->window()->focusWidget(), last) << "the last edit field holds the focus";
    for (int bad : {2, 3}) EXPECT_ANY_THROW(ctl(bad)) << "control " << bad << " is not made";
    EXPECT_EQ(facts(pagedb::database_pagina(), "finestra_controllo").size(), 3u);
    const auto records = facts(pagedb::database_pagina(), "miei_controlli");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].args()[2].as_string(), "Bari") << "newest first";
    const auto entries = facts(pagedb::database_stato(), "struttura_unica");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[2].args()[1].as_string(), "controllo");
    EXPECT_EQ(entries[2].args()[2].as_string(), "bottone");
    EXPECT_EQ(first_string(pagedb::database_stato(), "prima_volta_per_controlli"), "falso");
    EXPECT_FALSE(disegna_i_controlli(w, {control("bottone", "Ancora", "", {0, 0, 50, 20})}, 1));
    EXPECT_EQ(facts(pagedb::database_pagina(), "finestra_controllo").size(), 3u);
    // A scored answer sets the flag for its feedback page; a feedback page without controls leaves
    // it set, and the question page it returns to keeps its one set of live controls.
    shell::set_single(pagedb::database_stato(), shell::str_fact("prima_volta_per_controlli", "vero"));
    EXPECT_FALSE(disegna_i_controlli(w, {control("edit", "Roma", "a=b", {100, 10, 200, 30})}, 1));
    EXPECT_EQ(facts(pagedb::database_pagina(), "finestra_controllo").size(), 3u);
    EXPECT_TRUE(disegna_i_controlli(w, {}, 1)) << "an empty list only ends the switch";
}

TEST_F(FormControls, TheAuthorsFieldShowsItsAnswerAndTheOffScreenBuildMakesNothing) {
    set_mode("voduru");
    ASSERT_TRUE(disegna_i_controlli(w, {control("edit", "Roma;capitale", "", {0, 0, 80, 20})}, 1));
    EXPECT_EQ(platform::win_GetText(ctl(1)), "Roma");
    set_mode("zureduv");
    reopen();
    const Window off = platform::pict_Open({0, 0, 400, 300});
    EXPECT_FALSE(disegna_i_controlli(off, {control("bottone", "B", "", {0, 0, 80, 20})}, 1));
    EXPECT_EQ(first_string(pagedb::database_stato(), "prima_volta_per_controlli"), "vero")
        << "the build on the real page window makes them";
    platform::pict_Destroy(platform::pict_Close(off));
}

// Enter checks the field's own answer: folded to lower case, compared whole. A right answer runs
// the part before the first "=", a wrong one the part after it, with the right answer shown
// below the field.
TEST_F(FormControls, AnAnswerIsCheckedAgainstItsOwnField) {
    ASSERT_TRUE(disegna_i_controlli(w, {control("edit", "Roma", "|80 *vero.pag 1 1 9 9;=|45 *falso.pag 1 1 9 9;", {20, 20, 120, 40}),
                                        control("edit", "\xC8ra", "giusto=sbagliato", {20, 100, 120, 120}),
                                        control("edit", "Bari", "sempre", {200, 20, 300, 40})},
                                    1));
    struct Case {
        int field;
        const char* typed;
        std::vector<std::string> run;
        bool feedback;
    };
    for (const Case& c : {Case{1, "roma", {"|80 *vero.pag 1 1 9 9;"}, false}, Case{1, "ROMA", {"|80 *vero.pag 1 1 9 9;"}, false},
                          Case{1, "Roma ", {"|45 *falso.pag 1 1 9 9;"}, true}, Case{2, "\xE8ra", {"sbagliato"}, true},
                          Case{2, "\xC8RA", {"giusto"}, false}, Case{2, "Roma", {"sbagliato"}, true},
                          Case{3, "bari", {"sempre"}, false}, Case{3, "Roma", {}, false}}) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.typed);
        actions.clear();
        pagedb::database_stato().remove_all("giusto_per_completamento");
        control_input::answer(ctl(c.field), c.typed);
        EXPECT_EQ(actions, c.run);
        const auto shown = pagedb::database_stato().first(Pattern::any("giusto_per_completamento"));
        ASSERT_EQ(shown.has_value(), c.feedback);
        if (c.feedback) {
            EXPECT_EQ(shown->args()[0].as_string(), c.field == 1 ? "Roma" : "\xC8ra");
        }
    }
}

TEST_F(FormControls, AWrongAnswerIsWrittenInBlueBelowItsField) {
    ASSERT_TRUE(disegna_i_controlli(w, {control("edit", "Roma", "a=b", {20, 20, 220, 40})}, 1));
    control_input::answer(ctl(1), "Milano");
    const QImage& image = platform::win_rec(w).surface.image();
    int blue = 0, elsewhere = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 300; ++x) {
            // The letters in blue, their smoothed edges too: a small face has few wholly blue pixels.
            const QRgb c = image.pixel(x, y);
            if (qBlue(c) < 160 || qRed(c) > 120 || qGreen(c) > 120) continue;
            (x >= 20 && x < 220 && y >= 44 && y < 64 ? blue : elsewhere)++;
        }
    EXPECT_GT(blue, 20) << "\"Risposta giusta : Roma\" in the field's height, 4 pixels below it";
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(FormControls, PressesAndListChoicesRunTheirOwnActions) {
    ASSERT_TRUE(disegna_i_controlli(w, {control("quadrato", "A", "#a.pag", {10, 10, 90, 30}),
                                        control("rotondo", "B", "#b.pag", {10, 40, 90, 60}),
                                        control("lista", "", "", {100, 10, 200, 90}, {"Roma--pagina2.pag", "Jean-Paul--x.pag", "Roma--dopo.pag"}),
                                        control("edit", "x", "e", {100, 100, 200, 120})},
                                    1));
    control_input::click(ctl(1));
    control_input::click(ctl(2));
    EXPECT_FALSE(platform::ctl_IsChecked(w, 1)) << "a press leaves the mark as it was";
    control_input::click(ctl(4));
    control_input::enter(ctl(3));
    EXPECT_EQ(actions, (std::vector<std::string>{"#a.pag", "#b.pag"})) << "Enter in a list is no answer";
    actions.clear();
    for (int row : {-1, 0, 1}) control_input::double_click_row(ctl(3), row);
    EXPECT_EQ(actions, (std::vector<std::string>{"-pagina2.pag", "Paul--x.pag"}));
}

// A check box or radio button is an answer that acts on its press: its mark never changes, so a
// press leaves the control's picture as it was, whoever presses it. (A mark set by the program
// does show: the picture can tell the two apart.)
TEST_F(FormControls, APressLeavesTheMarkOfACheckBoxOrRadioButtonAsItWas) {
    for (const char* mode : {"zureduv", "voduru"})
        for (const char* kind : {"quadrato", "rotondo"}) {
            SCOPED_TRACE(std::string(mode) + " " + kind);
            set_mode(mode);
            reopen();
            ASSERT_TRUE(disegna_i_controlli(w, {control(kind, "Una stella", "#vero.pag", {40, 140, 240, 165})}, 1));
            QWidget* box = control_input::widget_of(ctl(1));
            const QImage before = box->grab().toImage();
            control_input::click(ctl(1));
            EXPECT_EQ(box->grab().toImage(), before);
            EXPECT_FALSE(platform::ctl_IsChecked(w, 1));
            platform::ctl_SetChecked(w, 1, true);
            EXPECT_NE(box->grab().toImage(), before) << "a mark would show";
            shell::distruggi_controlli();
        }
    EXPECT_EQ(actions, (std::vector<std::string>{"#vero.pag", "#vero.pag"})) << "the reader's presses ran the action";
}

// The records of a page's controls go with the page: once the page change has closed the earlier
// page's controls, only the new page's control has a record.
TEST_F(FormControls, TheEarlierPagesControlsAreForgotten) {
    ASSERT_TRUE(disegna_i_controlli(w, {control("bottone", "Vecchio", "#vecchio.pag", {10, 10, 90, 30})}, 1));
    shell::distruggi_controlli();
    reopen();
    ASSERT_TRUE(disegna_i_controlli(w, {control("edit", "x", "", {10, 10, 90, 30})}, 1));
    const auto records = facts(pagedb::database_pagina(), "miei_controlli");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].args()[1].as_string(), "edit");
}

TEST_F(FormControls, TheAuthorsMouseGoesToThePageWindow) {
    set_mode("voduru");
    ASSERT_TRUE(disegna_i_controlli(w, {control("bottone", "B", "#x.pag", {30, 40, 130, 70})}, 1));
    received.clear();
    control_input::click(ctl(1), {5, 6});
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].kind, platform::e_mousedown);
    EXPECT_EQ(received[0].point, (platform::Pnt{35, 46}));
    EXPECT_EQ(received[1].kind, platform::e_mouseup);
    EXPECT_TRUE(actions.empty());
    const auto pressed = pagedb::database_pagina().first(Pattern::any("premuto_per_trascina"));
    ASSERT_TRUE(pressed);
    EXPECT_EQ(pressed->args()[0].as_string(), "vero");
}
