// The style dialogs over a page window: the text style "Configura Font" (`allineamento`), the
// drawing defaults "SETUP DISEGNI" (`setup_default_disegni`) and the text extras "Specifiche
// testo" (`specifiche_testo_semplice`): what each opens with, each control landing in its part
// of the stored value, unchanged values stored unchanged, and bad numbers refused with the note.
#include <gtest/gtest.h>

#include "dialogs/dialog_closing.h"
#include "dialogs/drawing_defaults_dialog.h"
#include "dialogs/text_details_dialog.h"
#include "dialogs/text_style_dialog.h"
#include "editing/install.h"
#include "pagedb/term_text.h"
#include "shell/task_window.h"
#include "tests/dialogs/dialogs_fixture.h"

using namespace dialogs_test;

namespace {



// The tests share one pattern: `run` opens a dialog and works its controls, `state_fact` reads the
// stored result as text, and `set_state` puts a text style back between cases.
class StyleDialogs : public DialogsFixture {
protected:
    void SetUp() override {
        DialogsFixture::SetUp();
        editing::install();
        open_text(kBackground);
        // The tests open the dialogs on these defaults, and the drawing test reads
        // `setup_default_disegni` without checking that it exists.
        shell::set_task_defaults();
        set_mode("voduru");
        picture_file("rosso.bmp", Qt::red);
    }
    // Runs `open` with the dialog filled by `fill`; whether the dialog was still open after it.
    bool run(const std::function<bool()>& open, std::function<void(Window)> fill, int notes = 0) {
        // Shared, because the queued step captures by value: its copy of the pointer still writes
        // to the flag that is returned below.
        auto open_after = std::make_shared<bool>(false);
        modals->push(on_dialog([=](Window d) {
            fill(d);
            *open_after = platform::win_Exists(d);
            // A dialog that the step left open is cancelled here, so the modal call can return. A
            // true result therefore also means that the dialog ended by Cancel.
            if (*open_after) platform::ctl_Click(d, 2);
        }));
        // One button press for each note the step is expected to raise, queued behind the dialog
        // itself. With too few, a note would find no answer.
        for (int i = 0; i < notes; ++i) modals->push(platform::answer_button(0));
        // Checks that the dialog opened at all; whether its input was accepted is told by the
        // result of `run`.
        EXPECT_TRUE(open());
        return *open_after;
    }
    static std::string state_fact(const char* kind) {
        auto f = pagedb::database_stato().first(pagedb::Pattern::any(kind));
        return f ? pagedb::term_to_string(*f) : "<none>";
    }
    // Sets the text style from its fact text: allineamento("...").
    static void set_state(const std::string& text) {
        // Takes what stands between the first and the last quote. In allineamento("0 0 2 2 ...")
        // the first quote is at index 13, so the cut starts at 14. The text must have both quotes.
        const std::size_t open = text.find('"') + 1;
        shell::set_single(pagedb::database_stato(),
                          shell::str_fact("allineamento", text.substr(open, text.rfind('"') - open)));
    }
    static std::string selected(Window d, int id) {
        const Window list = platform::win_GetCtlHandle(d, id);
        // A negative index means that nothing is selected.
        const int i = platform::lbox_GetSelIndex(list);
        return i < 0 ? "<none>" : platform::lbox_GetItem(list, i);
    }
    // Selects by the exact text of the item, so the tests do not depend on the order of the list.
    // If the text is missing the test fails and the selection stays as it was.
    static void select(Window d, int id, const std::string& item) {
        const Window list = platform::win_GetCtlHandle(d, id);
        for (int i = 0; i < platform::lbox_CountAll(list); ++i)
            if (platform::lbox_GetItem(list, i) == item) return platform::lbox_SetSel(list, i);
        ADD_FAILURE() << item << " is not in list " << id;
    }
    // The log also holds dialogs and choices of files and colours, so only entries of the kind
    // `note` are counted, from the given position on.
    std::size_t notes_since(std::size_t from) const {
        std::size_t n = 0;
        for (std::size_t i = from; i < modals->log().size(); ++i) n += modals->log()[i].kind == platform::ModalKind::note;
        return n;
    }
};

TEST_F(StyleDialogs, TextStyleOpensOnTheStartStyleAndEachFieldLandsInItsPlace) {
    std::vector<std::string> opened;
    // The values are collected inside the step, because the controls are gone once the dialog has
    // closed.
    EXPECT_FALSE(run([&] { return dialogs::dlg_configura_font_Create(page); }, [&](Window d) {
        opened = {selected(d, dialogs::kFontEffect), platform::ctl_IsChecked(d, dialogs::kFontLeft) ? "Sinistra" : "?"};
        for (int id : {dialogs::kFontShadowX, dialogs::kFontShadowY, dialogs::kFontShadowColour,
                       dialogs::kFontContourColour, dialogs::kFontAngle})
            opened.push_back(platform::ctl_GetText(d, id));
        platform::ctl_Click(d, 1);
    }));
    // The style holds seven parts divided by blanks: effect, alignment, shadow x, shadow y, shadow
    // colour, contour colour and angle. An effect of 0 shows as "bidimensionale" and an alignment
    // of 0 as left; the other five appear in their fields as they are stored.
    EXPECT_EQ(opened, (std::vector<std::string>{"bidimensionale", "Sinistra", "2", "2", "8421504", "16777215", "0"}));
    EXPECT_EQ(state_fact("allineamento"), "allineamento(\"0 0 2 2 8421504 16777215 0\")");
    // Each control, from that stored style.
    const struct {
        // Each case touches one control, so exactly one of the seven parts may differ: "outline"
        // gives 7 in the first and centre gives 16 in the second. The shadow offset typed as "0x3"
        // is accepted and stored as typed, not turned into 3. For the colour buttons the answer is
        // queued before the click, since the click itself asks for the colour.
        std::function<void(Window)> change;
        const char* style;
    } cases[] = {
        {[](Window d) { select(d, dialogs::kFontEffect, "outline"); }, "7 0 2 2 8421504 16777215 0"},
        {[](Window d) { platform::ctl_Click(d, dialogs::kFontCentre); }, "0 16 2 2 8421504 16777215 0"},
        {[](Window d) { platform::ctl_SetText(d, dialogs::kFontShadowX, "0x3"); }, "0 0 0x3 2 8421504 16777215 0"},
        {[](Window d) { platform::ctl_SetText(d, dialogs::kFontShadowY, "4"); }, "0 0 2 4 8421504 16777215 0"},
        {[this](Window d) { modals->push(colour(255)); platform::ctl_Click(d, dialogs::kFontShadowButton); },
         "0 0 2 2 255 16777215 0"},
        {[this](Window d) { modals->push(colour(65280)); platform::ctl_Click(d, dialogs::kFontContourButton); },
         "0 0 2 2 8421504 65280 0"},
        {[](Window d) { platform::ctl_SetText(d, dialogs::kFontAngle, "45"); }, "0 0 2 2 8421504 16777215 45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        // Without this reset the change of one case would show up in the next.
        set_state("allineamento(\"0 0 2 2 8421504 16777215 0\")");
        EXPECT_FALSE(run([&] { return dialogs::dlg_configura_font_Create(page); }, [&](Window d) {
            c.change(d);
            platform::ctl_Click(d, 1);
        }));
        EXPECT_EQ(state_fact("allineamento"), std::string("allineamento(\"") + c.style + "\")");
    }
}

TEST_F(StyleDialogs, TextStyleRefusesBadNumbersAndCancelPutsTheAlignmentBack) {
    const std::string start = "allineamento(\"0 16 2 2 8421504 16777215 0\")";
    for (int id : {dialogs::kFontShadowX, dialogs::kFontShadowY, dialogs::kFontShadowColour, dialogs::kFontContourColour,
                   dialogs::kFontAngle}) {
        SCOPED_TRACE(id);
        set_state(start);
        const std::size_t from = modals->log().size();
        // True means that the dialog is still open after the note, so the author can correct the
        // field; `run` then cancels it. The last argument queues the answer to that note.
        EXPECT_TRUE(run([&] { return dialogs::dlg_configura_font_Create(page); }, [&](Window d) {
            // "2 3" matters because the parts are divided by blanks: stored as it is, it would
            // make eight parts out of seven and shift the ones behind it.
            platform::ctl_SetText(d, id, id == dialogs::kFontShadowColour ? "grigio" : "2 3");
            platform::ctl_Click(d, 1);
        }, 1));
        EXPECT_EQ(notes_since(from), 1u);
        EXPECT_EQ(state_fact("allineamento"), start);
    }
    // The alignment is stored at the click, before Apply: 16 becomes 32 while the dialog is open.
    // The Cancel that `run` sends must therefore put the old style back, which the check after it
    // confirms.
    EXPECT_TRUE(run([&] { return dialogs::dlg_configura_font_Create(page); }, [&](Window d) {
        platform::ctl_Click(d, dialogs::kFontRight);
        EXPECT_EQ(state_fact("allineamento"), "allineamento(\"0 32 2 2 8421504 16777215 0\")") << "stored at the click";
    }));
    EXPECT_EQ(state_fact("allineamento"), start);
    // A style the dialog cannot show opens nothing.
    for (const char* style : {"allineamento(\"8 0 2 2 8421504 16777215 0\")", "allineamento(\"0 8 2 2 0 0 0\")",
                              "allineamento(\"0 0 due 2 0 0 0\")"}) {
        // The styles fail in different parts: an effect of 8, an alignment of 8, and a word where
        // the shadow's x should be a number.
        set_state(style);
        // No step is queued, because the call has to return false without opening a dialog.
        EXPECT_FALSE(dialogs::dlg_configura_font_Create(page)) << style;
    }
}

TEST_F(StyleDialogs, DrawingDefaultsOpenOnTheStoredOnesAndEachFieldLandsInItsPlace) {
    // The fifth argument is the font, which the dialog has no part in. It is kept here so that
    // each later result can be compared with it.
    const auto stored_font = pagedb::database_stato().first(pagedb::Pattern::any("setup_default_disegni"))->args()[4];
    // Puts the first four arguments into a short term "d" so the expected texts stay brief, and
    // checks the font on its own. The order is fill, pen, pen colour, background colour.
    const auto defaults = [&] {
        const auto f = pagedb::database_stato().first(pagedb::Pattern::any("setup_default_disegni"));
        EXPECT_EQ(f->args()[4], stored_font) << "the font is kept";
        return pagedb::term_to_string(Term::compound("d", {f->args()[0], f->args()[1], f->args()[2], f->args()[3]}));
    };
    // The whole fact, font included, is copied so that it can be put back before each case.
    const Term start = *pagedb::database_stato().first(pagedb::Pattern::any("setup_default_disegni"));
    std::vector<std::string> opened;
    EXPECT_FALSE(run([&] { return dialogs::dlg_setup_disegni_Create(page); }, [&](Window d) {
        opened = {selected(d, dialogs::kDisegniFill), selected(d, dialogs::kDisegniPen),
                  platform::ctl_GetText(d, dialogs::kDisegniPenColour), platform::ctl_GetText(d, dialogs::kDisegniBackColour)};
        platform::ctl_Click(d, 1);
    }));
    EXPECT_EQ(opened, (std::vector<std::string>{"trasparente", "1", "0", "0"}));
    EXPECT_EQ(defaults(), "d(\"trasparente\",\"1\",0,0)");
    // The pen is stored as a string and the colours as numbers. A typed colour is rounded, so
    // "254.5" becomes 255. The entry at index 2 of the fill list is "solido".
    const struct {
        std::function<void(Window)> change;
        const char* expected;
    } cases[] = {
        {[](Window d) { platform::lbox_SetSel(platform::win_GetCtlHandle(d, dialogs::kDisegniFill), 2); },
         "d(\"solido\",\"1\",0,0)"},
        {[](Window d) { select(d, dialogs::kDisegniFill, "righe diagonali"); }, "d(\"righe diagonali\",\"1\",0,0)"},
        {[](Window d) { select(d, dialogs::kDisegniPen, "7"); }, "d(\"trasparente\",\"7\",0,0)"},
        {[this](Window d) { modals->push(colour(16711680)); platform::ctl_Click(d, dialogs::kDisegniPenButton); },
         "d(\"trasparente\",\"1\",16711680,0)"},
        {[](Window d) { platform::ctl_SetText(d, dialogs::kDisegniBackColour, "254.5"); }, "d(\"trasparente\",\"1\",0,255)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // Every case starts from the same defaults, so only the control it changes can differ in
        // the result.
        shell::set_single(pagedb::database_stato(), start);
        EXPECT_FALSE(run([&] { return dialogs::dlg_setup_disegni_Create(page); }, [&](Window d) {
            c.change(d);
            platform::ctl_Click(d, 1);
        }));
        EXPECT_EQ(defaults(), c.expected);
    }
    EXPECT_EQ(text_of("pagina.pag"), kBackground) << "nothing is saved";
}

TEST_F(StyleDialogs, DrawingDefaultsRefuseABadColourAndCancelChangesNothing) {
    const std::string before = state_fact("setup_default_disegni");
    for (int id : {dialogs::kDisegniPenColour, dialogs::kDisegniBackColour}) {
        const std::size_t from = modals->log().size();
        EXPECT_TRUE(run([&] { return dialogs::dlg_setup_disegni_Create(page); }, [&](Window d) {
            // A valid change is made beside the bad colour. The fact must stay as it was, so one
            // bad field keeps the good ones from being stored too.
            select(d, dialogs::kDisegniPen, "5");
            platform::ctl_SetText(d, id, "rosso");
            platform::ctl_Click(d, 1);
        }, 1));
        EXPECT_EQ(notes_since(from), 1u);
        EXPECT_EQ(state_fact("setup_default_disegni"), before);
    }
    // Here the step clicks Cancel itself, so `run` finds the dialog closed and returns false. A
    // cancelled colour choice must leave the field at "0".
    EXPECT_FALSE(run([&] { return dialogs::dlg_setup_disegni_Create(page); }, [&](Window d) {
        modals->push(platform::answer_cancel());
        platform::ctl_Click(d, dialogs::kDisegniPenButton);
        EXPECT_EQ(platform::ctl_GetText(d, dialogs::kDisegniPenColour), "0");
        platform::ctl_Click(d, 3);
        EXPECT_TRUE(platform::win_Exists(d)) << "\"A&iuto\" does nothing";
        platform::ctl_Click(d, 2);
    }));
    EXPECT_EQ(state_fact("setup_default_disegni"), before);
    // With no stored defaults there is nothing to open on, and the call returns false without a
    // dialog.
    pagedb::database_stato().remove_all("setup_default_disegni");
    EXPECT_FALSE(dialogs::dlg_setup_disegni_Create(page));
}

TEST_F(StyleDialogs, TextExtrasStoreWhatTheControlsShowAndKeepAStoredSpecUnchanged) {
    // Opens the dialog on the given details and link, with the colour fixed at "0". The inner
    // lambda copies the strings and hands `run` a call without arguments.
    const auto open = [this](const std::string& details, const std::string& link, std::function<void(Window)> fill) {
        return run([=, this] { return dialogs::dlg_specifiche_testo_Create(page, details, link, "0"); }, fill);
    };
    // Stored values opened and applied unchanged (the caller drops the "@").
    for (const auto& [details, stored] : std::vector<std::pair<std::string, std::string>>{
             {"Lineare a D;Laser", "@Lineare a D;Laser"},
             {"spirale;C:\\Corsi\\suono.wav", "spirale;C:\\Corsi\\suono.wav"},
             {"C:\\Corsi\\rosso.bmp;Macchina da scrivere", "C:\\Corsi\\rosso.bmp;Macchina da scrivere"},
             {"", ""}}) {
        // The details are a movement and a sound divided by ";". "Lineare a D" gains a leading "@"
        // when stored, whereas "spirale" and a picture's path do not, and empty details stay
        // empty. A path can stand in either half.
        SCOPED_TRACE(details);
        std::string shown;
        EXPECT_FALSE(open(details, "#C:\\Corsi\\due.pag", [&](Window d) {
            shown = selected(d, dialogs::kSpecMovimento) + "|" + selected(d, dialogs::kSpecSuono);
            platform::ctl_Click(d, 1);
        }));
        // The link and the colour must come back untouched as well, so the whole fact is compared.
        // The selections shown are added to the message if it differs.
        EXPECT_EQ(state_fact("specifiche_testo_semplice"),
                  pagedb::term_to_string(Term::compound("specifiche_testo_semplice",
                                                        {Term::string(stored), Term::string("#C:\\Corsi\\due.pag"),
                                                         Term::string("0")})))
            << shown;
    }
    // Each control landing in its place, and cancelled choices going back.
    const struct {
        // Every case begins with "spirale;Laser". "Nessun suono" drops the sound together with its
        // ";", which leaves "@Dissolvenza".
        std::function<void(Window)> change;
        const char* details;
        const char* link;
        const char* colour;
    } cases[] = {
        {[](Window d) { select(d, dialogs::kSpecMovimento, "Dissolvenza"); select(d, dialogs::kSpecSuono, "Nessun suono"); },
         "@Dissolvenza", "", "0"},
        {[this](Window d) {
             // Selecting "sfondo" or "Qualsiasi File" asks for a file at once, so the answer is
             // queued before each selection. After a cancel the list returns to its earlier entry,
             // and the details are stored unchanged.
             modals->push(platform::answer_cancel());
             select(d, dialogs::kSpecMovimento, "sfondo");
             modals->push(platform::answer_cancel());
             select(d, dialogs::kSpecSuono, "Qualsiasi File");
         }, "spirale;Laser", "", "0"},
        {[this](Window d) {
             // The path of the chosen picture takes the place of the movement, while the sound
             // behind the ";" stays.
             modals->push(chosen(0, "C:\\Corsi\\rosso.bmp"));
             select(d, dialogs::kSpecMovimento, "sfondo");
         }, "C:\\Corsi\\rosso.bmp;Laser", "", "0"},
        {[this](Window d) {
             // The chosen page is stored with a "#" in front of its path, and the colour as a
             // decimal string. Neither touches the details.
             modals->push(chosen(0, "C:\\Corsi\\pagina.pag"));
             platform::ctl_Click(d, dialogs::kSpecLinkButton);
             modals->push(colour(16777215));
             platform::ctl_Click(d, dialogs::kSpecColoreButton);
         }, "spirale;Laser", "#C:\\Corsi\\pagina.pag", "16777215"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.details);
        // The starting values are passed in as arguments, so the fact stored by the case before
        // needs no reset.
        EXPECT_FALSE(open("spirale;Laser", "", [&](Window d) {
            c.change(d);
            platform::ctl_Click(d, 1);
        }));
        EXPECT_EQ(state_fact("specifiche_testo_semplice"),
                  pagedb::term_to_string(Term::compound(
                      "specifiche_testo_semplice", {Term::string(c.details), Term::string(c.link), Term::string(c.colour)})));
    }
    // For these two calls no step is queued: values that the dialog cannot show make it return
    // false without opening.
    EXPECT_FALSE(dialogs::dlg_specifiche_testo_Create(page, "", "C:\\pagina.pag", "0")) << "a link without \"#\"";
    EXPECT_FALSE(dialogs::dlg_specifiche_testo_Create(page, "volo", "", "0")) << "a movement not in the list";
}

}  // namespace
