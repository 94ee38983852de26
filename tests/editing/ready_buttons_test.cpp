// The Buttons menu: ready-made buttons and panels, the exit area over the window and the
// placeholder picture, as the page file holds them after the command.
#include <QFile>

#include "platform/host/files.h"
#include "shell/page_saving.h"
#include "tests/editing/editing_fixture.h"

namespace editing_test {
namespace {

using pagedb::Pattern;

// The picture files the button commands look for. SetUp creates them all, so a test can take away
// a single one and see which commands refuse to run without it.
const char* const kPictures[] = {"avanti1",  "avanti2",  "indietro1", "indietro2", "uscita7",   "uscita8",
                                 "generici10", "generici11", "suono01", "suono02",   "suono03",   "suono04",
                                 "suono05",  "suono06"};

// Runs a menu command and reads the result back from the saved page file, so a button that exists
// only in memory does not pass. The helpers read the file that the member name holds, which must
// be the page shown in the window.
class ReadyButtonsTest : public EditingFixture {
protected:
    void SetUp() override {
        EditingFixture::SetUp();
        for (const char* name : kPictures) make_file(QString("c/Corsi/pulsanti/%1.bmp").arg(name));
        make_file("c/Corsi/spuria.jpg");
    }

    // The page's list `kind` as its file holds it now.
    template <class R>
    std::vector<R> saved(const char* kind) const {
        // The file is loaded into a separate database with the same kinds as the page database, so
        // reading it back leaves the live page alone.
        pagedb::Database db(std::make_unique<pagedb::Type>(pagedb::database_pagina().kinds()));
        pagedb::load_text(db, text_of(name));
        auto fact = db.first(Pattern::any(kind));
        // A missing list and a list that cannot be read both come back empty; a test that needs to
        // tell them apart must look at the text with line_of.
        return fact ? pagedb::from_list_fact<R>(*fact).value_or(std::vector<R>{}) : std::vector<R>{};
    }
    // The first line of the page file that starts with `kind` and "(".
    std::string line_of(const std::string& kind) const {
        const std::string text = text_of(name);
        // The newline in front ties the match to the start of a line, so the same word inside a
        // record is not taken. A fact on the very first line of the file would not be found.
        const auto at = text.find("\n" + kind + "(");
        if (at == std::string::npos) return "<none>";
        // Leaves out both newlines: with at = 5 and the next newline at 20, it takes the 14
        // characters from 6 to 19. On a last line without a newline the length is huge and substr
        // stops at the end of the text.
        return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
    }
    std::string name = "pagina.pag";  // the page file the window shows
    // Texts of the notes shown so far in this test, oldest first, so back() is the latest one.
    // Other kinds of modal window are skipped.
    std::vector<std::string> notes() const {
        std::vector<std::string> out;
        for (const auto& r : modals->log())
            if (r.kind == platform::ModalKind::note) out.push_back(r.text);
        return out;
    }
};

TEST_F(ReadyButtonsTest, AvantiIsWrittenFieldByFieldInFrontOfTheButtons) {
    command(10673);
    // After the picture come its rectangle, a zero link rectangle and four groups of five strings.
    // The second group holds the action of up, the third the look of move_in. The comma at the end
    // shows that another record follows.
    const std::string expected =
        "pulsanti([pulsante(\"C:\\\\Corsi\\\\pulsanti\\\\avanti1.bmp\",10,10,39,39,0,0,0,0,"
        "\"niente\",\"nessuna\",\"mano\",\"\",\"\","
        "\"niente\",\"<pag.successiva>\",\"mano\",\"\",\"\","
        "\"C:\\\\Corsi\\\\pulsanti\\\\avanti2.bmp\",\"nessuna\",\"mano\",\"\",\"\","
        "\"niente\",\"nessuna\",\"freccia\",\"\",\"\"),";
    EXPECT_EQ(line_of("pulsanti").substr(0, expected.size()), expected);
    const auto buttons = saved<pagedb::Pulsante>("pulsanti");
    ASSERT_EQ(buttons.size(), 2u);
    // The fixture's own button has moved to the second place, otherwise unchanged.
    EXPECT_EQ(buttons[1], objects.button);
    EXPECT_FALSE(pagedb::database_stato().contains(Pattern::any("struttura_unica_sel")));
    EXPECT_TRUE(notes().empty());
}

// The page is not reset between commands: each new button goes in front of the earlier ones, so
// front() is the one just made.
TEST_F(ReadyButtonsTest, EachCommandWritesItsPicturesActionAndRectangle) {
    struct Case {
        int command;
        const char* picture;
        const char* move_in;
        std::string action;
        pagedb::Rct rect;
    };
    // Navigation buttons are 29 pixels square (10 to 39), answer buttons 17 (10 to 27).
    const pagedb::Rct single{10, 10, 39, 39}, answer{10, 10, 27, 27};
    const Case cases[] = {
        {10674, "avanti1", "avanti2", "<pag.successiva con suono>", single},
        {10675, "indietro1", "indietro2", "<pag.precedente>", single},
        {10676, "avanti1", "avanti2", "<pag.successiva figlia>", single},
        {10677, "indietro1", "indietro2", "<pag.precedente figlia>", single},
        {10678, "uscita8", "uscita7", "<uscita dalla finestra principale>", single},
        {10679, "uscita8", "uscita7", "<elimina link>", single},
        {10681, "uscita8", "uscita7", "<ritorno alla domanda>", single},
        {10682, "avanti1", "avanti2", "<domanda successiva>", single},
        {10683, "generici10", "generici11", "|80 *C:\\Corsi\\vero.pag 50 50 300 300;", answer},
        {10684, "generici10", "generici11", "|45 *C:\\Corsi\\falso.pag 50 50 300 300;", answer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        command(c.command);
        const auto first = saved<pagedb::Pulsante>("pulsanti").front();
        EXPECT_EQ(first.picture, "C:\\Corsi\\pulsanti\\" + std::string(c.picture) + ".bmp");
        EXPECT_EQ(first.move_in.look, "C:\\Corsi\\pulsanti\\" + std::string(c.move_in) + ".bmp");
        EXPECT_EQ(first.up.action, c.action);
        EXPECT_EQ(first.rect, c.rect);
    }
    // Ten commands and the fixture's own button make 11, so no command replaced an earlier button.
    EXPECT_EQ(saved<pagedb::Pulsante>("pulsanti").size(), std::size(cases) + 1);
}

TEST_F(ReadyButtonsTest, APanelIsOneEditOfThreeButtonsRightMostFirst) {
    const std::string before = text_of("pagina.pag");
    const std::size_t snapshots = snapshot_count();
    const struct {
        int command;
        const char* kind;
    } panels[] = {{10685, "suono"}, {10686, "stream"}, {10687, "video"}};
    for (const auto& p : panels) {
        SCOPED_TRACE(p.command);
        command(p.command);
        const auto buttons = saved<pagedb::Pulsante>("pulsanti");
        const std::string kind = p.kind;
        const std::string actions[] = {"<ricomincia " + kind + ">", "<pausa " + kind + ">", "<inizia " + kind + ">"};
        // Each button is 27 wide with a gap of 3: 10 to 37, 40 to 67, 70 to 97. The list runs from
        // right to left, so index 0 is the one at 70.
        const pagedb::Rct rects[] = {{70, 10, 97, 30}, {40, 10, 67, 30}, {10, 10, 37, 30}};
        const char* pictures[] = {"suono05", "suono03", "suono01"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(buttons[i].up.action, actions[i]);
            EXPECT_EQ(buttons[i].rect, rects[i]);
            EXPECT_EQ(buttons[i].picture, "C:\\Corsi\\pulsanti\\" + std::string(pictures[i]) + ".bmp");
        }
    }
    // Nine buttons were added but only three snapshots, one for each panel, so three undo commands
    // bring back the starting text.
    EXPECT_EQ(snapshot_count(), snapshots + 3);
    for (int i = 0; i < 3; ++i) command(shell::kCmdRipristina);
    EXPECT_EQ(text_of("pagina.pag"), before);
}

// Not every picture a button uses is checked before it is made: without avanti2 command 10673
// refuses, while 10674 still adds its button. The field added is the number of new buttons
// expected, 0 meaning a refusal with the note.
TEST_F(ReadyButtonsTest, MissingTestedPicturesAddNothingAndShowTheNote) {
    struct Case {
        const char* missing;
        int command;
        std::size_t added;
    } cases[] = {{"avanti2", 10673, 0}, {"avanti2", 10674, 1}, {"avanti2", 10682, 1}, {"avanti1", 10676, 0},
                 {"suono02", 10685, 3}, {"suono01", 10686, 0}, {"generici10", 10683, 0}, {"uscita7", 10678, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.missing) + " " + std::to_string(c.command));
        // This local name hides the fixture's member, but saved() still reads the page file named
        // by the member.
        const QString name = QString("c/Corsi/pulsanti/%1.bmp").arg(c.missing);
        ASSERT_TRUE(QFile::remove(host(name)));
        const std::string before = text_of("pagina.pag");
        // Buttons added by earlier cases stay on the page and their notes stay in the log, so each
        // case compares with the counts taken just before its command.
        const std::size_t count = saved<pagedb::Pulsante>("pulsanti").size(), asked = notes().size();
        if (c.added == 0) answer_note();
        command(c.command);
        EXPECT_EQ(saved<pagedb::Pulsante>("pulsanti").size(), count + c.added);
        if (c.added == 0) {
            EXPECT_EQ(text_of("pagina.pag"), before);
            ASSERT_EQ(notes().size(), asked + 1);
            EXPECT_EQ(notes().back(), "Non riesco a trovare i file grafici per costruire i pulsanti");
        } else {
            EXPECT_EQ(notes().size(), asked);
        }
        // Puts the picture back, so that the next case lacks only its own file.
        make_file(name);
    }
}

TEST_F(ReadyButtonsTest, AFailedSaveLeavesThePageAsItWasWithoutTheMissingFilesNote) {
    const std::string before = text_of("pagina.pag");
    // A single button, a panel, the exit area and the placeholder picture: together they touch all
    // three lists compared below.
    for (int command_number : {10673, 10685, 10680, 10688}) {
        SCOPED_TRACE(command_number);
        // Set again in each round, because it makes only the next write fail.
        platform::fail_next_write_after(0);
        answer_note();
        command(command_number);
        EXPECT_EQ(text_of("pagina.pag"), before);
        ASSERT_FALSE(notes().empty());
        EXPECT_NE(notes().back().find("Non \xE8 stato possibile salvare"), std::string::npos) << notes().back();
        // The page in memory is still the page on disk: the next save writes no phantom object.
        pagedb::Database db(std::make_unique<pagedb::Type>(pagedb::database_pagina().kinds()));
        pagedb::load_text(db, before);
        for (const char* kind : {"pulsanti", "coordinate", "immagini_assolute"})
            EXPECT_EQ(pagedb::database_pagina().all(Pattern::any(kind)), db.all(Pattern::any(kind))) << kind;
    }
    // One note for each command, so the note about missing files did not come on top of the one
    // about saving.
    EXPECT_EQ(notes().size(), 4u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ReadyButtonsTest, ExitAreaCoversTheClientAreaOfTheMomentAndIsAddedAgainEachTime) {
    // Measured before the window is resized, so it is the size the first exit area must keep.
    const platform::Rct client = platform::win_GetClientRect(page);
    command(10680);
    platform::win_Move(page, {0, 0, 700, 520});
    command(10680);
    const std::string area = "coord(0,0," + std::to_string(client.right) + "," + std::to_string(client.bottom) +
                             ",\"<elimina link>\",\"\")";
    const std::string line = line_of("coordinate");
    EXPECT_EQ(line.substr(0, 13), "coordinate([c");
    const auto areas = saved<pagedb::Coord>("coordinate");
    ASSERT_EQ(areas.size(), 3u);
    // The comma in front shows that this older area is no longer first in the list; the one made
    // after the resize stands before it.
    EXPECT_NE(line.find("," + area + ","), std::string::npos) << line;
    EXPECT_EQ(areas[2], objects.spot);
    EXPECT_EQ(areas[1].rect, (pagedb::Rct{0, 0, client.right, client.bottom}));
}

TEST_F(ReadyButtonsTest, PlaceholderPictureIsWrittenExactlyAndNeedsItsFile) {
    command(10688);
    const std::string expected =
        "immagini_assolute([immagine(\"C:\\\\Corsi\\\\spuria.jpg\",\"semplice\",\"1000 1 1\",0,0,417,370),";
    EXPECT_EQ(line_of("immagini_assolute").substr(0, expected.size()), expected);
    EXPECT_EQ(saved<pagedb::Immagine>("immagini_assolute").size(), 2u);

    ASSERT_TRUE(QFile::remove(host("c/Corsi/spuria.jpg")));
    const std::string before = text_of("pagina.pag");
    answer_note();
    command(10688);
    EXPECT_EQ(text_of("pagina.pag"), before);
    // Comparing the whole log also shows that the first command, which had its file, gave no note.
    EXPECT_EQ(notes(), std::vector<std::string>{"Non riesco a trovare i file grafici per costruire i pulsanti"});
}

TEST_F(ReadyButtonsTest, APageWithoutTheListGetsOneHoldingOnlyTheNewRecord) {
    name = "vuota.pag";
    // The page holds only its background, so both commands have to start their list. The member
    // name, file and the window title must change together, or the helpers would read a page other
    // than the one being edited.
    file = write_page(name, page_commands_test::kBackground + "\n");
    platform::win_SetText(page, file);
    repaint();
    command(10675);
    command(10680);
    const auto buttons = saved<pagedb::Pulsante>("pulsanti");
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].up.action, "<pag.precedente>");
    const auto areas = saved<pagedb::Coord>("coordinate");
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].link, "<elimina link>");
}

}  // namespace
}  // namespace editing_test
