// The automatic navigation bar generator on page files: the exact lines it appends, the ".BAK"
// copies, and the runs it refuses without changing a file.
#include <gtest/gtest.h>

#include "media/navigation_bar_generator.h"
#include "media/page_text_size.h"
#include "platform/host/files.h"
#include "shell/handles.h"
#include "shell/page_window.h"
#include "tests/shell/page_fixture.h"

namespace {

using media::crea_pulsanti_automatico;

// Page texts of a 640 x 480 colour page and an 800 x 600 image page.
const std::string kColourPage = "sfondo([colore(16777214,0,0,640,480)],[])";
// The picture name holds a comma inside its quotes, so a size reader that split the arguments at
// each comma would count the fields wrongly.
const std::string kImagePage = "sfondo([],[immagine(\"a,1.bmp\",\"stira\",\"1 2 3\",0,0,800,600)])";

class GeneratorTest : public page_test::PageFixture {
protected:
    // Pages C:\Corsi\ripasso\pag_<n>.pag with the given texts (each line ended by CR LF).
    void make_run(const std::map<int, std::string>& pages) {
        for (const auto& [n, text] : pages) make_file(rel(n), QByteArray::fromStdString(text + "\r\n"));
    }
    static QString rel(int n) { return QString("c/Corsi/ripasso/pag_%1.pag").arg(n); }
    static QString bak(int n) { return QString("c/Corsi/ripasso/pag_%1.BAK").arg(n); }
    static std::string name(int n) { return "C:\\Corsi\\ripasso\\pag_" + std::to_string(n) + ".pag"; }
    std::string bytes(const QString& r) const { return bytes_of(r).toStdString(); }
};

TEST_F(GeneratorTest, ARunGetsItsLinesWithCrLfAndEveryPreviousTextIsKept) {
    make_run({{1, kColourPage}, {2, kColourPage}, {3, kImagePage}, {4, kColourPage}});
    ASSERT_TRUE(crea_pulsanti_automatico(name(1), name(4), "", "", ""));
    // Backslashes are doubled in the written strings, so "\r" of "\ripasso" reads back as text.
    const std::string link = "\"#C:\\\\Corsi\\\\ripasso\\\\pag_";
    // The bar's rectangle follows from the page height: its bottom is the height and its top 20
    // less, so 480 gives 460 to 480 and the 600 of page 3 gives 580 to 600. Left 10 and right 100
    // do not depend on the page width. The first page has an empty previous link and the last an
    // empty next link.
    const struct {
        int page;
        std::string page_text, line;
    } cases[] = {
        {1, kColourPage, "automatic_tollbar(\"\"," + link + "2.pag\",10,460,100,480,\"trasparente\",1,0,0,\"avanti\")"},
        {2, kColourPage,
         "automatic_tollbar(" + link + "1.pag\"," + link + "3.pag\",10,460,100,480,\"trasparente\",1,0,0,\"avanti-indietro\")"},
        {3, kImagePage,
         "automatic_tollbar(" + link + "2.pag\"," + link + "4.pag\",10,580,100,600,\"trasparente\",1,0,0,\"avanti-indietro\")"},
        {4, kColourPage, "automatic_tollbar(" + link + "3.pag\",\"\",10,460,100,480,\"trasparente\",1,0,0,\"indietro\")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(bytes(rel(c.page)), c.page_text + "\r\n" + c.line + "\r\n");
        EXPECT_EQ(bytes(bak(c.page)), c.page_text + "\r\n");
    }
    // The line reads back as the page fact with the links unchanged.
    pagedb::database_pagina().clear();
    pagedb::load_text(pagedb::database_pagina(), platform::read_text(name(2)));
    auto bar = pagedb::from_term<pagedb::AutomaticTollbar>(
        *pagedb::database_pagina().first(pagedb::Pattern::any("automatic_tollbar")));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->previous_page, "#C:\\Corsi\\ripasso\\pag_1.pag");
}

TEST_F(GeneratorTest, AWindowShowingARewrittenPageShowsItsNewText) {
    make_run({{1, kColourPage}, {2, kColourPage}});
    const platform::Window w = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 640, 480}, name(2), 0, {}, {1},
                                                         shell::win_finestra_principale_eh()));
    pagedb::database_finestre_prime().add_front(
        pagedb::Term::compound("finestra_prima", {shell::window_term(w), pagedb::Term::string(name(2))}));
    // Pending events run before the check, so the database is in the state the open window gives
    // it, and the bar that appears later comes from the run.
    platform::flush_events();
    ASSERT_FALSE(pagedb::database_pagina().contains(pagedb::Pattern::any("automatic_tollbar")));
    ASSERT_TRUE(crea_pulsanti_automatico(name(1), name(2), "", "", ""));
    platform::flush_events();
    EXPECT_TRUE(pagedb::database_pagina().contains(pagedb::Pattern::any("automatic_tollbar")))
        << "the page database holds the page with its bar, for the next save";
}

TEST_F(GeneratorTest, TheBarTakesTheDrawingDefaultsColoursWritten) {
    // The first four values go into the line in this order, and the string "3" is written as the
    // bare number 3. Tests that do not set this fact expect "trasparente",1,0,0 instead.
    shell::set_single(pagedb::database_stato(),
                      pagedb::Term::compound("setup_default_disegni",
                                             {pagedb::Term::string("solido"), pagedb::Term::string("3"),
                                              pagedb::Term::integer(16777215), pagedb::Term::integer(255),
                                              pagedb::Term::binary("")}));
    make_run({{7, kColourPage}, {8, kColourPage}});
    ASSERT_TRUE(crea_pulsanti_automatico(name(7), name(8), "", "", ""));
    EXPECT_NE(bytes(rel(8)).find(",10,460,100,480,\"solido\",3,16777215,255,\"indietro\")\r\n"), std::string::npos);
}

TEST_F(GeneratorTest, ARunThatCannotBeCompletedChangesNoFile) {
    // The first three runs fail on what the files hold or lack, the others on the two names alone.
    // 4294967296 is 2 to the 32nd, which would wrap to 0 in 32 bits. In the last case the folders
    // differ only in upper and lower case, so the bases are compared exactly.
    const struct {
        const char* what;
        std::map<int, std::string> pages;
        std::string first, last;
    } cases[] = {
        {"a missing middle page", {{1, kColourPage}, {2, kColourPage}, {4, kColourPage}, {5, kColourPage}}, name(1), name(5)},
        {"a page without a size", {{1, kColourPage}, {2, "sfondo([],[])"}, {3, kColourPage}}, name(1), name(3)},
        {"a size that is not a whole number", {{1, kColourPage}, {2, "sfondo([colore(1,0,0,64.5,480)],[])"}}, name(1), name(2)},
        {"no extension", {{1, kColourPage}}, "C:\\Corsi\\ripasso\\pag_1", name(1)},
        {"no folder", {{1, kColourPage}}, "pag_1.pag", name(1)},
        {"no number", {{1, kColourPage}}, "C:\\Corsi\\ripasso\\pag.pag", name(1)},
        {"a number beyond 32 bits", {{1, kColourPage}}, name(1), "C:\\Corsi\\ripasso\\pag_4294967296.pag"},
        {"another base", {{1, kColourPage}}, name(1), "C:\\Corsi\\RIPASSO\\pag_1.pag"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(host("c/Corsi/ripasso")).removeRecursively();
        make_run(c.pages);
        EXPECT_FALSE(crea_pulsanti_automatico(c.first, c.last, "", "", ""));
        for (const auto& [n, text] : c.pages) {
            EXPECT_EQ(bytes(rel(n)), text + "\r\n");
            EXPECT_FALSE(QFile::exists(host(bak(n))));
        }
    }
}

// A refused run leaves the read-only mark of its pages; a write that fails half-way puts back the
// pages written before it, with their old ".BAK" copies.
TEST_F(GeneratorTest, ARunIsWrittenWholeOrNotAtAll) {
    make_run({{1, kColourPage}, {2, "sfondo([],[])"}, {3, kColourPage}});
    // Page 1 is marked read-only and comes before the bad page, so a generator that lifted the
    // mark while still checking the run would be caught below.
    QFile::setPermissions(host(rel(1)), QFileDevice::ReadOwner);
    EXPECT_FALSE(crea_pulsanti_automatico(name(1), name(3), "", "", "")) << "page 2 gives no size";
    EXPECT_TRUE(platform::is_read_only(name(1)));
    // The write permission comes back before the folder is removed, because some systems refuse to
    // delete a read-only file.
    QFile::setPermissions(host(rel(1)), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    QDir(host("c/Corsi/ripasso")).removeRecursively();
    make_run({{1, kColourPage}, {2, kColourPage}, {3, kColourPage}});
    // The old copy has a text that no page has, so its return can be told from a fresh copy of
    // page 1.
    make_file(bak(1), "vecchia copia");
    // A folder that is not empty stands where the copy should go, which makes the backup fail.
    // Page 1 is already written by then and page 2 is not yet reached, so both halves of the
    // undoing are tested.
    make_file("c/Corsi/ripasso/pag_3.BAK/dentro.txt", "");  // the last page, written second, cannot be backed up
    // A failure while writing surfaces as an error with a nonzero code, whereas a run refused
    // beforehand returns false.
    EXPECT_NE(error_code([&] { crea_pulsanti_automatico(name(1), name(3), "", "", ""); }), 0);
    for (int n : {1, 2, 3}) EXPECT_EQ(bytes(rel(n)), kColourPage + "\r\n") << n;
    EXPECT_EQ(bytes(bak(1)), "vecchia copia");
    EXPECT_FALSE(QFile::exists(host(bak(2))));
}

TEST_F(GeneratorTest, AMissingLastPageIsReportedBeforeAnyPageIsWritten) {
    make_run({{1, kColourPage}, {2, kColourPage}});
    // A missing last page raises error 2, unlike a missing middle page, for which the call returns
    // false.
    EXPECT_EQ(error_code([&] { crea_pulsanti_automatico(name(1), name(3), "", "", ""); }), 2);
    EXPECT_EQ(bytes(rel(1)), kColourPage + "\r\n");
    EXPECT_FALSE(QFile::exists(host(bak(1))));
}

TEST_F(GeneratorTest, ASecondRunAndARunOfOnePageAppendOneLineOnly) {
    make_run({{1, kColourPage}, {2, kColourPage}, {3, kColourPage}});
    ASSERT_TRUE(crea_pulsanti_automatico(name(1), name(3), "", "", ""));
    const std::string once = bytes(rel(2));
    ASSERT_TRUE(crea_pulsanti_automatico(name(1), name(3), "", "", ""));
    EXPECT_EQ(bytes(rel(2)), once);
    EXPECT_EQ(bytes(bak(2)), kColourPage + "\r\n") << "the copy still holds the text before the bar";

    make_run({{9, kColourPage}});
    // First and last are the same page, and it is treated as a first page: no previous link, and a
    // next link to pag_10, though the test makes no such page. The number is counted on from 9 to
    // 10, so the link gets one digit more than the page's own name.
    ASSERT_TRUE(crea_pulsanti_automatico(name(9), name(9), "", "", ""));
    EXPECT_EQ(bytes(rel(9)), kColourPage + "\r\nautomatic_tollbar(\"\",\"#C:\\\\Corsi\\\\ripasso\\\\pag_10.pag\",10,460,"
                                           "100,480,\"trasparente\",1,0,0,\"avanti\")\r\n");
}

TEST_F(GeneratorTest, ATextWithoutAFinalLineEndGetsTheLineOnALineOfItsOwn) {
    make_file(rel(1), QByteArray::fromStdString(kColourPage));
    make_file(rel(2), QByteArray::fromStdString(kColourPage));
    ASSERT_TRUE(crea_pulsanti_automatico(name(1), name(2), "", "", ""));
    // The 20 extra characters are the CR LF and the 18 of "automatic_tollbar(", so the comparison
    // covers the join and stops before the links.
    EXPECT_EQ(bytes(rel(1)).substr(0, kColourPage.size() + 20), kColourPage + "\r\nautomatic_tollbar(");
}

TEST(RunNaming, BaseAndNumber) {
    // The base is all that precedes the digits at the end of the name, and the number loses its
    // leading zeros: pag01 gives the base pag and 1. The extension may be in capitals or be
    // followed by more, as in .pag.old. A digit in the folder, as in Corso2, does not count, and
    // 2147483648 is one more than a signed 32-bit number holds.
    const struct {
        std::string name;
        std::optional<media::PaginaDellaSerie> expected;
    } cases[] = {
        {"C:\\Corso\\pag_12.pag", media::PaginaDellaSerie{"C:\\Corso\\pag_", 12}},
        {"C:\\Corso\\07.PAG", media::PaginaDellaSerie{"C:\\Corso\\", 7}},
        {"C:\\Corso\\pag01.pag.old", media::PaginaDellaSerie{"C:\\Corso\\pag", 1}},
        {"C:\\Corso2\\pag.pag", std::nullopt},
        {"C:\\Corso\\pag_2147483648.pag", std::nullopt},
        {"pag_1.pag", std::nullopt},
        {"C:\\Corso\\pag_1.txt", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(media::trova_minmax(c.name), c.expected) << c.name;
}

TEST(PageTextSize, ColourOrImageBackground) {
    // The size is the third and fourth number of the rectangle. The third text has an escaped
    // quote, a closing bracket and a comma inside its picture name, and none of them may end the
    // argument early. A colour without its last number gives no size at all.
    const struct {
        std::string text;
        std::optional<std::pair<int, int>> size;
    } cases[] = {
        {"x\nsfondo([colore(16777214,0,0,640,480)],[])\n", std::pair{640, 480}},
        {kImagePage, std::pair{800, 600}},
        {"sfondo([],[immagine(\"a\\\"),b\",\"s\",\"e\",0,0,320,200)])", std::pair{320, 200}},
        {"sfondo([colore(1,0,0,640)],[])", std::nullopt},
        {"sfondo([],[])", std::nullopt},
    };
    for (const auto& c : cases) {
        auto size = media::cerca_sfondo(c.text);
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.text;
        if (size) {
            EXPECT_EQ(std::pair(size->width, size->height), *c.size) << c.text;
        }
    }
}

}  // namespace
