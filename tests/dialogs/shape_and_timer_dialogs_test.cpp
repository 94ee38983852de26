// The shapes dialog "Forme" and the page timer dialog "Timer" over a page window: what each opens
// with, each control landing in its argument of the stored record, a stored record opened and
// applied unchanged keeping the page file byte for byte, and bad numbers refused with the note.
#include <gtest/gtest.h>

#include <QFile>

#include "dialogs/dialog_closing.h"
#include "dialogs/shape_dialog.h"
#include "dialogs/shape_preview.h"
#include "dialogs/timer_dialog.h"
#include "editing/install.h"
#include "editing/open_shape.h"
#include "editing/selection_state.h"
#include "pagedb/term_text.h"
#include "shell/handles.h"
#include "platform/host/files.h"
#include "shell/task_window.h"
#include "tests/dialogs/dialogs_fixture.h"

using namespace dialogs_test;

namespace {


// The start-up shape in the rectangle (10, 20, 110, 90).
pagedb::FormaL start_shape() {
    // The baseline of the shape tests: the values stand in the field order of FormaL, and a test
    // copies the record and alters just the fields it expects to change.
    return {"", 2000, 0, 1, 8421504, 0, 8421504, 1, 3, 16777215, 128, 0, 3, 0, 128, 0, 3, 5, 5, 0, {10, 20, 110, 90}};
}

// A dialog gets its input from facts set before it opens: the rectangle in the page database and
// the condition in the state database. The outcome is read back from the page file. The shapes
// dialog is modal and driven by a queued script, while the timer dialog stays open beside the
// test, which acts on it directly.
class DialogPage : public DialogsFixture {
protected:
    void SetUp() override {
        DialogsFixture::SetUp();
        editing::install();
        QFile catalogue(PELAGRIN_SOURCE_DIR "/program/forme.lst");
        // A fatal failure here makes gtest skip the test body, so no test goes on without the
        // shape catalogue.
        ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
        // The program's real catalogue is copied to where the dialog looks for it, so the shape
        // names and numbers in the tests are those of forme.lst.
        make_file("c/Corsi/forme.lst", catalogue.readAll());
        picture_file("rosso.bmp", Qt::red);
        shell::set_task_defaults();
        set_mode("voduru");
    }
    // Defaults and mode are set again after the page is opened, so that a test starts from them
    // whatever the opening did to the state.
    void start(const std::string& text) {
        open_text(text);
        shell::set_task_defaults();
        set_mode("voduru");
    }
    // Both dialogs fill their four rectangle fields from this fact when they open on a new object.
    static void rectangle(const pagedb::Rct& r) {
        editing::set_rct_fact(pagedb::database_pagina(), "rettangolo_per_voduru", editing::to_rct(r));
    }
    // The tests use "nuovo" for an object being created and "aggiorna" for a stored one being
    // changed.
    static void condition(const std::string& m) {
        shell::set_single(pagedb::database_stato(), shell::str_fact("avi_condizione", m));
    }
    // Reads the page file into a separate database with the same kinds of facts, so the result
    // shows what was written and not what the live database holds. A page without the fact gives
    // an empty vector. Only the first fact of the kind is looked at.
    template <class R>
    std::vector<R> stored(const char* kind) const {
        pagedb::Database db(std::make_unique<pagedb::Type>(pagedb::database_pagina().kinds()));
        pagedb::load_text(db, text_of("pagina.pag"));
        auto fact = db.first(pagedb::Pattern::any(kind));
        if (!fact) return {};
        // A timer is a fact of its own, while all shapes sit in the list inside one forme_l fact.
        // The choice is made at compile time because each conversion fits only its own record
        // type.
        if constexpr (std::is_same_v<R, pagedb::TimerPagina>) return {*pagedb::from_term<R>(*fact)};
        else return pagedb::from_list_fact<R>(*fact).value();
    }
    // Tests that run several cases against one log pass its earlier size, so that notes of
    // previous cases are left out.
    std::vector<std::string> notes(std::size_t from = 0) const {
        std::vector<std::string> out;
        for (std::size_t i = from; i < modals->log().size(); ++i)
            if (modals->log()[i].kind == platform::ModalKind::note) out.push_back(modals->log()[i].text);
        return out;
    }
    static void select(Window d, int id, const std::string& item) {
        const Window list = platform::win_GetCtlHandle(d, id);
        // The return leaves at the first match, so the failure below is reached only when the item
        // is missing.
        for (int i = 0; i < platform::lbox_CountAll(list); ++i)
            if (platform::lbox_GetItem(list, i) == item) return platform::lbox_SetSel(list, i);
        ADD_FAILURE() << item << " is not in list " << id;
    }
    static std::string selected(Window d, int id) {
        const Window list = platform::win_GetCtlHandle(d, id);
        const int i = platform::lbox_GetSelIndex(list);
        return i < 0 ? "<none>" : platform::lbox_GetItem(list, i);
    }
    // A new shape over (10, 20, 110, 90) with the dialog filled by `fill`; whether it was still open.
    bool new_shape(std::function<void(Window)> fill, bool note = false) {
        rectangle({10, 20, 110, 90});
        condition("nuovo");
        // The script holds copies of what it captures, so a plain bool would not carry the result
        // back out; the shared one is seen by both sides.
        auto open_after = std::make_shared<bool>(false);
        modals->push(on_dialog([=](Window d) {
            fill(d);
            platform::ctl_Click(d, 1);
            *open_after = platform::win_Exists(d);
            // A dialog that is still open after OK is closed with button 2, otherwise the modal
            // call would not come to its end.
            if (*open_after) platform::ctl_Click(d, 2);
        }));
        // Queued after the script: the dialog takes the first answer when it opens, and the note
        // raised by OK takes this one.
        if (note) modals->push(platform::answer_button(0));
        EXPECT_TRUE(dialogs::dlg_forme_Create(page));
        platform::flush_events();
        return *open_after;
    }
    // The open timer dialog.
    static Window timer_dialog() {
        // The dialog is found through the state fact that holds its handle as first argument.
        // Without the fact the result is an empty window.
        auto f = pagedb::database_stato().first(pagedb::Pattern::any("finestra_dial_timer_pag"));
        return f ? shell::window_of(f->args()[0]) : Window{};
    }
};

TEST_F(DialogPage, ANewShapeOpensWithTheStartDefaultsAndStoresTheStartShape) {
    start(kBackground);
    std::vector<std::string> opened;
    EXPECT_FALSE(new_shape([&](Window d) {
        opened.push_back(platform::ctl_IsChecked(d, 10237) ? "Rettangoli" : "?");
        // The order of the two loops is the order of the expected list: the family, six
        // selections, then nine texts, 16 strings in all.
        for (int id : {dialogs::kShapeNames, dialogs::kBackgroundStyles, dialogs::kFillStyles, dialogs::kBorderStyle,
                       dialogs::kInnerStyle, dialogs::kOuterStyle})
            opened.push_back(selected(d, id));
        for (int id : {dialogs::kBorderWidth, dialogs::kInnerWidth, dialogs::kOuterWidth, dialogs::kShadowX,
                       dialogs::kShadowY, dialogs::kShapeLeft, dialogs::kShapeTop, dialogs::kShapeRight,
                       dialogs::kShapeBottom})
            opened.push_back(platform::ctl_GetText(d, id));
    }));
    EXPECT_EQ(opened, (std::vector<std::string>{"Rettangoli", "normale", "opaco", "solido", "solido", "nessuno",
                                                "nessuno", "3", "3", "3", "5", "5", "10", "20", "110", "90"}));
    EXPECT_EQ(stored<pagedb::FormaL>("forme_l"), std::vector<pagedb::FormaL>{start_shape()});
    // One Apply leaves one snapshot, while a refused one leaves none, as the test of bad numbers
    // checks.
    EXPECT_EQ(snapshots().size(), 1u);
    EXPECT_EQ(pagedb::term_to_string(*pagedb::database_pagina().first(pagedb::Pattern::any("tipo_operazione"))),
              "tipo_operazione(\"lead\")");
}

// Each control lands in its field of the stored shape, as Apply composes it from the controls.
TEST_F(DialogPage, EachShapeControlLandsInItsField) {
    using F = pagedb::FormaL;
    // Each case pairs an action on the open dialog with the same change made by hand to the
    // baseline record. The border width is typed as " 7 " and stored as 7, so blanks around a
    // number are accepted.
    const struct {
        const char* name;
        std::function<void(Window)> change;
        std::function<void(F&)> expect;
    } cases[] = {
        {"family and shape", [](Window d) { platform::ctl_Click(d, 10242); select(d, dialogs::kShapeNames, "6 punte"); },
         [](F& s) { s.shape = 2502; }},
        {"background", [](Window d) { select(d, dialogs::kBackgroundStyles, "translucido"); }, [](F& s) { s.background_style = 2; }},
        {"fill", [](Window d) { select(d, dialogs::kFillStyles, "quadretti"); }, [](F& s) { s.fill_style = 6; }},
        {"border", [](Window d) { select(d, dialogs::kBorderStyle, "punti"); }, [](F& s) { s.border_style = 2; }},
        {"inner", [](Window d) { select(d, dialogs::kInnerStyle, "inset"); }, [](F& s) { s.inner_style = 1; }},
        {"outer", [](Window d) { select(d, dialogs::kOuterStyle, "raised"); }, [](F& s) { s.outer_style = 2; }},
        {"border width", [](Window d) { platform::ctl_SetText(d, dialogs::kBorderWidth, " 7 "); }, [](F& s) { s.border_width = 7; }},
        {"inner width", [](Window d) { platform::ctl_SetText(d, dialogs::kInnerWidth, "4"); }, [](F& s) { s.inner_width = 4; }},
        {"outer width", [](Window d) { platform::ctl_SetText(d, dialogs::kOuterWidth, "6"); }, [](F& s) { s.outer_width = 6; }},
        {"shadow x", [](Window d) { platform::ctl_SetText(d, dialogs::kShadowX, "-4"); }, [](F& s) { s.shadow_x = -4; }},
        {"shadow y", [](Window d) { platform::ctl_SetText(d, dialogs::kShadowY, "9"); }, [](F& s) { s.shadow_y = 9; }},
        {"rectangle", [](Window d) {
             // Just two of the four sides are typed, and the others must keep 10, 20 and 110 apart
             // from the change. The bottom of -1 shows that a negative coordinate is stored as it
             // stands.
             platform::ctl_SetText(d, dialogs::kShapeLeft, "200");
             platform::ctl_SetText(d, dialogs::kShapeBottom, "-1");
         }, [](F& s) { s.rect.left = 200, s.rect.bottom = -1; }},
        {"colour slot", [](Window) {
             // The colours are held in this state fact and not in the fields of the dialog, so the
             // case sets the fact while the dialog is open and Apply picks it up.
             shell::set_single(pagedb::database_stato(), Term::compound("c_forme", {Term::integer(1), Term::integer(2),
                 Term::integer(3), Term::integer(4), Term::integer(5), Term::integer(6), Term::integer(7), Term::integer(8)}));
         }, [](F& s) {
             // Eight different numbers make a swapped pair visible. The slots do not follow the
             // record: slot 1 is the fill and slot 2 the background, while slot 8 is the shadow.
             s.fill_color = 1, s.background_color = 2, s.border_color = 3, s.inner_highlight = 4, s.inner_shadow = 5;
             s.outer_highlight = 6, s.outer_shadow = 7, s.shadow_color = 8;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The editing hooks and the page are set up again after the reset, so a shape stored by
        // one case cannot be found by the next.
        fresh_case();
        editing::install();
        start(kBackground);
        EXPECT_FALSE(new_shape(c.change));
        // The whole record is compared, so a control that also disturbed another field would fail
        // its case.
        F expected = start_shape();
        c.expect(expected);
        EXPECT_EQ(stored<F>("forme_l"), std::vector<F>{expected});
    }
}

TEST_F(DialogPage, BadShapeNumbersGetTheNoteAndChangeNothing) {
    start(kBackground);
    for (int id : {dialogs::kBorderWidth, dialogs::kInnerWidth, dialogs::kOuterWidth, dialogs::kShadowX, dialogs::kShadowY,
                   dialogs::kShapeLeft, dialogs::kShapeTop, dialogs::kShapeRight, dialogs::kShapeBottom}) {
        SCOPED_TRACE(id);
        // The log grows over the nine passes; only the note of the current pass is to be compared.
        const std::size_t from = modals->log().size();
        // "3x" starts with a digit but is refused, so the whole text has to be a number. The
        // expected false also shows that the dialog closes after the note, unlike the score
        // dialog, which stays open.
        EXPECT_FALSE(new_shape([id](Window d) { platform::ctl_SetText(d, id, "3x"); }, true));
        EXPECT_EQ(notes(from), std::vector<std::string>{dialogs::kNoteDatiNonCompleti});
        EXPECT_EQ(text_of("pagina.pag"), kBackground);
        EXPECT_TRUE(snapshots().empty());
    }
}

// A stored shape opened as the editor opens it (double-click) and applied unchanged.
TEST_F(DialogPage, AStoredShapeAppliedUnchangedKeepsThePageFile) {
    // Every number in the first shape differs from the start shape, so a field that fell back to
    // its default would change the file. The second carries a picture path, which must survive
    // without the picture being asked for again: OK on the dialog is the only scripted step.
    const std::string shapes[] = {
        "forme_l([forma_l(\"\",2501,255,2,65280,6,16711680,2,7,1,2,1,4,3,4,2,6,-4,9,8,30,40,200,150)])",
        "forme_l([forma_l(\"C:\\\\Corsi\\\\rosso.bmp\",2000,0,3,8421504,1,8421504,1,3,16777215,128,0,3,0,128,0,3,5,5,0,"
        "10,20,110,90)])",
    };
    for (const std::string& line : shapes) {
        SCOPED_TRACE(line);
        fresh_case();
        editing::install();
        start(kBackground + line + "\n");
        // Taken as raw bytes, so that a change in spacing or line ends counts as well as a change
        // in a value.
        const QByteArray before = raw("pagina.pag");
        const auto shape = stored<pagedb::FormaL>("forme_l").at(0);
        // The object carries the shape as term text, built from the record just read back from the
        // page, together with its rectangle.
        const editing::Oggetto o{page, "forme", "", "", pagedb::term_to_string(pagedb::to_term(shape)),
                                 editing::to_rct(shape.rect), {}};
        // The object is selected before it is opened, so that the dialog changes the stored shape
        // in place.
        editing::seleziona(o);
        modals->push(on_dialog([](Window d) { platform::ctl_Click(d, 1); }));
        ASSERT_TRUE(editing::apri_forma(page, o));
        EXPECT_EQ(raw("pagina.pag"), before);
        // An Apply that changes nothing still takes its snapshot.
        EXPECT_EQ(snapshots().size(), 1u);
    }
}

// A picture for an image style: a cancelled choice goes back to the style before; a chosen one
// is stored with the shape when the fill lets it show.
TEST_F(DialogPage, ThePictureOfAnImageStyleIsChosenOrTheChoiceGoesBack) {
    start(kBackground);
    std::string after_cancel;
    EXPECT_FALSE(new_shape([&](Window d) {
        // Selecting an image style asks for the picture at once, inside the selection, so the
        // answer has to be waiting before it.
        modals->push(platform::answer_cancel());
        select(d, dialogs::kBackgroundStyles, "immagine");
        after_cancel = selected(d, dialogs::kBackgroundStyles);
        modals->push(chosen(0, "C:\\Corsi\\rosso.bmp"));
        select(d, dialogs::kBackgroundStyles, "immag. trasl.");
        // With the solid fill of the start shape the picture would not show and would not be
        // stored; this fill, stored as 1, lets it through.
        select(d, dialogs::kFillStyles, "trasparente");
        platform::ctl_Click(d, dialogs::kAnteprima);
    }));
    EXPECT_EQ(after_cancel, "opaco");
    pagedb::FormaL expected = start_shape();
    expected.carried = "C:\\Corsi\\rosso.bmp";
    expected.background_style = 4;
    expected.fill_style = 1;
    EXPECT_EQ(stored<pagedb::FormaL>("forme_l"), std::vector<pagedb::FormaL>{expected});
    // The preview fact outlives the dialog, so it can be read after the shape has been applied.
    const auto preview = pagedb::database_stato().first(pagedb::Pattern::any("pari_passo"));
    ASSERT_TRUE(preview);
    // The rectangle is 8 by 8 and starts at the origin, while the shape itself measures 100 by 70.
    EXPECT_EQ(pagedb::term_to_string(preview->args()[4]), "rct(0,0,8,8)") << "the picture's own rectangle";
}

TEST_F(DialogPage, ACatalogueWithoutTheDefaultShapeOpensNothing) {
    start(kBackground);
    // The only entry is shape 2001, while a new shape starts from 2000, so the dialog has nothing
    // to open with.
    make_file("c/Corsi/forme.lst", "forma(\"rettangoli\",2001,\"arrotondato\")\r\n");
    rectangle({10, 20, 110, 90});
    EXPECT_FALSE(dialogs::dlg_forme_Create(page));
    // A line that does not parse as a term gives the same result as a missing shape: false, with
    // no failure passed on to the caller.
    make_file("c/Corsi/forme.lst", "non un termine(\r\n");
    EXPECT_FALSE(dialogs::dlg_forme_Create(page));
    // An empty log means that neither the dialog nor a note came up, which is why no script was
    // queued.
    EXPECT_TRUE(modals->log().empty());
}

TEST_F(DialogPage, ANewTimerStoresItsFieldsAndReplacesTheOldTimer) {
    start(kBackground + "timer_pagina(5000,1,2,3,4,5,6,7,8)\n");
    rectangle({10, 20, 110, 40});
    condition("nuovo");
    // The texts after the page are delay, x, y, colour and vote. The rectangle is not among them
    // and comes from the fact set above.
    ASSERT_TRUE(dialogs::dlg_imer_create(page, "15000", "", "", "64", "3"));
    const Window d = timer_dialog();
    ASSERT_TRUE(platform::win_Exists(d));
    std::vector<std::string> opened;
    for (int id : {dialogs::kTimerLeft, dialogs::kTimerTop, dialogs::kTimerRight, dialogs::kTimerBottom,
                   dialogs::kTimerDelay, dialogs::kTimerX, dialogs::kTimerY, dialogs::kTimerColour, dialogs::kTimerVote})
        opened.push_back(platform::ctl_GetText(d, id));
    EXPECT_EQ(opened, (std::vector<std::string>{"10", "20", "110", "40", "15000", "", "", "64", "3"}));
    // While the dialog is open the page is in the mode in which a click means the timer's point;
    // closing has to put "normale" back.
    EXPECT_EQ(state_string("voduru_zureduv1"), "timer pagina");
    // A click on the page picks the point.
    platform::win_SendEvent(page, platform::ev_mouse(platform::e_mousedown, {300, 200}, 0));
    platform::flush_events();
    EXPECT_EQ(platform::ctl_GetText(d, dialogs::kTimerX), "300");
    EXPECT_EQ(platform::ctl_GetText(d, dialogs::kTimerY), "200");
    modals->push([](const platform::ModalRequest&) {
        platform::ModalAnswer a;
        a.ok = true;
        a.colour = 255;
        return a;
    });
    platform::ctl_Click(d, dialogs::kTimerColourButton);
    // The delay may have a fraction and is rounded: 1500.5 is stored as 1501.
    platform::ctl_SetText(d, dialogs::kTimerDelay, "1500.5");
    platform::ctl_Click(d, 1);
    platform::flush_events();
    EXPECT_FALSE(platform::win_Exists(d));
    const pagedb::TimerPagina expected{1501, {10, 20, 110, 40}, {300, 200}, 255, 3};
    EXPECT_EQ(stored<pagedb::TimerPagina>("timer_pagina"), std::vector<pagedb::TimerPagina>{expected});
    // stored reads just the first timer of the page, so the text is searched as well to show that
    // the old one is gone.
    EXPECT_EQ(text_of("pagina.pag").find("timer_pagina(5000"), std::string::npos);
    EXPECT_EQ(state_string("voduru_zureduv1"), "normale");
    EXPECT_FALSE(pagedb::database_stato().contains(pagedb::Pattern::any("finestra_modeless")));
}

TEST_F(DialogPage, EachTimerFieldLandsInItsArgumentAndBadNumbersChangeNothing) {
    const std::string line = "timer_pagina(15000,10,20,110,40,300,200,64,3)";
    start(kBackground + line + "\n");
    const QByteArray before = raw("pagina.pag");
    // Each case: the field, the text typed, and the stored timer (none: refused with the note).
    const struct {
        // Id 0 means that nothing is typed. Delay and colour take fractions and round them, 1500.4
        // to 1500 and 254.5 to 255, while "1.5" for a side and "3.5" for the vote are refused. A
        // vote of -2 is accepted; a delay must be above zero, so "0" and "-100" are refused. Empty
        // text and a blank inside a number are refused too.
        int id;
        const char* text;
        std::optional<pagedb::TimerPagina> timer;
    } cases[] = {
        {0, "", pagedb::TimerPagina{15000, {10, 20, 110, 40}, {300, 200}, 64, 3}},  // unchanged: the same bytes
        {dialogs::kTimerLeft, "11", pagedb::TimerPagina{15000, {11, 20, 110, 40}, {300, 200}, 64, 3}},
        {dialogs::kTimerTop, "21", pagedb::TimerPagina{15000, {10, 21, 110, 40}, {300, 200}, 64, 3}},
        {dialogs::kTimerRight, "111", pagedb::TimerPagina{15000, {10, 20, 111, 40}, {300, 200}, 64, 3}},
        {dialogs::kTimerBottom, "41", pagedb::TimerPagina{15000, {10, 20, 110, 41}, {300, 200}, 64, 3}},
        {dialogs::kTimerDelay, "1500.4", pagedb::TimerPagina{1500, {10, 20, 110, 40}, {300, 200}, 64, 3}},
        {dialogs::kTimerX, "301", pagedb::TimerPagina{15000, {10, 20, 110, 40}, {301, 200}, 64, 3}},
        {dialogs::kTimerY, "201", pagedb::TimerPagina{15000, {10, 20, 110, 40}, {300, 201}, 64, 3}},
        {dialogs::kTimerColour, "254.5", pagedb::TimerPagina{15000, {10, 20, 110, 40}, {300, 200}, 255, 3}},
        {dialogs::kTimerVote, "-2", pagedb::TimerPagina{15000, {10, 20, 110, 40}, {300, 200}, 64, -2}},
        {dialogs::kTimerLeft, "1.5", {}},  {dialogs::kTimerTop, "", {}},     {dialogs::kTimerRight, "x", {}},
        {dialogs::kTimerBottom, "4 0", {}}, {dialogs::kTimerDelay, "0", {}}, {dialogs::kTimerDelay, "-100", {}},
        {dialogs::kTimerDelay, "abc", {}}, {dialogs::kTimerX, "", {}},       {dialogs::kTimerY, "y", {}},
        {dialogs::kTimerColour, "rosso", {}}, {dialogs::kTimerVote, "3.5", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.text);
        // Every case begins from the same file. The repaint and the flush after it let the page
        // window catch up with the rewritten file before the dialog opens.
        write_page("pagina.pag", kBackground + line + "\n");
        platform::win_Invalidate(page, platform::win_GetClientRect(page));
        platform::flush_events();
        const std::size_t from = modals->log().size();
        rectangle({10, 20, 110, 40});
        condition("aggiorna");
        // The caller passes the stored timer's own values, so OK without typing must write the
        // same timer back.
        ASSERT_TRUE(dialogs::dlg_imer_create(page, "15000", "300", "200", "64", "3"));
        const Window d = timer_dialog();
        if (c.id) platform::ctl_SetText(d, c.id, c.text);
        if (!c.timer) modals->push(platform::answer_button(0));
        platform::ctl_Click(d, 1);
        platform::flush_events();
        // The dialog closes in both outcomes; a refused number is not offered again for
        // correction.
        EXPECT_FALSE(platform::win_Exists(d));
        if (c.timer) {
            EXPECT_EQ(stored<pagedb::TimerPagina>("timer_pagina"), std::vector<pagedb::TimerPagina>{*c.timer});
            if (!c.id) {
                EXPECT_EQ(raw("pagina.pag"), before);
            }
        } else {
            EXPECT_EQ(notes(from), std::vector<std::string>{dialogs::kNoteDatiNonCompleti});
            // After the note the page keeps the old timer, down to the byte.
            EXPECT_EQ(raw("pagina.pag"), before);
        }
        EXPECT_EQ(state_string("voduru_zureduv1"), "normale");
    }
}

TEST_F(DialogPage, CancelOrTheCloseBoxEndsThePointPicking) {
    start(kBackground);
    // Both passes share one page, so the second also shows that the first left nothing behind that
    // keeps a new dialog from opening.
    for (bool close_box : {false, true}) {
        SCOPED_TRACE(close_box);
        rectangle({10, 20, 110, 40});
        ASSERT_TRUE(dialogs::dlg_imer_create(page, "15000", "", "", "64", "3"));
        const Window d = timer_dialog();
        // Destroying the window goes past the dialog's buttons, so the mode and the two state
        // facts have to be cleared by the closing itself and not by the handler of button 2.
        if (close_box) platform::win_Destroy(d);
        else platform::ctl_Click(d, 2);
        platform::flush_events();
        EXPECT_FALSE(platform::win_Exists(d));
        EXPECT_EQ(state_string("voduru_zureduv1"), "normale");
        EXPECT_FALSE(pagedb::database_stato().contains(pagedb::Pattern::any("finestra_dial_timer_pag")));
        EXPECT_FALSE(pagedb::database_stato().contains(pagedb::Pattern::any("finestra_modeless")));
        EXPECT_EQ(text_of("pagina.pag"), kBackground);
    }
}

}  // namespace
