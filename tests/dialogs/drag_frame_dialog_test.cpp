// The drag frame dialog: a new item and an edited one through the fields and the page's clicks,
// bad input refused with the note before anything is taken out, the close box as Cancel, and a
// drag-and-drop exercise made through the dialog alone, then solved in reader mode.
#include <gtest/gtest.h>

#include "dialogs/drag_frame_dialog.h"
#include "editing/install.h"
#include "editing/selection_state.h"
#include "pagedb/term_text.h"
#include "platform/gui/window.h"
#include "reader/install.h"
#include "shell/mode_switch.h"
#include "render/install.h"
#include "tests/dialogs/dialogs_fixture.h"
#include "text_controls/install.h"

using namespace dialogs_test;

namespace {

// 16777214 is the colour number kBackground puts in its colore term, one below full white
// (16777215), so a pixel equal to it shows bare page with no picture over it.
constexpr platform::Colour kPage = 16777214;

}  // namespace

// Each test starts with a page holding just its background, open in author mode, and two 8 x 8
// pictures of different colours on disk. The tests drive the dialog by control ids and the page by
// mouse events, then read the result from the page file.
class DragFrameDialog : public DialogsFixture {
protected:
    void SetUp() override {
        DialogsFixture::SetUp();
        editing::install();
        picture_file("mela.bmp", Qt::red);  // 8 x 8
        picture_file("pera.bmp", Qt::green);
        open_text(kBackground);
        set_mode("voduru");
    }
    // The dialog is found through the state fact that records it, so this gives an empty Window
    // once that fact is gone. Keep the handle in a variable when a test must ask about the dialog
    // after it has closed.
    Window dialog() const {
        auto f = pagedb::database_stato().first(pagedb::Pattern::any("finestra_dialogo_trascinamento"));
        return f ? shell::window_of(f->args()[0]) : Window{};
    }
    std::string drag_line() const {
        const std::string text = text_of("pagina.pag");
        const auto at = text.find("drag(");
        return at == std::string::npos ? "<none>" : text.substr(at, text.find('\n', at) - at);
    }
    // Events go to the page window even while the dialog is open, which is how a test plays the
    // author clicking a place on the page.
    void mouse(platform::EventKind kind, platform::Pnt p, int button = platform::mb_Left) {
        platform::win_SendEvent(page, platform::ev_mouse(kind, p, button));
    }
    // Command 10671, then the picture chosen through "File...".
    Window new_item(const std::string& picture) {
        command(10671);
        const Window d = dialog();
        // The chooser's answer has to be queued before the press, because the button's handler
        // asks for it while the press is being handled.
        modals->push(chosen(0, picture));
        press(d, dialogs::kDragFile);
        return d;
    }
};

TEST_F(DragFrameDialog, ANewItemTakesItsPlacesFromThePageClicksAndGoesFirst) {
    // The file is rewritten under a page that is already open, so a repaint is forced and the
    // queue drained before the dialog opens.
    write_page("pagina.pag", kBackground + "drag([drop(1,2,\"C:\\\\Corsi\\\\pera.bmp\",\"\",3,4)])\n");
    platform::win_Invalidate(page);
    platform::flush_events();
    const Window d = new_item("C:\\Corsi\\mela.bmp");
    EXPECT_EQ(platform::ctl_GetText(d, dialogs::kDragPicture), "C:\\Corsi\\mela.bmp");
    EXPECT_EQ(state_string("voduru_zureduv1"), "trascinamento");
    // A left click gives the start and a right click the target: (20,30) ends up as the first two
    // arguments of the drop, (200,150) as the last two.
    mouse(platform::e_mousedown, {20, 30});
    mouse(platform::e_mouseup, {20, 30});
    mouse(platform::e_mousedown, {200, 150}, platform::mb_Right);
    mouse(platform::e_mouseup, {200, 150}, platform::mb_Right);
    modals->push(chosen(0, "C:\\Corsi\\pagina.pag"));
    press(d, dialogs::kDragLinkButton);
    // Control 1 accepts the dialog; control 2, used in the close box test, cancels it.
    press(d, 1);
    EXPECT_FALSE(platform::win_Exists(d));
    EXPECT_EQ(drag_line(),
              "drag([drop(20,30,\"C:\\\\Corsi\\\\mela.bmp\",\"C:\\\\Corsi\\\\pagina.pag\",200,150),"
              "drop(1,2,\"C:\\\\Corsi\\\\pera.bmp\",\"\",3,4)])");
    EXPECT_EQ(state_string("voduru_zureduv1"), "normale");
    EXPECT_FALSE(pagedb::database_stato().contains(pagedb::Pattern::any("finestra_modeless")));
    // Two page clicks, two choosers and the accept together leave a single snapshot.
    EXPECT_EQ(snapshots().size(), 1u);
}

TEST_F(DragFrameDialog, AnEditedItemOpenedAndAppliedUnchangedKeepsThePageAndEditsLandInTheirArgument) {
    const std::string items = "drag([drop(1,2,\"C:\\\\Corsi\\\\pera.bmp\",\"\",3,4),"
                              "drop(5,6,\"C:\\\\Corsi\\\\mela.bmp\",\"x.pag\",7,8)])";
    // Must match the second drop in the string above. The order is start x and y, picture, link,
    // target x and y.
    const pagedb::Drop second{5, 6, "C:\\Corsi\\mela.bmp", "x.pag", 7, 8};
    // Sets up the state of an edit by hand: the condition "aggiorna", the item as the selection,
    // then the dialog filled with its values. The selected rectangle is the start plus the 8 x 8
    // picture, so 5,6 gives 13,14. Oggetto takes the link before the picture, while the dialog
    // takes the picture before the link; both are strings, so a swap would still compile.
    const auto edit = [&](const std::function<void(Window)>& change) {
        shell::set_single(pagedb::database_stato(), shell::str_fact("avi_condizione", "aggiorna"));
        editing::seleziona(editing::Oggetto{page, "trascinamento", second.link, "", second.picture, {5, 6, 13, 14},
                                            {"5", "6", "7", "8"}});
        dialogs::dlg_trascinamento_Create(page, "5", "6", second.picture, second.link, "7", "8");
        change(dialog());
        press(dialog(), 1);
        platform::flush_events();
    };
    write_page("pagina.pag", kBackground + items + "\n");
    platform::win_Invalidate(page);
    platform::flush_events();
    edit([](Window) {});
    EXPECT_EQ(drag_line(), "drag([drop(5,6,\"C:\\\\Corsi\\\\mela.bmp\",\"x.pag\",7,8),"
                           "drop(1,2,\"C:\\\\Corsi\\\\pera.bmp\",\"\",3,4)])")
        << "the edited item goes first";
    // Each case changes one field, so a value landing in the wrong argument shows up in the line.
    // A negative target and an empty link are accepted input.
    const struct {
        int field;
        const char* text;
        const char* line;
    } cases[] = {
        {dialogs::kDragX1, "50", "drop(50,6,\"C:\\\\Corsi\\\\mela.bmp\",\"x.pag\",7,8)"},
        {dialogs::kDragY1, "60", "drop(5,60,\"C:\\\\Corsi\\\\mela.bmp\",\"x.pag\",7,8)"},
        {dialogs::kDragX2, "70", "drop(5,6,\"C:\\\\Corsi\\\\mela.bmp\",\"x.pag\",70,8)"},
        {dialogs::kDragY2, "-80", "drop(5,6,\"C:\\\\Corsi\\\\mela.bmp\",\"x.pag\",7,-80)"},
        {dialogs::kDragLink, "", "drop(5,6,\"C:\\\\Corsi\\\\mela.bmp\",\"\",7,8)"},
        {dialogs::kDragPicture, "C:\\Corsi\\pera.bmp", "drop(5,6,\"C:\\\\Corsi\\\\pera.bmp\",\"x.pag\",7,8)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // Every case starts again from the two original items, since the previous one left its
        // edited item in front.
        write_page("pagina.pag", kBackground + items + "\n");
        platform::win_Invalidate(page);
        platform::flush_events();
        edit([&](Window d) { platform::ctl_SetText(d, c.field, c.text); });
        EXPECT_EQ(drag_line(), std::string("drag([") + c.line + ",drop(1,2,\"C:\\\\Corsi\\\\pera.bmp\",\"\",3,4)])");
    }
}

TEST_F(DragFrameDialog, BadInputGetsTheNoteAndTheEditedItemStaysOnThePage) {
    const std::string text = kBackground + "drag([drop(5,6,\"C:\\\\Corsi\\\\mela.bmp\",\"\",7,8)])\n";
    // The refused values are an empty picture, a picture with no file, a number with a letter
    // after it, an empty number and one above the 32-bit signed limit of 2147483647. The last row
    // retypes the 5 already there, so what is refused is the condition "altro" alone.
    const struct {
        int field;
        const char* value;
        const char* condition;
    } cases[] = {
        {dialogs::kDragPicture, "", "aggiorna"},          {dialogs::kDragPicture, "C:\\Corsi\\manca.bmp", "aggiorna"},
        {dialogs::kDragX1, "1a", "aggiorna"},              {dialogs::kDragY2, "", "aggiorna"},
        {dialogs::kDragX2, "3000000000", "aggiorna"},      {dialogs::kDragX1, "5", "altro"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        write_page("pagina.pag", text);
        platform::win_Invalidate(page);
        platform::flush_events();
        shell::set_single(pagedb::database_stato(), shell::str_fact("avi_condizione", c.condition));
        editing::seleziona(editing::Oggetto{page, "trascinamento", "", "", "C:\\Corsi\\mela.bmp", {5, 6, 13, 14},
                                            {"5", "6", "7", "8"}});
        dialogs::dlg_trascinamento_Create(page, "5", "6", "C:\\Corsi\\mela.bmp", "", "7", "8");
        const Window d = dialog();
        platform::ctl_SetText(d, c.field, c.value);
        // The log keeps growing from case to case, so its size before the press is the index of
        // the note this case should add.
        const std::size_t from = modals->log().size();
        modals->push(platform::answer_button(0));
        press(d, 1);
        ASSERT_EQ(modals->log().size(), from + 1);
        EXPECT_EQ(modals->log()[from].text, dialogs::kNoteDatiNecessari);
        // A refusal closes the dialog too; the author does not get it back to correct the field.
        EXPECT_FALSE(platform::win_Exists(d));
        EXPECT_EQ(text_of("pagina.pag"), text);
        // An unchanged file is not enough: an item taken out in memory before the check failed
        // would be lost at the next save. The facts are therefore compared as well, once pending
        // events have run.
        platform::flush_events();
        auto fact = pagedb::database_pagina().first(pagedb::Pattern::any("drag"));
        ASSERT_TRUE(fact);
        EXPECT_EQ(pagedb::term_to_string(*fact), "drag([drop(5,6,\"C:\\\\Corsi\\\\mela.bmp\",\"\",7,8)])")
            << "the page in memory still holds the item";
        EXPECT_EQ(state_string("voduru_zureduv1"), "normale");
    }
}

TEST_F(DragFrameDialog, TheCloseBoxIsCancel) {
    // Both ways of closing go through the same checks, so neither may leave a state fact or the
    // drag mode behind.
    for (const bool close_box : {true, false}) {
        command(10671);
        const Window d = dialog();
        if (close_box) platform::win_SendEvent(d, platform::ev_plain(platform::e_closerequest));
        else press(d, 2);
        EXPECT_FALSE(platform::win_Exists(d));
        EXPECT_EQ(state_string("voduru_zureduv1"), "normale");
        EXPECT_FALSE(pagedb::database_stato().contains(pagedb::Pattern::any("finestra_modeless")));
        EXPECT_FALSE(pagedb::database_stato().contains(pagedb::Pattern::any("finestra_dialogo_trascinamento")));
        // A click after closing must no longer reach for the dialog, whose window is gone by now.
        EXPECT_NO_THROW(mouse(platform::e_mousedown, {10, 10}));
        mouse(platform::e_mouseup, {10, 10});
    }
    EXPECT_EQ(text_of("pagina.pag"), kBackground);
}

TEST_F(DragFrameDialog, TheExerciseMadeThroughTheDialogIsSolvedInReaderMode) {
    render::install();
    text_controls::install();
    reader::install();
    const Window d = new_item("C:\\Corsi\\mela.bmp");
    for (const auto& [field, value] : {std::pair{dialogs::kDragX1, "20"}, {dialogs::kDragY1, "20"},
                                       {dialogs::kDragX2, "150"}, {dialogs::kDragY2, "100"}})
        platform::ctl_SetText(d, field, value);
    press(d, 1);
    platform::flush_events();
    // The 8 x 8 picture placed at (20,20) covers 20 to 27 both ways, so (22,22) lies inside it.
    EXPECT_EQ(pixel(22, 22), kRed) << "the author sees the item at its start";
    shell::install_mode_switch_clauses();
    // The hit comes first on purpose: the second round then also shows that going back to author
    // mode and into reader mode again puts the solved item at its start.
    for (const bool on_target : {true, false}) {
        SCOPED_TRACE(on_target);
        command(10630);  // F7: reader mode
        platform::flush_events();
        ASSERT_EQ(pixel(22, 22), kRed);
        const platform::Pnt drop = on_target ? platform::Pnt{150, 100} : platform::Pnt{300, 300};
        mouse(platform::e_mousedown, {22, 22});
        mouse(platform::e_mousemove, drop);
        mouse(platform::e_mouseup, drop);
        platform::flush_events();
        // An item dropped on its target stays there; elsewhere it goes back to its start.
        EXPECT_EQ(pixel(150, 100), on_target ? kRed : kPage);
        EXPECT_EQ(pixel(22, 22), on_target ? kPage : kRed);
        EXPECT_EQ(pixel(300, 300), kPage);
        command(10597);  // Esc: author mode
        platform::flush_events();
    }
}
