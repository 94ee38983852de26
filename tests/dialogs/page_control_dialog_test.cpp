// The page-control dialog: stored controls opened and applied unchanged, each field in its place
// of the term, the entries of a list control, the window types and bad input.
#include <gtest/gtest.h>

#include "dialogs/dialog_closing.h"
#include "dialogs/page_control_dialog.h"
#include "editing/selection_state.h"
#include "pagedb/term_codec.h"
#include "pagedb/term_text.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "tests/dialogs/dialogs_fixture.h"

namespace {

using dialogs_test::DialogsFixture;
using dialogs_test::kBackground;
using pagedb::Controllo;
using platform::Window;

// Control ids of the dialog. kEntries is the list box that holds the entries of a "lista" control.
constexpr int kType = 10346, kText = 10336, kAction = 10351, kWindowType = 10344, kEntries = 10338;
// In the order left, top, right, bottom, the order of the numbers in the stored rectangle. The ids
// are not consecutive: the bottom is 10345.
constexpr int kRect[] = {10117, 10118, 10119, 10345};
// The four numbers written after the target page in an action that carries a rectangle, in that
// order.
constexpr int kLink[] = {10341, 10342, 10065, 10343};
// The controls that serve the entries of a list control, shown when the type "lista" is picked.
constexpr int kEntryControls[] = {10350, 10338, 10339, 10340};

class PageControlDialog : public DialogsFixture {
protected:
    void SetUp() override {
        DialogsFixture::SetUp();
        // The page is stored in the form the program itself writes, so a later byte comparison
        // sees changes of content and not of layout.
        open_canonical(kBackground);
    }
    // The rectangle and the mode must be set before the dialog is created, since it fills its
    // fields from them. Create returns with the dialog still open, so its window is fetched from
    // the fact that records it.
    Window open_new(const pagedb::Rct& r) {
        editing::set_rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru", editing::to_rct(r));
        shell::set_single(pagedb::database_stato(), shell::str_fact("avi_condizione", "nuovo"));
        EXPECT_TRUE(dialogs::dlg_specifiche_controlli_Create(page, "bottone", "", "", {}));
        return recorded("finestra_dial_controlli");
    }
    // Sets up an update: the rectangle, the mode and then the selection. The selection repeats
    // every part of the stored control, because applying has to find that control in the list in
    // order to replace it.
    Window open_stored(const Controllo& c) {
        editing::set_rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru", editing::to_rct(c.rect));
        shell::set_single(pagedb::database_stato(), shell::str_fact("avi_condizione", "aggiorna"));
        pagedb::database_stato().remove_all("struttura_unica_sel");
        editing::seleziona(editing::Oggetto{page, "controllo", c.type, c.text, c.action, editing::to_rct(c.rect), c.items});
        EXPECT_TRUE(dialogs::dlg_specifiche_controlli_Create(page, c.type, c.text, c.action, c.items));
        return recorded("finestra_dial_controlli");
    }
    // True when all four are visible. A false result means that at least one is hidden, not that
    // they all are.
    static bool entries_shown(Window d) {
        for (int id : kEntryControls)
            if (!platform::win_IsVisible(platform::win_GetCtlHandle(d, id))) return false;
        return true;
    }
};

TEST_F(PageControlDialog, ANewControlOpensWithItsDefaultsAndStoresThem) {
    Window d = open_new({10, 20, 110, 50});
    ASSERT_TRUE(d);
    EXPECT_EQ(state_string("voduru_zureduv1"), "controlli");
    EXPECT_EQ(selected(d, kType), "bottone");
    EXPECT_EQ(items(d, kType), dialogs::tipi_di_controllo());
    EXPECT_EQ(text(d, kText), "");
    EXPECT_EQ(text(d, kAction), "");
    EXPECT_EQ(items(d, kAction).size(), 28u);
    EXPECT_EQ(selected(d, kWindowType), "normale/stop suono");
    for (int id : kLink) EXPECT_EQ(text(d, id), "0");
    // The bottom of the rectangle given to open_new, which confirms that 10345 is the fourth
    // field.
    EXPECT_EQ(text(d, 10345), "50");
    EXPECT_FALSE(entries_shown(d));
    press(d, 1);
    EXPECT_FALSE(platform::win_Exists(d));
    // The default window type adds the prefix "#" to the action text. That text is empty here, so
    // "#" alone is stored.
    EXPECT_EQ(stored_list<Controllo>("controlli_pagina"), (std::vector<Controllo>{{"bottone", "", "#", {10, 20, 110, 50}, {}}}));
    EXPECT_EQ(state_string("voduru_zureduv1"), "normale");
    EXPECT_FALSE(pagedb::database_stato().contains(pagedb::Pattern::any("finestra_dial_controlli")));
    // Closing puts the mode back to normal and forgets the window, and the whole visit adds a
    // single snapshot.
    EXPECT_EQ(snapshots().size(), 1u);
}

TEST_F(PageControlDialog, StoredControlsAppliedUnchangedLeaveThePageFileByteForByte) {
    const std::string target = "C:\\Corsi\\altra.pag";
    // The actions cover the stored forms that the dialog must take apart and rebuild: a prefix
    // before the page, a prefix with four numbers after it, a command in angle brackets, the plain
    // "nessuna", and entries that join text and action with "--".
    const std::vector<Controllo> cases{
        {"bottone", "Avanti", "#" + target, {1, 2, 100, 30}, {}},
        {"quadrato", "", "<pag.successiva>", {1, 2, 100, 30}, {}},
        {"rotondo", "si", "*" + target + " 10 20 300 400", {1, 2, 100, 30}, {}},
        {"edit", "", "+" + target + " 1 2 3 4", {1, 2, 100, 30}, {}},
        {"*editor utente", "x", "-" + target, {1, 2, 100, 30}, {}},
        {"lista", "Scegli", "nessuna", {5, 6, 200, 90}, {"uno--<pag.successiva>", "due--#" + target}},
        {"bottone", "", "!" + target, {1, 2, 100, 30}, {}},
    };
    // A second control that must stay where it is. The edited one stands first, so the bytes match
    // only if applying returns it to the first place.
    const Controllo other{"edit", "altro", "nessuna", {300, 300, 350, 320}, {}};
    for (const Controllo& c : cases) {
        SCOPED_TRACE(c.type + " " + c.action);
        open_canonical(kBackground + pagedb::term_to_string(pagedb::list_fact("controlli_pagina", std::vector<Controllo>{c, other})) + "\n");
        // Read after the page has been opened and before the dialog, so the comparison covers just
        // what applying does.
        const QByteArray before = raw("pagina.pag");
        Window d = open_stored(c);
        ASSERT_TRUE(d);
        press(d, 1);
        EXPECT_FALSE(platform::win_Exists(d));
        EXPECT_EQ(raw("pagina.pag"), before);
    }
}

TEST_F(PageControlDialog, EachFieldLandsInItsPlaceOfTheTerm) {
    Window d = open_new({0, 0, 1, 1});
    // Every field gets a different value, so two fields stored in each other's place would show in
    // the result.
    pick(d, kType, "edit");
    platform::ctl_SetText(d, kText, "Nome");
    const char* rect[] = {"11", "12", "13", "14"};
    for (int i = 0; i < 4; ++i) platform::ctl_SetText(d, kRect[i], rect[i]);
    pick(d, kWindowType, "PopUp/no riquadro");
    const char* link[] = {"120", "80", "420", "380"};
    // Filled in after the window type, because picking a type can set these fields back to "0".
    for (int i = 0; i < 4; ++i) platform::ctl_SetText(d, kLink[i], link[i]);
    platform::ctl_SetText(d, kAction, "c:\\p.pag");
    press(d, 1);
    // The window type gives the prefix "+", the action field gives the page and the link fields
    // follow it: "+" with c:\p.pag and 120 80 420 380. The rectangle 11 to 14 replaces the 0,0,1,1
    // the dialog opened with.
    EXPECT_EQ(stored_list<Controllo>("controlli_pagina"), (std::vector<Controllo>{{"edit", "Nome", "+c:\\p.pag 120 80 420 380", {11, 12, 13, 14}, {}}}));
}

TEST_F(PageControlDialog, ListEntriesAreMadeDeletedAndDroppedForOtherTypes) {
    const std::string target = write_page("altra.pag", kBackground);
    Window d = open_new({0, 0, 100, 100});
    pick(d, kType, "lista");
    EXPECT_TRUE(entries_shown(d));
    platform::ctl_SetText(d, kText, "primo");
    pick(d, kAction, "pag.successiva");
    // Adds an entry made of the text, "--" and the action, then empties both fields for the next
    // one. "primo" with "pag.successiva" gives "primo--<pag.successiva>", the command being put in
    // angle brackets.
    press(d, 10339);
    EXPECT_EQ(text(d, kText), "");
    EXPECT_EQ(text(d, kAction), "");
    platform::ctl_SetText(d, kText, "secondo");
    // Picking "altra pagina" asks for a file at once, so the choice is queued before the pick. The
    // chosen path comes back in the entry with "#" before it.
    modals->push(dialogs_test::chosen(0, target));
    pick(d, kAction, "altra pagina");
    press(d, 10339);
    platform::ctl_SetText(d, kText, "terzo");
    pick(d, kAction, "pag.precedente");
    press(d, 10339);
    EXPECT_EQ(items(d, kEntries), (std::vector<std::string>{"primo--<pag.successiva>", "secondo--#" + target,
                                                            "terzo--<pag.precedente>"}));
    // The entry has to be selected first, since the delete button works on the selection; the
    // other two keep their order.
    pick(d, kEntries, "terzo--<pag.precedente>");
    press(d, 10340);
    platform::ctl_SetText(d, kAction, "nessuna");
    press(d, 1);
    EXPECT_EQ(stored_list<Controllo>("controlli_pagina").at(0).items, (std::vector<std::string>{"primo--<pag.successiva>", "secondo--#" + target}));
    // Opened again, the entries wait hidden; another type hides them and stores none.
    platform::flush_events();
    d = open_stored(stored_list<Controllo>("controlli_pagina").at(0));
    EXPECT_FALSE(entries_shown(d));
    // Hidden does not mean empty: both entries were loaded, so what is checked below is that
    // changing the type drops them.
    EXPECT_EQ(items(d, kEntries).size(), 2u);
    pick(d, kType, "bottone");
    EXPECT_FALSE(entries_shown(d));
    press(d, 1);
    // The stored control had two entries. Applied as "bottone" it keeps none, although the dialog
    // had loaded them.
    EXPECT_EQ(stored_list<Controllo>("controlli_pagina").at(0).items, std::vector<std::string>{});
}

TEST_F(PageControlDialog, WindowTypesWithoutARectangleZeroTheLinkFields) {
    Window d = open_new({0, 0, 1, 1});
    pick(d, kWindowType, "PopUp/con riquadro");
    // A value other than "0" is needed here, or the zeroing below could not be told from fields
    // left untouched.
    for (int id : kLink) platform::ctl_SetText(d, id, "7");
    pick(d, kWindowType, "Valutazione");
    // "Valutazione" leaves the link fields as they are, while "Una-altra" sets all four to "0".
    EXPECT_EQ(text(d, 10343), "7");
    pick(d, kWindowType, "Una-altra");
    for (int id : kLink) EXPECT_EQ(text(d, id), "0");
}

TEST_F(PageControlDialog, BadInputGetsTheNoteAndKeepsTheStoredControl) {
    const Controllo c{"bottone", "Avanti", "<pag.successiva>", {1, 2, 100, 30}, {}};
    open_canonical(kBackground + pagedb::term_to_string(pagedb::list_fact("controlli_pagina", std::vector<Controllo>{c})) + "\n");
    const QByteArray before = raw("pagina.pag");
    // One field from the control's own rectangle (its right edge) and one from the link fields, so
    // both groups are shown to be checked.
    for (int field : {10119, 10342}) {
        Window d = open_stored(c);
        platform::ctl_SetText(d, field, "x");
        // The note comes up while the button is being pressed, so its answer must already be
        // waiting.
        modals->push(platform::answer_button(0));
        press(d, 1);
        EXPECT_EQ(modals->log().back().text, dialogs::kNoteDatiNonCompleti);
        // After the note the dialog closes all the same and the typed values are lost; the stored
        // control and the page file stay as they were.
        EXPECT_FALSE(platform::win_Exists(d));
        EXPECT_EQ(raw("pagina.pag"), before);
        EXPECT_EQ(state_string("voduru_zureduv1"), "normale");
        // Events left by the closed dialog are dealt with before the next round opens a new one.
        platform::flush_events();
    }
    Window d = open_stored(c);
    // Button 2 cancels: the dialog closes without a write, even with valid fields.
    press(d, 2);
    EXPECT_FALSE(platform::win_Exists(d));
    EXPECT_EQ(raw("pagina.pag"), before);
}

}  // namespace
