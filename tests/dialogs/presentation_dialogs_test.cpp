// The automatic presentation dialog "Senza controlli" opened by a rubber band in the insertion mode
// "automatico", and the two dialogs of a run of pages: the button automation, whose note tells
// whether the bars were added, and the toolbar presentation, which only checks its entries.
#include <gtest/gtest.h>

#include "dialogs/automatic_presentation_dialog.h"
#include "dialogs/button_automation_dialogs.h"
#include "dialogs/dialog_closing.h"
#include "editing/create_from_band.h"
#include "editing/install.h"
#include "editing/selection_state.h"
#include "pagedb/term_text.h"
#include "platform/gui/window.h"
#include "tests/dialogs/dialogs_fixture.h"

using namespace dialogs_test;

namespace {



}  // namespace

// Both kinds of dialog are worked by a queued handler, as the create call blocks until they close.
// The page starts with one sound record, so a test can tell records that were added from records
// that were replaced.
class PresentationDialogs : public DialogsFixture {
protected:
    void SetUp() override {
        DialogsFixture::SetUp();
        editing::install();
        // The plus sign in the name is deliberate: the dialog's list also joins sound and picture
        // with a plus. The four bytes are enough, as the tests choose the file but do not play it.
        make_file("c/Corsi/a+b.wav", "RIFF");
        make_file("c/Corsi/due.wav", "RIFF");
        picture_file("uno.bmp", Qt::red);
        open_text(kBackground + "suoni([suono(\"vecchio.wav\",\"\",1,2)])\n");
        set_mode("voduru");
    }
    // Cuts out the page's sound line so that the rest of the page does not enter the comparison.
    // On a last line without a line end the length runs past the text and `substr` stops at its
    // end.
    std::string suoni_line() const {
        const std::string text = text_of("pagina.pag");
        const auto at = text.find("suoni(");
        return at == std::string::npos ? "<none>" : text.substr(at, text.find('\n', at) - at);
    }
    // A line added from the two files and the position as the fields hold them.
    static void add_line(Window d, platform::ScriptedModals& m, const std::string& sound, const std::string& picture) {
        // The answer is queued before the press, because the press asks for the file at once and
        // returns with the field filled.
        m.push(chosen(0, sound));
        press(d, dialogs::kAutoWav);
        m.push(chosen(0, picture));
        press(d, dialogs::kAutoBmp);
        press(d, dialogs::kAutoAggiungi);
    }
};

// The band's left and top become the starting position. Two lines are added, the second with
// another x, and each must become one record after the one already in the page.
TEST_F(PresentationDialogs, ARubberBandInTheAutomaticModeGivesSoundRecordsAtItsLeftAndTop) {
    modals->push(on_dialog([&](Window d) {
        EXPECT_EQ(platform::ctl_GetText(d, dialogs::kAutoX), "40") << "x is the band's left";
        EXPECT_EQ(platform::ctl_GetText(d, dialogs::kAutoY), "30");
        // One check for three controls: with no line entered, none of them may be visible.
        EXPECT_FALSE(shown(d, dialogs::kAutoAggiungi) || shown(d, 1) || shown(d, dialogs::kAutoElimina));
        add_line(d, *modals, "C:\\Corsi\\a+b.wav", "C:\\Corsi\\uno.bmp");
        EXPECT_TRUE(shown(d, 1) && shown(d, dialogs::kAutoElimina));
        // Adding a line empties the sound field for the next one, while the position stays: the
        // second record below still has y 30.
        EXPECT_EQ(platform::ctl_GetText(d, dialogs::kAutoSuono), "");
        platform::ctl_SetText(d, dialogs::kAutoX, "7");
        add_line(d, *modals, "C:\\Corsi\\due.wav", "C:\\Corsi\\uno.bmp");
        const Window list = platform::win_GetCtlHandle(d, dialogs::kAutoLista);
        // A list row reads sound, plus, picture, semicolon, x, comma, y. With "a+b.wav" the row
        // has two plus signs, so splitting it at the first would cut the path.
        EXPECT_EQ(platform::lbox_GetItem(list, 0), "C:\\Corsi\\a+b.wav+C:\\Corsi\\uno.bmp;40,30");
        press(d, 1);
    }));
    editing::set_rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru", {40, 30, 90, 80});
    ASSERT_TRUE(editing::lancia_il_dialogo_relativo(page, "automatico"));
    EXPECT_EQ(suoni_line(), "suoni([suono(\"vecchio.wav\",\"\",1,2),"
                            "suono(\"C:\\\\Corsi\\\\a+b.wav\",\"C:\\\\Corsi\\\\uno.bmp\",40,30),"
                            "suono(\"C:\\\\Corsi\\\\due.wav\",\"C:\\\\Corsi\\\\uno.bmp\",7,30)])")
        << "a '+' in a path stays in its own field";
    // The insertion mode is still on after the dialog, so a further band would open it again.
    EXPECT_EQ(editing::tipo_operazione(), "automatico");
}

// A first dialog is refused because of one bad line and a second is accepted. The second must
// write its own record alone, with nothing left over from the first.
TEST_F(PresentationDialogs, ABadPositionGetsTheNoteAndNoStaleRecordReachesALaterApply) {
    editing::set_rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru", {40, 30, 90, 80});
    const std::string before = text_of("pagina.pag");
    modals->push(on_dialog([&](Window d) {
        add_line(d, *modals, "C:\\Corsi\\due.wav", "C:\\Corsi\\uno.bmp");
        // The first line is good and the second has a y that is no number. The page stays
        // unchanged, so one bad line stops the good one as well.
        platform::ctl_SetText(d, dialogs::kAutoY, "tre");
        add_line(d, *modals, "C:\\Corsi\\due.wav", "C:\\Corsi\\uno.bmp");
        press(d, 1);
    }));
    modals->push(platform::answer_button(0));
    ASSERT_TRUE(dialogs::dlg_automatico_Create(page));
    EXPECT_EQ(modals->log().back().text, dialogs::kNoteDatiNonCompleti);
    EXPECT_EQ(text_of("pagina.pag"), before);
    // The closing of the first dialog is finished before the next one is opened.
    platform::flush_events();
    editing::set_rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru", {5, 6, 90, 80});
    modals->push(on_dialog([&](Window d) {
        add_line(d, *modals, "", "C:\\Corsi\\uno.bmp");  // no sound: "Aggiungi" stays hidden, but works
        press(d, 1);
    }));
    ASSERT_TRUE(dialogs::dlg_automatico_Create(page));
    // The new record has the position 5, 6 of the second rectangle. A record at 40, 30 would have
    // come from the refused dialog.
    EXPECT_EQ(suoni_line(), "suoni([suono(\"vecchio.wav\",\"\",1,2),suono(\"\",\"C:\\\\Corsi\\\\uno.bmp\",5,6)])");
    // Without the rectangle there is no starting position, and the dialog does not open.
    pagedb::database_pagina().remove_all("rettangolo_per_voduru");
    EXPECT_FALSE(dialogs::dlg_automatico_Create(page));
}

// The note tells how the run went: done when the pages from first to last exist, not done when the
// names are empty or the last page is missing.
TEST_F(PresentationDialogs, ButtonAutomationTellsWhetherTheBarsWereAdded) {
    for (const char* p : {"serie_1.pag", "serie_2.pag", "serie_3.pag"}) write_page(p, kBackground);
    // In the third case the pages 1 to 3 exist but "serie_9.pag" does not, so the run cannot reach
    // its last page.
    const struct {
        const char* first;
        const char* last;
        const char* note;
    } cases[] = {{"C:\\Corsi\\serie_1.pag", "C:\\Corsi\\serie_3.pag", dialogs::kNoteFinitoIlLavoro},
                 {"", "", dialogs::kNoteLavoroNonFatto},
                 {"C:\\Corsi\\serie_1.pag", "C:\\Corsi\\serie_9.pag", dialogs::kNoteLavoroNonFatto}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        modals->push(on_dialog([&](Window d) {
            EXPECT_EQ(platform::ctl_GetText(d, dialogs::kAutomazioneTasti), "avanzamento");
            EXPECT_EQ(platform::ctl_GetText(d, dialogs::kAutomazioneOrientamento), "gi\xF9");
            EXPECT_EQ(platform::ctl_GetText(d, dialogs::kAutomazioneGrandezza), "piccolo");
            // The first page is chosen through the file dialog, while the last one is typed into
            // its field.
            if (*c.first) press(d, dialogs::kAutomazionePrima);
            platform::ctl_SetText(d, dialogs::kAutomazioneUltimaPagina, c.last);
            press(d, 1);
            EXPECT_FALSE(platform::win_Exists(d));
        }));
        // Queued just when the handler presses the button. In the case with empty names it would
        // be left over and answer the note instead.
        if (*c.first) modals->push(chosen(0, c.first));
        modals->push(platform::answer_button(0));
        ASSERT_TRUE(dialogs::dlg_automazione_pulsanti_Create(page));
        EXPECT_EQ(modals->log().back().text, c.note);
    }
    for (const char* p : {"serie_1.pag", "serie_2.pag", "serie_3.pag"})
        EXPECT_NE(text_of(p).find("automatic_tollbar("), std::string::npos) << p;
}

// The dialog checks that its entries are complete and shows a note if they are not. Even complete
// entries leave the page file as it was.
TEST_F(PresentationDialogs, ToolbarPresentationChecksItsEntriesAndStoresNothing) {
    const std::string before = text_of("pagina.pag");
    // Tried before the rectangle is set: like the automatic dialog, this one does not open without
    // it.
    EXPECT_FALSE(dialogs::dlg_presentazione_con_toolbar_Create(page)) << "no author's rectangle";
    // One complete set of entries, one without the toolbar's page and one with an empty field
    // 10447.
    const struct {
        const char* toolbar_page;
        const char* second_left;
        bool note;
    } cases[] = {{"C:\\Corsi\\pagina.pag", "1", false}, {"", "1", true}, {"C:\\Corsi\\pagina.pag", "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second_left);
        editing::set_rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru", {1, 2, 3, 4});
        const std::size_t from = modals->log().size();
        modals->push(on_dialog([&](Window d) {
            // Field 10446 starts with the rectangle's last value, its bottom.
            EXPECT_EQ(platform::ctl_GetText(d, 10446), "4");
            platform::ctl_SetText(d, dialogs::kConToolbarPagina, c.toolbar_page);
            for (int id : {10447, 10448, 10449, 10450}) platform::ctl_SetText(d, id, "1");
            // This comes after the loop, which has just put "1" in the same field, so the case's
            // own value is the one that counts.
            platform::ctl_SetText(d, 10447, c.second_left);
            press(d, 1);
            EXPECT_FALSE(platform::win_Exists(d));
        }));
        if (c.note) modals->push(platform::answer_button(0));
        ASSERT_TRUE(dialogs::dlg_presentazione_con_toolbar_Create(page));
        // The dialog alone makes one request. A refused entry adds the note as a second.
        EXPECT_EQ(modals->log().size(), from + (c.note ? 2 : 1));
        platform::flush_events();
    }
    EXPECT_EQ(text_of("pagina.pag"), before);
}
