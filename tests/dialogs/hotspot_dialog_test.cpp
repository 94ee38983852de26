// The hot-spot dialog: stored hot spots opened and applied unchanged, each field in its place of
// the term, the look and window-form lists, bad input, and the two marking modes, which rewrite
// only the real map line of the main page file.
#include <gtest/gtest.h>

#include "dialogs/dialog_closing.h"
#include "dialogs/hotspot_dialog.h"
#include "dialogs/link_actions.h"
#include "dialogs/map_line.h"
#include "editing/selection_state.h"
#include "pagedb/term_codec.h"
#include "pagedb/term_text.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "tests/dialogs/dialogs_fixture.h"

namespace {

using dialogs_test::DialogsFixture;
using dialogs_test::kBackground;
using pagedb::Coord;
using pagedb::CoordFiglia;
using pagedb::CoordVr;
using platform::Window;

// A text object whose text holds the map line's head, before the real map line.
const std::string kTrap = "testo_semplice([testo_sem(\"\",\"\",\"0\",\"x\\ncoordinate_figlia([coord_figlia(1,1,2,2,\\\"a\\\",\\\"b\\\")])\",0,0,90,30,\"lampeggia\",$[F4],255)])\n";

// The ids of the look list, the target field, the window-form list and the two closing buttons.
constexpr int kLook = 10390, kTarget = 10591, kForm = 10589, kApply = 10584, kCancel = 10551;
// Left, top, right and bottom of the spot, in the order of the rectangle's members. The ids are
// not consecutive, so loops must go through this array and not count upwards from the first.
constexpr int kMap[] = {10368, 10369, 10065, 10117};
// The four numbers of the target window. A pop-up link carries them after its file name, as in
// "*C:\Corsi\p.pag 1 2 3 4".
constexpr int kWindow[] = {10371, 10372, 10373, 10374};

// Opens the dialog on a plain page in editing mode. The dialog is not modal: its opener returns
// while it is still up, so the tests set fields and press buttons on the returned window directly,
// then compare the page file and the state facts.
class HotspotDialog : public DialogsFixture {
protected:
    void SetUp() override {
        DialogsFixture::SetUp();
        open_text(kBackground);
        set_mode("voduru");
    }
    Window open(const pagedb::Rct& r, const std::string& condition, const std::string& link, const std::string& look) {
        // The rectangle and the condition reach the dialog as facts, not as arguments, so both
        // must be in place before it is created. "nuovo" adds a spot; "aggiorna" replaces the
        // selected one.
        editing::set_rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru", editing::to_rct(r));
        shell::set_single(pagedb::database_stato(), shell::str_fact("avi_condizione", condition));
        EXPECT_TRUE(dialogs::dlg_coordinate_Create(page, link, look));
        return recorded("finestra_dialogo_coord");
    }
    Window open_stored(const Coord& c) {
        // Clears an earlier selection first, so that the spot selected below is the only one an
        // update can refer to.
        pagedb::database_stato().remove_all("struttura_unica_sel");
        // A spot keyed by a colour of the page is drawn under its own kind.
        const char* kind = c.link.rfind("colore ", 0) == 0 ? "coordinate colore" : "coordinate";
        editing::seleziona(editing::Oggetto{page, kind, c.link, c.graphic, "", editing::to_rct(c.rect), {}});
        return open(c.rect, "aggiorna", c.link, c.graphic);
    }
};

TEST_F(HotspotDialog, ANewHotSpotOpensWithItsDefaultsAndStoresThem) {
    Window d = open({10, 20, 110, 120}, "nuovo", "nessuna", "niente");
    ASSERT_TRUE(d);
    // This state reads "coordinate" while the dialog is open and must be back to "normale" once it
    // has closed, whichever way it closes.
    EXPECT_EQ(state_string("voduru_zureduv1"), "coordinate");
    EXPECT_EQ(items(d, kLook), (std::vector<std::string>{"niente", "inset", "raised", "altra immagine"}));
    EXPECT_EQ(selected(d, kLook), "niente");
    EXPECT_EQ(text(d, kTarget), "nessuna");
    EXPECT_EQ(selected(d, kForm), "normale/stop suono");
    for (int id : kWindow) EXPECT_EQ(text(d, id), "0");
    EXPECT_EQ(text(d, 10368), "10");
    EXPECT_EQ(text(d, 10117), "120");
    press(d, kApply);
    EXPECT_FALSE(platform::win_Exists(d));
    // The defaults are stored as the literal words "nessuna" and "niente", not as empty strings.
    EXPECT_EQ(stored_list<Coord>("coordinate"), (std::vector<Coord>{{{10, 20, 110, 120}, "nessuna", "niente"}}));
    EXPECT_EQ(state_string("voduru_zureduv1"), "normale");
    EXPECT_FALSE(pagedb::database_stato().contains(pagedb::Pattern::any("finestra_dialogo_coord")));
    EXPECT_EQ(snapshots().size(), 1u);
}

TEST_F(HotspotDialog, StoredHotSpotsAppliedUnchangedLeaveThePageFileByteForByte) {
    const std::string target = "C:\\Corsi\\altra.pag";
    // The link's first character tells the window form, and only the "*" and "+" links here carry
    // four window numbers. In the colour case the link is the key "colore 255", while the second
    // string holds a name, the byte A7 and the real link.
    const std::vector<Coord> cases{
        {{1, 2, 30, 40}, "nessuna", "niente"},
        {{5, 6, 70, 80}, "#" + target, "inset"},
        {{5, 6, 70, 80}, "-" + target, "raised"},
        {{5, 6, 70, 80}, "*" + target + " 10 20 300 400", "C:\\Corsi\\sopra.bmp"},
        {{5, 6, 70, 80}, "+" + target + " 1 2 3 4", "niente"},
        {{5, 6, 70, 80}, "\xB0" + target, "niente"},
        {{5, 6, 70, 80}, "!" + target, "niente"},
        {{5, 6, 70, 80}, "<pag.successiva>", "niente"},
        {{5, 6, 70, 80}, "C:\\Corsi\\voce.wav", "niente"},
        {{5, 6, 70, 80}, "colore 255", "Rosso\xA7#" + target},
    };
    // A second spot follows the opened one, so a change of order or a loss in the rest of the list
    // would show in the byte comparison.
    const Coord other{{300, 300, 320, 320}, "<storia>", "inset"};
    for (const Coord& c : cases) {
        SCOPED_TRACE(c.link + " " + c.graphic);
        const std::string list = pagedb::term_to_string(pagedb::list_fact("coordinate", std::vector<Coord>{c, other}));
        open_canonical(kBackground + list + "\n");
        const QByteArray before = raw("pagina.pag");
        Window d = open_stored(c);
        ASSERT_TRUE(d);
        press(d, kApply);
        EXPECT_FALSE(platform::win_Exists(d));
        EXPECT_EQ(raw("pagina.pag"), before);
    }
}

TEST_F(HotspotDialog, EachFieldLandsInItsPlaceOfTheTerm) {
    const std::string target = "C:\\Corsi\\altra.pag";
    struct Case {
        const char* form;
        std::string link;
    };
    // The link is put together from the form's prefix, the target and, for the two pop-up forms,
    // the window numbers. The first case gives "*C:\Corsi\altra.pag 11 12 13 14"; the last two
    // drop the numbers although they are typed there too.
    for (const Case& c : {Case{"PopUp/con riquadro", "*" + target + " 11 12 13 14"},
                          Case{"PopUp/no riquadro", "+" + target + " 11 12 13 14"},
                          Case{"Valutazione", "|" + target}, Case{"normale/cont.suono", "-" + target}}) {
        SCOPED_TRACE(c.form);
        fresh_case();
        open_text(kBackground);
        set_mode("voduru");
        Window d = open({0, 0, 1, 1}, "nuovo", "nessuna", "niente");
        // All eight numbers differ, so two swapped fields cannot go unnoticed.
        const char* map[] = {"101", "102", "103", "104"};
        for (int i = 0; i < 4; ++i) platform::ctl_SetText(d, kMap[i], map[i]);
        pick(d, kLook, "raised");
        // The form is picked before the window numbers are typed, because picking a form can
        // overwrite those four fields.
        pick(d, kForm, c.form);
        for (int i = 0; i < 4; ++i) platform::ctl_SetText(d, kWindow[i], std::to_string(11 + i));
        platform::ctl_SetText(d, kTarget, target);
        press(d, kApply);
        EXPECT_EQ(stored_list<Coord>("coordinate"), (std::vector<Coord>{{{101, 102, 103, 104}, c.link, "raised"}}));
    }
}

TEST_F(HotspotDialog, LookAndWindowFormListsFollowTheAuthorsChoices) {
    picture_file("sopra.bmp", Qt::red);
    picture_file("altra.bmp", Qt::blue);
    Window d = open({0, 0, 1, 1}, "nuovo", "*C:\\Corsi\\p.pag 1 2 3 4", "C:\\Corsi\\sopra.bmp");
    // A spot whose look is a picture shows that file in the list where "altra immagine" otherwise
    // stands.
    EXPECT_EQ(items(d, kLook), (std::vector<std::string>{"niente", "inset", "raised", "C:\\Corsi\\sopra.bmp"}));
    EXPECT_EQ(selected(d, kLook), "C:\\Corsi\\sopra.bmp");
    EXPECT_EQ(selected(d, kForm), "PopUp/con riquadro");
    EXPECT_EQ(text(d, kTarget), "C:\\Corsi\\p.pag");
    EXPECT_EQ(text(d, 10374), "4");
    pick(d, kLook, "inset");
    EXPECT_TRUE(modals->log().empty()) << "a keyword look opens nothing";
    // The answer is queued before the pick, since picking the picture item opens the file choice
    // at once.
    modals->push(dialogs_test::chosen(0, "C:\\Corsi\\altra.bmp"));
    pick(d, kLook, "C:\\Corsi\\sopra.bmp");
    EXPECT_EQ(modals->log().back().title, "Scegli l'immagine");
    // The newly chosen picture stands first in the list and is also the selected item.
    EXPECT_EQ(items(d, kLook).front(), "C:\\Corsi\\altra.bmp");
    EXPECT_EQ(selected(d, kLook), "C:\\Corsi\\altra.bmp");
    modals->push(platform::answer_cancel());
    pick(d, kLook, "niente");
    pick(d, kLook, "C:\\Corsi\\altra.bmp");
    EXPECT_EQ(selected(d, kLook), "C:\\Corsi\\altra.bmp") << "a cancelled choice keeps the item";
    // Picking this form puts 1 in the first window field, and the next form sets all four back to
    // 0. Numbers typed before a change of form are therefore not kept.
    pick(d, kForm, "Valutazione");
    EXPECT_EQ(text(d, 10371), "1");
    pick(d, kForm, "Una-altra");
    for (int id : kWindow) EXPECT_EQ(text(d, id), "0");
}

TEST_F(HotspotDialog, AMapFieldThatIsNoNumberGetsTheNoteAndKeepsTheStoredSpot) {
    const Coord c{{5, 6, 70, 80}, "<pag.successiva>", "inset"};
    open_canonical(kBackground + pagedb::term_to_string(pagedb::list_fact("coordinate", std::vector<Coord>{c})) + "\n");
    const QByteArray before = raw("pagina.pag");
    Window d = open_stored(c);
    // The second character is the letter O, not a zero. A conversion that stopped at the first bad
    // character would accept 7 and move the spot's edge.
    platform::ctl_SetText(d, 10065, "7O");
    modals->push(platform::answer_button(0));
    press(d, kApply);
    EXPECT_EQ(notes(), std::vector<std::string>{dialogs::kNoteDatiNonCompleti});
    // Bad input closes the dialog after the note, with the file untouched; a failed write, tested
    // further down, leaves it open.
    EXPECT_FALSE(platform::win_Exists(d));
    EXPECT_EQ(raw("pagina.pag"), before);
    EXPECT_EQ(state_string("voduru_zureduv1"), "normale");
    platform::flush_events();
    // The page is back from its file: the spot opens and applies again.
    d = open_stored(c);
    press(d, kApply);
    EXPECT_EQ(raw("pagina.pag"), before);
}

TEST(MapLine, OnlyARealLineOfTheListIsCut) {
    const std::string figlia = "coordinate_figlia([coord_figlia(1,2,3,4,\"#a.pag\",\"niente\")])\n";
    struct Case {
        const char* name;
        std::string text, expected;
    };
    // Only a line that begins with the list's head is cut, together with its line feed, and one
    // line per call. In kTrap the head follows a backslash and an "n", two characters inside a
    // string and no line break, so it does not begin a line.
    const Case cases[] = {
        {"line in the middle", kBackground + figlia + "midi(\"a.mid\",\"\")\n", kBackground + "midi(\"a.mid\",\"\")\n"},
        {"first line", figlia + kBackground, kBackground},
        {"last line without its line feed", kBackground + figlia.substr(0, figlia.size() - 1), kBackground},
        {"the head inside a text object's string", kBackground + kTrap + figlia, kBackground + kTrap},
        {"only inside a string", kBackground + kTrap, kBackground + kTrap},
        {"the first of two lines", figlia + figlia, figlia},
        {"no line", kBackground, kBackground},
    };
    for (const Case& c : cases) EXPECT_EQ(dialogs::elimina_superfluo(c.text), c.expected) << c.name;
    // The counterpart for coordinate_vr leaves a coordinate_figlia line alone.
    EXPECT_EQ(dialogs::elimina_superfluo1("coordinate_vr([])\n" + figlia), figlia);
}

// Works on a page that holds both map lines, a text object with a false head before them and a
// midi line after them. The mode set before the dialog opens decides which list Apply writes:
// "marcatura sottofinestra" goes to coordinate_figlia, "marcatura panorama" to coordinate_vr.
class MarkingModes : public HotspotDialog {
protected:
    void SetUp() override {
        HotspotDialog::SetUp();
        prepare();
    }
    // Kept apart from SetUp() so that a test can start again from the same page for each mode.
    void prepare() {
        fresh_case();
        // The midi line comes last, so a rewritten map line moving to the end of the file changes
        // the order visibly.
        file = write_page("pagina.pag", kBackground + kTrap + "coordinate_figlia([coord_figlia(1,2,3,4,\"nessuna\",\"niente\")])\n" +
                                            "coordinate_vr([coord_vr(5,6,7,8,\"<pag.successiva>\")])\n" + "midi(\"a.mid\",\"\")\n");
        open_page(file, "");
        platform::win_SendEvent(page, platform::ev_update(platform::win_GetClientRect(page)));
    }
    // Opens the dialog as the sub-window does after a band from (10, 20) to (40, 60).
    Window mark(const char* mode) {
        set_mode(mode);
        return open({10, 20, 40, 60}, "nuovo", "nessuna", "niente");
    }
};

TEST_F(MarkingModes, ApplyReplacesOnlyTheRealMapLineAndPutsItLast) {
    struct Case {
        const char* mode;
        std::string kept_line, new_line;
    };
    // The new spot goes in front of the stored one in its list. A coord_vr term has no place for a
    // look, so the "raised" picked in both cases appears only in the coordinate_figlia line.
    const Case cases[] = {
        {"marcatura sottofinestra", "coordinate_vr([coord_vr(5,6,7,8,\"<pag.successiva>\")])",
         "coordinate_figlia([coord_figlia(10,20,40,60,\"#C:\\\\Corsi\\\\b.pag\",\"raised\"),coord_figlia(1,2,3,4,\"nessuna\",\"niente\")])"},
        {"marcatura panorama", "coordinate_figlia([coord_figlia(1,2,3,4,\"nessuna\",\"niente\")])",
         "coordinate_vr([coord_vr(10,20,40,60,\"#C:\\\\Corsi\\\\b.pag\"),coord_vr(5,6,7,8,\"<pag.successiva>\")])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        prepare();
        const std::string before = text_of("pagina.pag");
        Window d = mark(c.mode);
        pick(d, kLook, "raised");
        platform::ctl_SetText(d, kTarget, "C:\\Corsi\\b.pag");
        press(d, kApply);
        EXPECT_FALSE(platform::win_Exists(d));
        // The false head, the other map line and the midi line keep their order; the rewritten
        // line follows them.
        EXPECT_EQ(text_of("pagina.pag"),
                  kBackground + kTrap + c.kept_line + "\n" + "midi(\"a.mid\",\"\")\n" + c.new_line + "\n");
        // The backup must hold the text from before Apply. Its line ends are turned into plain
        // line feeds to match text_of().
        EXPECT_EQ(bytes_of("c/Corsi/pagina.BAK").replace("\r\n", "\n").toStdString(), before);
        EXPECT_EQ(snapshots(), std::vector<std::string>{file + "|" + before}) << "the marking can be undone";
        EXPECT_EQ(state_string("voduru_zureduv"), "voduru");
        EXPECT_EQ(state_string("voduru_zureduv1"), "normale");
        EXPECT_FALSE(pagedb::database_stato().contains(pagedb::Pattern::any("finestra_modeless")));
        // Undo brings back the whole earlier text, including the old place of the map line.
        command(shell::kCmdRipristina);
        EXPECT_EQ(text_of("pagina.pag"), before);
    }
}

TEST_F(MarkingModes, AWriteFailureLeavesTheFileAsItWasAndTheDialogOpen) {
    const QByteArray before = raw("pagina.pag");
    Window d = mark("marcatura sottofinestra");
    platform::ctl_SetText(d, kTarget, "C:\\Corsi\\b.pag");
    // Set only after the dialog is open, so that the write which fails is the one made by Apply.
    platform::fail_next_write_after(0);
    modals->push(platform::answer_button(0));
    press(d, kApply);
    EXPECT_EQ(raw("pagina.pag"), before);
    EXPECT_TRUE(snapshots().empty());
    ASSERT_EQ(notes().size(), 1u);
    EXPECT_TRUE(platform::win_Exists(d));
    // The marking mode survives the failure; without it the second Apply would not know which list
    // to write.
    EXPECT_EQ(state_string("voduru_zureduv"), "marcatura sottofinestra");
    platform::flush_events();
    press(d, kApply);  // the next try writes
    EXPECT_FALSE(platform::win_Exists(d));
    // The stored spot and the new one: the failed try left no extra copy.
    EXPECT_EQ(stored_list<CoordFiglia>("coordinate_figlia").size(), 2u);
}

TEST_F(MarkingModes, CancelAndBadInputGiveThePageEditingBack) {
    const QByteArray before = raw("pagina.pag");
    // Both modes use the same page without preparing it again, because neither cancelling nor bad
    // input may write to it.
    for (const char* mode : {"marcatura sottofinestra", "marcatura panorama"}) {
        SCOPED_TRACE(mode);
        Window d = mark(mode);
        press(d, kCancel);
        EXPECT_FALSE(platform::win_Exists(d));
        EXPECT_EQ(state_string("voduru_zureduv"), "voduru");
        EXPECT_EQ(state_string("voduru_zureduv1"), "normale");
        EXPECT_FALSE(pagedb::database_stato().contains(pagedb::Pattern::any("finestra_modeless")));
        EXPECT_FALSE(pagedb::database_stato().contains(pagedb::Pattern::any("finestra_dialogo_coord")));
        d = mark(mode);
        // An empty top field counts as bad input, just like text that is no number.
        platform::ctl_SetText(d, 10369, "");
        modals->push(platform::answer_button(0));
        press(d, kApply);
        EXPECT_EQ(notes().back(), dialogs::kNoteDatiNonCompleti);
        EXPECT_FALSE(platform::win_Exists(d));
        EXPECT_EQ(state_string("voduru_zureduv"), "voduru");
        EXPECT_EQ(state_string("voduru_zureduv1"), "normale");
        EXPECT_EQ(raw("pagina.pag"), before);
    }
}

TEST_F(MarkingModes, AReopenedSpotIsReplacedInPlaceOfTheOldOne) {
    set_mode("marcatura sottofinestra");
    // For this kind the link and the look sit in the second and third strings and the first stays
    // empty, whereas open_stored() puts them in the first and second.
    editing::seleziona(editing::Oggetto{page, "coordinate figlia", "", "nessuna", "niente", {1, 2, 3, 4}, {}});
    Window d = open({1, 2, 3, 4}, "aggiorna", "nessuna", "niente");
    platform::ctl_SetText(d, 10065, "33");
    press(d, kApply);
    // The right edge goes from 3 to 33 and the list still has one spot, so the old one was
    // replaced and not joined by a copy.
    EXPECT_EQ(stored_list<CoordFiglia>("coordinate_figlia"), (std::vector<CoordFiglia>{{{1, 2, 33, 4}, "nessuna", "niente"}}));
}

}  // namespace
