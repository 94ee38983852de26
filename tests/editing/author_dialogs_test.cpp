// The author commands that open dialogs or set-up series, set the drawing defaults, switch the
// marking modes and run the recording buttons.
#include <QFile>

#include "editing/neighbours.h"
#include "platform/gui/dialog.h"
#include "platform/gui/draw.h"
#include "platform/gui/font.h"
#include "platform/host/files.h"
#include "platform/media/mci.h"
#include "reader/install.h"
#include "shell/mode_switch.h"
#include "tests/editing/editing_fixture.h"
#include "tests/shell/plain_dialog.h"

namespace editing_test {
namespace {

using pagedb::Pattern;
using platform::ModalAnswer;
using platform::ModalKind;

class AuthorDialogsTest : public EditingFixture {
protected:
    void SetUp() override {
        EditingFixture::SetUp();
        // A copy, not a reference: the next line overwrites the very object that neighbours()
        // refers to, and the recording calls are taken from this copy afterwards.
        const editing::Neighbours recorded = editing::neighbours();
        editing::neighbours() = editing::standin_neighbours();
        // The series and drag-frame dialogs belong to the dialogs library: here their calls are recorded.
        editing::Neighbours& n = editing::neighbours();
        n.dlg_stream_di_immagini_Create = recorded.dlg_stream_di_immagini_Create;
        n.dlg_stream_di_pagine_Create = recorded.dlg_stream_di_pagine_Create;
        n.dlg_stream_paginereadchar_Create = recorded.dlg_stream_paginereadchar_Create;
        n.dlg_trascinamento_Create = recorded.dlg_trascinamento_Create;
        // The page's sound dialog belongs to the dialogs library: a plain "suono" box stands for it.
        n.dlg_suono_Create = [](Window w) {
            // The box is a modal like the others, so it appears in the modal log as "dialog:suono"
            // and takes a queued answer.
            page_test::open_plain_dialog(w, "suono", "");
            return true;
        };
    }
    void TearDown() override {
        shell::mode_switch_services().azione_ipertestuale = interpreter;
        // The log goes before "close all" is sent: a test's callback writes to a vector local to
        // the test body, which no longer exists by now.
        platform::media_SetLog(nullptr);
        platform::mciSendStringA("close all");
        platform::media_UseClockDevices(false);
        EditingFixture::TearDown();
    }
    // Initialised when the fixture is constructed, before SetUp and the test body, so it holds the
    // action that TearDown has to put back after a test has replaced it.
    std::function<bool(Window, const std::string&)> interpreter = shell::mode_switch_services().azione_ipertestuale;
    // "kind:title/text" of every modal asked from `from` on.
    std::vector<std::string> modal_log(std::size_t from = 0) const {
        // A note is told by its text and other kinds by their title. Taking the log's size before
        // a command and passing it as `from` leaves just that command's modals; if there were
        // none, the list is empty.
        std::vector<std::string> out;
        const auto& log = modals->log();
        for (std::size_t i = from; i < log.size(); ++i)
            out.push_back(std::string(platform::modal_kind_name(log[i].kind)) + ":" +
                          (log[i].kind == ModalKind::note ? log[i].text : log[i].title));
        return out;
    }
    // Opens the in-place box over the page's text, as a double-click does.
    Window open_text_box() {
        double_click(100, 20);
        auto box = pagedb::database_stato().first(Pattern::any("finestra_di_edit_testo_semplice"));
        EXPECT_TRUE(box);
        // A missing box fails the test without stopping it, and the caller gets an empty window.
        return box ? shell::window_of(box->args()[0]) : Window{};
    }
    // The answer of a colour dialog closed with OK.
    static ModalAnswer colour(platform::Colour c) {
        ModalAnswer a;
        a.ok = true;
        a.colour = c;
        return a;
    }
};

TEST_F(AuthorDialogsTest, EachDialogCommandOpensItsDialogOverThePage) {
    const std::string before = text_of("pagina.pag");
    const struct {
        int command;
        const char* title;
    } cases[] = {{10638, "suono"}};
    shell::set_single(pagedb::database_stato(), shell::str_fact("allineamento", kLayout));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const std::size_t from = modals->log().size();
        Window parent;
        // The parent can be asked for only while the dialog exists, so the queued answer reads it
        // and then cancels. The cancel is also why the page's text must come out unchanged below.
        modals->push([&](const platform::ModalRequest& r) {
            parent = platform::win_GetParent(r.dialog);
            return platform::answer_cancel();
        });
        command(c.command);
        EXPECT_EQ(modal_log(from), std::vector<std::string>{std::string("dialog:") + c.title});
        EXPECT_EQ(parent, page);
    }
    EXPECT_EQ(text_of("pagina.pag"), before);
}

TEST_F(AuthorDialogsTest, DragFrameStartsANewDragItem) {
    // Seeded with another value than the expected one, so that "nuovo" at the end can only come
    // from the command.
    shell::set_single(pagedb::database_stato(), shell::str_fact("avi_condizione", "aggiorna"));
    command(10671);
    // The six fields are zero or empty: the dialog starts from a blank item, not from one on the
    // page.
    EXPECT_EQ(dialogs, std::vector<std::string>{"trascinamento(0|0|||0|0)"});
    EXPECT_EQ(state_string("avi_condizione"), "nuovo");
}

TEST_F(AuthorDialogsTest, SeriesCommandsOpenTheirDialogs) {
    for (int c : {10648, 10649, 10650}) command(c);
    EXPECT_EQ(dialogs, (std::vector<std::string>{"stream_immagini()", "stream_pagine()", "stream_readchar()"}));
    // The recorded calls open no box, so a modal here would be a refusal or a question from the
    // command itself.
    EXPECT_TRUE(modals->log().empty());
}

TEST_F(AuthorDialogsTest, GuardedDialogsDoNothingOutsideAuthorMode) {
    // The fact is present so that its absence cannot be what keeps 10621 silent: the mode has to
    // do it.
    shell::set_single(pagedb::database_stato(), shell::str_fact("allineamento", kLayout));
    for (const char* mode : {"zureduv", "marcatura sottofinestra", "marcatura panorama"})
        for (int c : {10638, 10621}) {
            SCOPED_TRACE(std::string(mode) + " " + std::to_string(c));
            PageCommands::set_mode(mode);
            command(c);
        }
    EXPECT_TRUE(modals->log().empty());
}

TEST_F(AuthorDialogsTest, SetUpDialogsWithoutTheirStartingFactsOpenNothing) {
    // Both facts are removed before either command runs, so the test does not tell which command
    // needs which.
    pagedb::database_stato().remove_all("allineamento");
    pagedb::database_stato().remove_all("setup_default_disegni");
    command(10621);
    command(10656);
    EXPECT_TRUE(modals->log().empty());
}

TEST_F(AuthorDialogsTest, SoundClosesTheInPlaceBoxAndKeepsTheTextItWasOpenedOver) {
    const std::string before = text_of("pagina.pag");
    const Window box = open_text_box();
    // The edit is only in the box. Were it committed, "cambiato" would reach the page file and the
    // comparisons with `before` would fail.
    platform::edit_SetText(box, "cambiato");
    modals->push(platform::answer_cancel());
    command(10638);
    EXPECT_FALSE(platform::win_Exists(box));
    EXPECT_FALSE(pagedb::database_stato().contains(Pattern::any("finestra_di_edit_testo_semplice")));
    EXPECT_EQ(state_string("presente_il_testo_semplice"), "<none>");
    EXPECT_EQ(modal_log(), std::vector<std::string>{"dialog:suono"});
    EXPECT_EQ(text_of("pagina.pag"), before);
    // A press on the page now selects, as with no box open: nothing is committed.
    press(30, 30);
    release(30, 30);
    EXPECT_EQ(text_of("pagina.pag"), before);
}

TEST_F(AuthorDialogsTest, APageHoldsAtMostOneSeries) {
    const std::string lines[] = {"stream_immagini(1000,[\"a.bmp\"])", "stream_pagine(1000,\"semplice\",\"\",[\"a.pag\"])",
                                 "stream_pagine_key(\"\",[\"a.pag\"])"};
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        // The page is written anew from `objects` each time, so it holds this one series line and
        // not those of earlier rounds.
        write_page("pagina.pag", page_text(objects) + line + "\n");
        const std::size_t from = modals->log().size();
        for (int c : {10648, 10649, 10650}) {
            // Queued first, because the refusal note is shown and answered inside the command.
            answer_note();
            command(c);
        }
        // Each kind of series blocks all three commands, its own included, hence three equal notes
        // per line. The byte E8 is the accented e in the Windows Western code page.
        EXPECT_EQ(modal_log(from), std::vector<std::string>(3, "note:Non \xE8 possibile introdurre l'oggetto"));
    }
    // A sound stream is not a series, and a series name inside a text is only text.
    objects.text.text = "stream_pagine_key(";
    write_page("pagina.pag", page_text(objects));
    command(10650);
    // One entry in all: this also shows that the nine refused commands before it opened no dialog.
    EXPECT_EQ(dialogs, std::vector<std::string>{"stream_readchar()"});
}

TEST_F(AuthorDialogsTest, SeriesCommandsLeaveAReadOnlyPageReadOnly) {
    // Owner read alone: setPermissions replaces the whole set, so the write permission is gone
    // until it is given back below.
    QFile::setPermissions(host("c/Corsi/pagina.pag"), QFileDevice::ReadOwner);
    command(10648);
    EXPECT_TRUE(platform::is_read_only(file));
    EXPECT_EQ(dialogs, std::vector<std::string>{"stream_immagini()"});
    // Reached even when a check above fails, since EXPECT does not leave the test.
    QFile::setPermissions(host("c/Corsi/pagina.pag"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(AuthorDialogsTest, ColourNumberShowsTheExactInteger) {
    // The values catch lossy formatting: 1000000 would show as 1e+06 with six significant digits,
    // 65280 does not fit a signed 16-bit integer, and 16777215 is the largest 24-bit colour.
    const struct {
        platform::Colour chosen;
        const char* shown;
    } cases[] = {{0, "0"}, {255, "255"}, {65280, "65280"}, {1000000, "1000000"}, {16711680, "16711680"},
                 {16777215, "16777215"}};
    for (const auto& c : cases) {
        // Two answers per round, used in order: the colour dialog takes the first, the note with
        // the number the second.
        modals->push(colour(c.chosen));
        answer_note();
        command(10657);
    }
    modals->push(platform::answer_cancel());
    command(10657);
    std::vector<std::string> shown;
    for (const auto& r : modals->log())
        if (r.kind == ModalKind::note) shown.push_back(r.text);
    // Seven commands but six notes: the cancelled choice shows no number.
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "255", "65280", "1000000", "16711680", "16777215"}));
    EXPECT_EQ(modals->pending(), 0u);
}

TEST_F(AuthorDialogsTest, NewColourReplacesOnlyTheCurrentColourOfTheDefaults) {
    // Reads the database anew at each call, so that the looks before and after can be compared.
    auto defaults = [] { return pagedb::database_stato().all(Pattern::any("setup_default_disegni")); };
    const auto before = defaults();
    ASSERT_EQ(before.size(), 1u);
    modals->push(platform::answer_cancel());
    command(10823);
    EXPECT_EQ(defaults(), before);
    modals->push(colour(16711680));
    command(10823);
    const auto after = defaults();
    ASSERT_EQ(after.size(), 1u);
    auto expected = before[0].args();
    // Argument 2 is the current colour. The remaining arguments are kept from `before`, so a
    // change to any of them fails the comparison.
    expected[2] = pagedb::Term::integer(16711680);
    EXPECT_EQ(after[0].args(), expected);
    // The first request is the cancelled one; it shows that the dialog opened with colour 0.
    EXPECT_EQ(modals->log().front().colour, 0u);
}

TEST_F(AuthorDialogsTest, FontChangesTheOpenBoxAndTheDefaultFont) {
    command(10620);  // no box: the toolbar button does nothing
    EXPECT_TRUE(modals->log().empty());

    const Window box = open_text_box();
    const platform::FontBytes chosen = platform::font_Create(platform::ff_Times, platform::fs_Bold, 20);
    ModalAnswer a;
    a.ok = true;
    a.font = chosen;
    modals->push(a);
    command(10620);
    // The facts store a font as its raw bytes, so the chosen font is compared byte for byte.
    const pagedb::Term font = pagedb::Term::binary(std::string(chosen.begin(), chosen.end()));
    EXPECT_EQ(pagedb::database_pagina().first(Pattern::any("font_presente"))->args()[0], font);
    // The defaults fact keeps its font in argument 4, beside the colour in argument 2.
    EXPECT_EQ(pagedb::database_stato().first(Pattern::any("setup_default_disegni"))->args()[4], font);
    EXPECT_EQ(platform::win_GetFont(box), chosen);

    modals->push(platform::answer_cancel());
    command(10620);
    EXPECT_EQ(platform::win_GetFont(box), chosen);
}

TEST_F(AuthorDialogsTest, MarkingModesSwitchTheModeUntilTheNextSave) {
    command(10667);
    EXPECT_EQ(state_string("voduru_zureduv"), "marcatura sottofinestra");
    EXPECT_FALSE(pagedb::al());
    command(10668);
    // Asks for all the facts, not just the first: the second mode must replace the first one and
    // not be added next to it.
    EXPECT_EQ(pagedb::database_stato().all(Pattern::any("voduru_zureduv")),
              std::vector<pagedb::Term>{shell::str_fact("voduru_zureduv", "marcatura panorama")});
    EXPECT_FALSE(pagedb::il());
    command(10680);  // a command without a guard saves, which ends the marking mode
    EXPECT_EQ(state_string("voduru_zureduv"), "voduru");
}

TEST_F(AuthorDialogsTest, RecordingButtonsRunTheirActionsOnThePage) {
    std::vector<std::string> actions;
    shell::mode_switch_services().azione_ipertestuale = [&](Window w, const std::string& action) {
        EXPECT_EQ(w, page);
        actions.push_back(action);
        // The save action reports failure, yet the event must still count as handled: the loop
        // below expects true for 10821 too.
        return action != "<salva suono>";
    };
    for (int c : {10818, 10819, 10820, 10821}) EXPECT_TRUE(platform::win_SendEvent(page, platform::ev_menu(c)));
    EXPECT_EQ(actions, (std::vector<std::string>{"<inizia registrazione>", "<ferma registrazione>",
                                                 "<ascolta registrazione>", "<salva suono>"}));
    EXPECT_TRUE(task_commands.empty());
}

TEST_F(AuthorDialogsTest, RecordingButtonsRecordAndSaveThroughTheMediaLayer) {
    reader::install();
    platform::media_UseClockDevices(true);
    std::vector<std::string> sent;
    platform::media_SetLog([&](const std::string& call, const std::string& argument) {
        // The log reports other media calls as well; only the command strings matter here.
        if (call == "mciSendStringA") sent.push_back(argument);
    });
    command(10818);
    // One press sends the whole sequence: the new recording is opened, emptied and wound back
    // before recording begins.
    EXPECT_EQ(sent, (std::vector<std::string>{"open new type waveaudio alias tuosound", "delete tuosound from 1",
                                              "seek tuosound to start", "record tuosound overwrite"}));
    sent.clear();
    // The name contains spaces, so the save command has to put the path in quotes.
    modals->push(platform::answer_text("C:\\Corsi\\la mia voce.wav"));
    command(10821);
    ASSERT_FALSE(sent.empty());
    // Only the last command is fixed; others may come before the save.
    EXPECT_EQ(sent.back(), "save tuosound \"C:\\Corsi\\la mia voce.wav\"");
    sent.clear();
    modals->push(platform::answer_cancel());
    command(10821);
    // With no name chosen, nothing at all goes to the device.
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(task_commands.empty());
}

}  // namespace
}  // namespace editing_test
