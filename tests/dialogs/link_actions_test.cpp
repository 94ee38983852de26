// The link-action chooser: what each pick inserts into the action box, the stored strings the two
// builders make, and the read-back of a stored string.
#include <gtest/gtest.h>

#include <QFile>

#include "dialogs/link_actions.h"
#include "platform/gui/dialog.h"
#include "platform/gui/window.h"
#include "platform/host/files.h"
#include "tests/dialogs/dialogs_fixture.h"

namespace {

using dialogs::AzioneLetta;
using dialogs_test::DialogsFixture;
using platform::ModalAnswer;
using platform::Window;

TEST(LinkActionBuilders, AggiungiAsterixAndRotturaByWindowTypeAndTarget) {
    struct Case {
        // No value means that the builder gives no string, as for a page under an unknown window
        // type.
        std::string type, target;
        std::optional<std::string> asterix, rottura;
    };
    const std::string page = "c:\\corso\\p.pag";
    // The type picks a one-character prefix, and only the two PopUp types add the edges. Keywords
    // and sounds pass unchanged, even under an unknown type. A sound is told by the file's own
    // extension, so a page inside a folder named suoni.wav still becomes a link.
    const std::vector<Case> cases{
        {"normale/stop suono", page, "#" + page, "#" + page},
        {"normale/cont.suono", page, "-" + page, "-" + page},
        {"PopUp/con riquadro", page, "*" + page + " 10 20 300 400", "*" + page + " 010 20 300 400"},
        {"PopUp/no riquadro", page, "+" + page + " 10 20 300 400", "+" + page + " 010 20 300 400"},
        {"Valutazione", page, "|" + page, "|" + page},
        {"Una-altra", page, "\xB0" + page, "\xB0" + page},
        {"vai alla principale", page, "!" + page, "!" + page},
        {"sconosciuta", page, std::nullopt, std::nullopt},
        {"sconosciuta", "nessuna", "nessuna", "nessuna"},
        {"PopUp/con riquadro", "<storia>", "<storia>", "<storia>"},
        {"Una-altra", "C:\\SUONI\\A.WAV", "C:\\SUONI\\A.WAV", "C:\\SUONI\\A.WAV"},
        // One test by extension for every sound: no sound becomes a page link.
        {"normale/stop suono", "c:\\x.au", "c:\\x.au", "c:\\x.au"},
        {"normale/stop suono", "c:\\x.mp3", "c:\\x.mp3", "c:\\x.mp3"},
        {"normale/stop suono", "c:\\suoni.wav\\p.pag", "#c:\\suoni.wav\\p.pag", "#c:\\suoni.wav\\p.pag"},
    };
    for (const Case& c : cases) {
        // The first builder formats four integers, while the second is handed the edges as text
        // and copies them. Passing "010" makes the difference visible: "10 20 300 400" from one,
        // "010 20 300 400" from the other.
        EXPECT_EQ(dialogs::aggiungi_asterix(c.type, c.target, 10, 20, 300, 400), c.asterix) << c.type << " " << c.target;
        EXPECT_EQ(dialogs::rottura(c.type, c.target, "010 20 300 400"), c.rottura) << c.type << " " << c.target;
    }
}

TEST(LinkActionBuilders, ReadBackSplitsTheStoredString) {
    struct Case {
        std::string action;
        AzioneLetta read;
    };
    // The second value is an index into tipi_di_finestra. A pop-up string needs a page and four
    // edges; with only "1 2" it is kept whole as type 0. For "|" only that mark is removed, yet
    // the edges inside are still read. The literal after \xB0 is split because c is a hexadecimal
    // digit and would join the escape.
    const std::vector<Case> cases{
        {"#c:\\p.pag", {"c:\\p.pag", 0}},
        {"-c:\\p.pag", {"c:\\p.pag", 1}},
        {"+c:\\P.PAG 10 20 300 400", {"c:\\P.PAG", 3, "10", "20", "300", "400"}},
        {"*c:\\corso.2\\p.pag 1 2 3 4", {"c:\\corso.2\\p.pag", 2, "1", "2", "3", "4"}},
        {"*senza pagina", {"*senza pagina", 0}},
        {"*c:\\p.pag 1 2", {"*c:\\p.pag 1 2", 0}},
        {"|5 *c:\\p.pag 1 2 3 4;bravo", {"5 *c:\\p.pag 1 2 3 4;bravo", 4, "1", "2", "3", "4"}},
        {"\xB0" "c:\\p.pag", {"c:\\p.pag", 5}},
        {"!c:\\p.pag", {"c:\\p.pag", 6}},
        {"<pag.successiva>", {"<pag.successiva>", 0}},
        {"nessuna", {"nessuna", 0}},
    };
    for (const Case& c : cases) {
        const AzioneLetta r = dialogs::trova_link_e_aster(c.action);
        EXPECT_EQ(r.text, c.read.text) << c.action;
        EXPECT_EQ(r.window_type, c.read.window_type) << c.action;
        // Edges are compared as text. Rows that list none expect the defaults of AzioneLetta.
        EXPECT_EQ(std::vector<std::string>({r.left, r.top, r.right, r.bottom}),
                  std::vector<std::string>({c.read.left, c.read.top, c.read.right, c.read.bottom}))
            << c.action;
    }
    // What is read back builds the same string again.
    for (const std::string stored : {"+c:\\P.PAG 10 20 300 400", "#c:\\p.pag", "!c:\\p.pag", "\xB0x.pag"}) {
        // For example, "+c:\P.PAG 10 20 300 400" reads as type 3 with its four edges, and the
        // type's name then brings the "+" back. Strings without edges must still yield numeric
        // text, since std::stoi throws on anything else.
        const AzioneLetta r = dialogs::trova_link_e_aster(stored);
        EXPECT_EQ(dialogs::aggiungi_asterix(dialogs::tipi_di_finestra()[r.window_type], r.text, std::stoi(r.left),
                                            std::stoi(r.top), std::stoi(r.right), std::stoi(r.bottom)),
                  stored);
    }
}

// An action box with its window-type selector and link fields, as in the picture-button dialog.
class Chooser : public DialogsFixture {
protected:
    void SetUp() override {
        DialogsFixture::SetUp();
        // A page has to be open first, because it is the parent of the dialog created below.
        open_text("sfondo([colore(16777214,0,0,640,480)],[])\n");
        using platform::ControlDesc;
        platform::DialogDesc desc{"Pulsanti", {0, 0, 300, 200}, {}};
        // Each call appends one control to desc, which is captured by reference, so all calls must
        // come before the dialog is created.
        auto control = [&](int id, int kind, platform::Rct r, std::string text = {}) {
            ControlDesc c;
            c.id = id;
            c.kind = kind;
            c.rect = r;
            c.text = std::move(text);
            desc.controls.push_back(c);
        };
        control(10391, platform::ctl_EditCombo, {0, 0, 200, 100});
        control(10375, platform::ctl_ListBox, {0, 110, 200, 180});
        // The four edge fields are stacked 20 apart: 10371 spans 0 to 18 and 10374 spans 60 to 78.
        // They start at "0", which the tests rely on to see whether a field was filled in.
        for (int id : {10371, 10372, 10373, 10374})
            control(id, platform::ctl_Edit, {210, (id - 10371) * 20, 290, (id - 10371) * 20 + 18}, "0");
        // The handler returns false for every event, so whatever changes in the controls comes
        // from the function under test.
        dialog = platform::win_CreateDynDialog(platform::w_ModelessDialog, desc, page,
                                               platform::Handler([](Window, const platform::Event&) { return false; }));
        box = platform::win_GetCtlHandle(dialog, 10391);
        for (const char* name : {"nessuna", "altra pagina"}) platform::lbox_Add(box, -1, name);
        const Window types = platform::win_GetCtlHandle(dialog, 10375);
        // Types are added in the order of tipi_di_finestra, so a list position equals a window
        // type.
        for (const std::string& t : dialogs::tipi_di_finestra()) platform::lbox_Add(types, -1, t);
    }
    void type(int index) { platform::lbox_SetSel(platform::win_GetCtlHandle(dialog, 10375), index); }
    std::string top() const { return platform::lbox_GetItem(box, 0); }
    std::string edit() const { return platform::win_GetText(box); }

    Window dialog, box;
};

TEST_F(Chooser, KeywordPicksOptionsAndPrompts) {
    EXPECT_TRUE(dialogs::se_è(box, "pag.successiva"));
    EXPECT_TRUE(dialogs::se_è(box, "pag.successiva"));
    EXPECT_EQ(platform::lbox_GetItem(box, 1), "<pag.successiva>");
    EXPECT_EQ(edit(), "<pag.successiva>");

    // The text of the scripted choice, here "avanti uno", is what ends up between the angle
    // brackets.
    script({dialogs_test::chosen(3, "avanti uno")});
    EXPECT_TRUE(dialogs::se_è(box, "video"));
    EXPECT_EQ(modals->log().back().title, "Opzioni");
    EXPECT_EQ(modals->log().back().items, dialogs::opzioni_di("video"));
    EXPECT_EQ(edit(), "<avanti uno>");

    // Taken after the earlier picks, as the reference for the remaining checks in this test.
    const int count = platform::lbox_CountAll(box);
    script({platform::answer_cancel()});
    EXPECT_FALSE(dialogs::se_è(box, "uscita"));  // a cancelled choice inserts nothing
    EXPECT_EQ(platform::lbox_CountAll(box), count);

    script({platform::answer_text("http://Www.Scuola.it/Lezione.HTM")});
    // The typed address keeps its capitals; only the brackets are added.
    EXPECT_TRUE(dialogs::se_è(box, "http"));
    EXPECT_EQ(edit(), "<http://Www.Scuola.it/Lezione.HTM>");

    EXPECT_FALSE(dialogs::se_è(box, "nessuna"));
    EXPECT_FALSE(dialogs::se_è(box, "*indice"));

    // No score without the link window and the type "Valutazione": a note, nothing inserted.
    script({platform::answer_button(0)});
    // The result is true although nothing is inserted, so a true result alone does not mean that
    // the box changed.
    EXPECT_TRUE(dialogs::se_è(box, "punteggio"));
    EXPECT_EQ(modals->log().back().text, dialogs::kNotePunteggio);
    // The one extra entry is the http address added earlier; the score pick adds nothing.
    EXPECT_EQ(platform::lbox_CountAll(box), count + 1);
}

TEST_F(Chooser, OtherPageCompletesTheLinkWindowAndOnlyReadsThePage) {
    const std::string other = write_page("altra.pag", "sfondo([colore(16777214,0,0,800,600)],[])\n");
    // Made read-only so that the check further down can tell whether reading the page's size
    // altered its attributes.
    QFile::setPermissions(host("c/Corsi/altra.pag"), QFile::ReadOwner);
    platform::ctl_SetText(dialog, 10371, "10");
    platform::ctl_SetText(dialog, 10372, "20");

    // With type 0 the edges play no part, so the right edge must stay "0" even though the page has
    // a size.
    type(0);
    script({dialogs_test::chosen(0, other)});
    EXPECT_TRUE(dialogs::se_è(box, "altra pagina"));
    EXPECT_EQ(edit(), other);
    EXPECT_EQ(platform::ctl_GetText(dialog, 10373), "0");

    // A pop-up type gets its far edges from the near ones plus the page size: 10 + 800 = 810 and
    // 20 + 600 = 620.
    type(3);
    script({dialogs_test::chosen(0, other)});
    EXPECT_TRUE(dialogs::se_è(box, "altra pagina"));
    EXPECT_EQ(platform::ctl_GetText(dialog, 10373), "810");
    EXPECT_EQ(platform::ctl_GetText(dialog, 10374), "620");
    EXPECT_TRUE(platform::is_read_only(other));

    script({platform::answer_cancel()});
    EXPECT_FALSE(dialogs::se_è(box, "altra pagina"));
    // A page that does not exist is refused like a cancelled choice, and the box keeps the
    // previous page.
    script({dialogs_test::chosen(0, "C:\\Corsi\\manca.pag")});
    EXPECT_FALSE(dialogs::se_è(box, "altra pagina"));
    EXPECT_EQ(edit(), other);
}

}  // namespace
