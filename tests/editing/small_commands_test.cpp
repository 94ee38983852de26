// The insertion commands, the removal of the page's sounds, coordinate picking into open
// dialogs, the transition switch-off and the small operations of the reader and the page
// sequences.
#include <gtest/gtest.h>

#include "editing/clipboard_keys.h"
#include "editing/insertion_modes.h"
#include "editing/next_page_area.h"
#include "editing/selection_state.h"
#include "platform/gui/dialog.h"
#include "platform/gui/menu.h"
#include "platform/gui/resources.h"
#include "shell/page_saving.h"
#include "tests/editing/editing_fixture.h"

namespace editing_test {
namespace {

using SmallCommands = EditingFixture;

// The rows share one database, so from the second row on the previous command's mode still lies
// behind the two facts added here. The command then has three facts to clear, and a count of 1
// afterwards shows that it removed them all instead of replacing the front one.
TEST_F(SmallCommands, EachInsertionCommandLeavesItsModeAsTheOnlyOne) {
    const struct {
        int command;
        const char* mode;
    } cases[] = {
        {10634, "immagini"}, {10635, "pulsanti"}, {10636, "testo semplice"}, {10637, "video"},
        {10639, "tabella"},  {10640, "albero"},   {10641, "controllo"},      {10642, "rtf"},
        {10643, "pulsanti animati"}, {10645, "con toolbar"}, {10664, "suonomarcato"}, {10666, "coordinate"},
        {10669, "timer pagina"}, {10670, "allineamento"}, {10863, "testo"}, {10868, "lead"},
    };
    for (const auto& c : cases) {
        // After a save the page database holds the kept mode and "niente" behind it.
        pagedb::database_pagina().add_front(shell::str_fact("tipo_operazione", "niente"));
        // Added last, so it stands in front of "niente". For 10634 the expected mode equals this
        // kept one, and there the count is what tells a cleared store from an untouched one.
        pagedb::database_pagina().add_front(shell::str_fact("tipo_operazione", "immagini"));
        command(c.command);
        EXPECT_EQ(pagedb::database_pagina().count("tipo_operazione"), 1u) << c.command;
        EXPECT_EQ(editing::tipo_operazione(), c.mode);
    }
    // Whatever the window's mode, and nothing else changes.
    page_commands_test::PageCommands::set_mode("zureduv");
    // The loop ended with 10868, which left "lead", so reading "immagini" here can come from
    // nothing but this command running in the other window mode.
    command(10634);
    EXPECT_EQ(editing::tipo_operazione(), "immagini");
    EXPECT_EQ(snapshot_count(), 0u);
    EXPECT_TRUE(task_commands.empty());
}

TEST_F(SmallCommands, RemovingTheSoundsTakesOnlyTheirKindAndUndoPutsThemBack) {
    const pagedb::Midi music{"tema.mid", ""};
    const pagedb::Suono sound{"voce.wav", "", 0, 0};
    // The page text with both kinds of sound in it serves three times: as the file to start from,
    // as the base of the expected text after a removal, and as the text that the undo must
    // restore.
    const std::string before = edited(page_text(objects), [&](pagedb::Database& db) {
        db.add_front(pagedb::to_term(music));
        put_in_front(db, "suoni", sound);
    });
    const struct {
        int command;
        const char* fact;
    } cases[] = {{10615, "suoni"}, {10616, "midi"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Each round starts again from the file holding both sounds, and the repaint follows the
        // write so that the open window works from that text.
        write_page("pagina.pag", before);
        repaint();
        set_mode("immagini");
        // Switched on by hand, so the disabled item checked after the command is the command's own
        // doing and not a leftover state.
        platform::menu_Enable(page, c.command, true);
        command(c.command);
        // The whole page text is compared, not just the removed kind: with 10615 the "midi" fact
        // must still be there, and with 10616 the "suoni" fact.
        EXPECT_EQ(text_of("pagina.pag"), edited(before, [&](pagedb::Database& db) { db.remove_all(c.fact); }));
        EXPECT_FALSE(platform::menu_IsEnabled(page, c.command));
        EXPECT_EQ(editing::tipo_operazione(), "");
        command(shell::kCmdRipristina);
        platform::flush_events();
        EXPECT_EQ(text_of("pagina.pag"), before);
    }
}

// A dialog waiting for page positions: presses on the page write into its fields.
TEST_F(SmallCommands, PressesWriteThePositionIntoTheWaitingDialogsFields) {
    // Control numbers need to be distinct within a row only, because each round builds its own
    // dialog: 10065 is the left x field in the first row and the right x field in the "controlli"
    // row.
    const struct {
        const char* mode;
        const char* dialog_fact;
        int left_x, left_y, right_x, right_y;  // 0: no field pair for that button
    } cases[] = {
        {"trascinamento", "finestra_dialogo_trascinamento", 10065, 10117, 10118, 10119},
        {"toolbar", "finestra_dialogo_toolbar", 10201, 10202, 10203, 10204},
        {"timer pagina", "finestra_dial_timer_pag", 10168, 10169, 0, 0},
        {"coordinate_per_link_S", "finestra_per_link_s", 10174, 10175, 10176, 10177},
        {"controlli", "finestra_dial_controlli", 10341, 10342, 10065, 10343},
        {"coordinate", "finestra_dialogo_coord", 10371, 10372, 10373, 10374},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        platform::DialogDesc desc{"d", {0, 0, 300, 200}, {}};
        for (int id : {c.left_x, c.left_y, c.right_x, c.right_y})
            if (id) {
                platform::ControlDesc field;
                field.id = id;
                field.kind = platform::ctl_Edit;
                field.rect = {0, 0, 50, 20};
                // A starting text that no press can produce: a field still reading "vuoto" was
                // never written, even where the expected text is "0".
                field.text = "vuoto";
                desc.controls.push_back(field);
            }
        const Window dialog = platform::win_CreateDynDialog(platform::w_ModelessDialog, desc, page, {});
        // The press finds the dialog through this fact, whose name differs from row to row, while
        // the fact set next selects the matching mode. Both must be in place before the first
        // press.
        shell::set_single(pagedb::database_stato(), pagedb::Term::compound(c.dialog_fact, {shell::window_term(dialog)}));
        shell::set_single(pagedb::database_stato(), shell::str_fact("voduru_zureduv1", c.mode));
        // A number of 0 gives an empty text without looking up a control, so the "timer pagina"
        // row passes the same checks as the rows with a right pair.
        auto field = [&](int id) { return id ? platform::win_GetText(platform::win_GetCtlHandle(dialog, id)) : ""; };
        EXPECT_TRUE(press(125, 7, platform::mb_Left, 4));
        EXPECT_EQ(field(c.left_x), "125");
        EXPECT_EQ(field(c.left_y), "7");
        // Position 0, 0 is a valid one and must be written as "0". The return value is not
        // checked, since one row has no fields for this button.
        press(0, 0, platform::mb_Right);
        EXPECT_EQ(field(c.right_x), c.right_x ? "0" : "");
        EXPECT_EQ(field(c.right_y), c.right_y ? "0" : "");
        EXPECT_EQ(field(c.left_x), "125") << "the right button leaves the first pair";
        EXPECT_FALSE(pagedb::database_stato().contains(pagedb::Pattern::any("struttura_unica_sel")));
        // A dialog gone: nothing is written and the press goes on.
        platform::win_Destroy(dialog);
        // The fact still names the destroyed window when the next press comes, so the press has to
        // notice by itself that the dialog no longer exists. The following round replaces the
        // fact.
        platform::flush_events();
        EXPECT_NO_THROW(press(10, 10));
    }
    EXPECT_EQ(snapshot_count(), 0u);
}

// Two transitions are stored beforehand, so a count of 1 proves that both were taken out before
// the single 1000, 1, 1 record went in.
TEST_F(SmallCommands, TheTransitionSwitchOffLeavesExactlyNoTransition) {
    pagedb::database_pagina().add_front(pagedb::to_term(pagedb::AnimazioneSfondo{12, 30, 4}));
    pagedb::database_pagina().add_front(pagedb::to_term(pagedb::AnimazioneSfondo{13, 30, 4}));
    editing::costanzo();
    EXPECT_EQ(pagedb::database_pagina().count("animazione_sfondo"), 1u);
    const auto fact = pagedb::database_pagina().first(pagedb::Pattern::any("animazione_sfondo"));
    EXPECT_EQ(pagedb::from_term<pagedb::AnimazioneSfondo>(*fact), (pagedb::AnimazioneSfondo{1000, 1, 1}));
    EXPECT_EQ(pagedb::database_stato().count("pagine_proibite"), 1u);
    EXPECT_EQ(state_string("pagine_proibite"), "proibite");
}

// Blanks, tabs and line breaks may stand before and between the numbers, and blanks may follow the
// last, but a trailing line break is refused. The corners are not put in order, so "300 200 10 20"
// is accepted as it stands, and a number too large for an int gives no rectangle.
TEST_F(SmallCommands, ALinkRectangleIsFourNumbersWithASignOnlyOnTheLast) {
    const struct {
        const char* text;
        std::optional<Rct> rect;
    } cases[] = {
        {"10 20 300 200", Rct{10, 20, 300, 200}},
        {"  10\n  20\t300   200  ", Rct{10, 20, 300, 200}},
        {"10 20 300 -5", Rct{10, 20, 300, -5}},
        {"300 200 10 20", Rct{300, 200, 10, 20}},
        {"-10 20 300 200", std::nullopt},
        {"10 -20 300 200", std::nullopt},
        {"10,20,300,200", std::nullopt},
        {"10 20 300", std::nullopt},
        {"10 20 300 200 5", std::nullopt},
        {"10 20 300 1.5", std::nullopt},
        {"1.5 20 300 200", std::nullopt},
        {"10 20 300 200\n", std::nullopt},
        {"a 20 300 200", std::nullopt},
        {"10 20 300 99999999999", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(editing::dammi_il_rettangolo(c.text), c.rect) << c.text;
}

TEST_F(SmallCommands, TheTextBoxChosenBeforeGetsItsPlainLookBack) {
    // A white page makes the first call's lack of drawing visible: with no
    // "rettangolo_testo_penultimo" fact the pixel must stay white.
    platform::win_Clear(page, 0xFFFFFF);
    editing::riscrivi(page);
    EXPECT_EQ(platform::win_GetPixel(page, {50, 30}), 0xFFFFFFu) << "no box recorded: nothing drawn";
    pagedb::database_pagina().add_front(pagedb::Term::compound(
        "rettangolo_testo_penultimo", {render::rct_term({10, 10, 110, 40}), pagedb::Term::string("")}));
    editing::riscrivi(page);
    EXPECT_EQ(platform::win_GetPixel(page, {50, 30}), 12632256u);
    // White is also what the clearing left, so these points show where the grey must not reach.
    // Down the column x = 50 the colours are grey at 12, white at 14, grey at 30 and white at 39,
    // which pins the border lines as well as the fill.
    for (platform::Pnt white : {platform::Pnt{50, 39}, platform::Pnt{10, 25}, platform::Pnt{50, 14}})
        EXPECT_EQ(platform::win_GetPixel(page, white), 0xFFFFFFu);
    EXPECT_EQ(platform::win_GetPixel(page, {50, 12}), 12632256u);
}

TEST_F(SmallCommands, TheNextPageHotSpotGoesInFrontOfTheHotSpots) {
    pagedb::database_pagina().remove_all("coordinate");
    // The first call finds no "coordinate" fact and has to create it; the second must add to the
    // list inside that fact. The result is one fact with two equal entries, so duplicates are
    // kept.
    editing::metti_coordinate();
    editing::metti_coordinate();
    const auto fact = pagedb::database_pagina().first(pagedb::Pattern::any("coordinate"));
    const pagedb::Coord next{{-10, -10, -1, -1}, "<pag.successiva>", "crea pagina con up"};
    EXPECT_EQ(pagedb::from_list_fact<pagedb::Coord>(*fact), (std::vector{next, next}));
    EXPECT_EQ(pagedb::database_pagina().count("coordinate"), 1u);
}

}  // namespace
}  // namespace editing_test
