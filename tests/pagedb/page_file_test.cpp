// Page files on disk: round trips of every page-content kind, partial loads, line ends, files.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "pagedb/databases.h"
#include "pagedb/error_codes.h"
#include "pagedb/file_bytes.h"
#include "pagedb/run_error.h"
#include "pagedb/term_text.h"
#include "sample_page.h"

namespace pagedb {
namespace {

namespace fs = std::filesystem;


class PageFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("pagedb_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        database_pagina().clear();
    }
    void TearDown() override {
        fs::remove_all(dir_);
        database_pagina().clear();
    }
    std::string write(const std::string& name, const std::string& bytes) {
        std::string path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string read(const std::string& path) {
        std::ostringstream s;
        s << std::ifstream(path, std::ios::binary).rdbuf();
        return s.str();
    }
    // Loads the file and gives the error code, or 0 when the load succeeded.
    static int load_code(const std::string& path) {
        try {
            load(database_pagina(), path);
        } catch (const RunError& e) {
            return e.code();
        }
        return 0;
    }
    fs::path dir_;
};

TEST_F(PageFileTest, EveryContentKindRoundTripsByteForByte) {
    std::string page;
    for (const char* line : test::kContentLines) page += std::string(line) + "\r\n";
    ASSERT_EQ(load_code(write("tutto.pag", page)), 0);
    std::string saved = (dir_ / "salvato.pag").string();
    save(database_pagina(), saved);
    EXPECT_EQ(read(saved), page);
    for (int n = 1; n <= 170; ++n)
        EXPECT_EQ(database_pagina().count(n), is_content_kind(n) ? 1u : 0u) << database_pagina().kind(n).name;
}

TEST_F(PageFileTest, LineEndsAndTheirTolerance) {
    const char* a = "midi(\"a\",\"\")";
    const char* b = "ricorda_pagine(\"b\")";
    const struct {
        std::string bytes;
        int code;
        std::size_t facts;
    } cases[] = {
        {std::string(a) + "\r\n" + b, 0, 2},                    // no final line end
        {std::string(a) + "\n" + b + "\n", 0, 2},               // bare line feeds
        {std::string(a) + "\r" + b + "\r", 0, 2},               // lone CRs (old Mac files) end lines too
        {std::string(a) + "\r\n" + b + "\r" + a, 0, 3},          // the three kinds mixed
        {"mi\rdi(\"a\",\"\")\r\n", 1407, 0},                    // a CR inside a fact ends its line early
        {"", 0, 0},                                             // an empty file is an empty page
        {std::string(a) + "\r\n\r\n" + b + "\r\n", 1407, 1},    // a blank line stops the load
        {std::string(a) + "\r\nsfondo([colore(1,0,0,1,1)]\r\n" + b, 1409, 1},  // partial load
    };
    for (const auto& c : cases) {
        database_pagina().clear();
        EXPECT_EQ(load_code(write("p.pag", c.bytes)), c.code) << c.bytes;
        EXPECT_EQ(database_pagina().count("midi") + database_pagina().count("ricorda_pagine"), c.facts) << c.bytes;
    }
}

// Lines far longer than the pieces (16 KB) the loader looks at for line ends: each kind of line
// end ends the line also when it stands at the edge of a piece, and a carriage return and line
// feed on both sides of the edge are one line end.
TEST_F(PageFileTest, LongLinesEndAtEveryKindOfLineEndAcrossPieces) {
    const struct {
        std::size_t value_size;  // the line is 'midi("' + value + '","")': 10 more bytes
        std::string line_end;
    } cases[] = {
        {40000, "\r\n"}, {40000, "\n"}, {40000, "\r"}, {16373, "\r\n"}, {16374, "\r\n"},
        {16372, "\r\n"}, {16373, "\r"}, {16374, "\n"}, {40000, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value_size) + " " + std::to_string(c.line_end.size()));
        const std::string value(c.value_size, 'v');
        std::string text = "midi(\"" + value + "\",\"\")" + c.line_end;
        const bool next = !c.line_end.empty();
        if (next) text += "ricorda_pagine(\"b\")";
        database_pagina().clear();
        ASSERT_NO_THROW(load_text(database_pagina(), text));
        auto fact = database_pagina().first(Pattern::any("midi"));
        ASSERT_TRUE(fact);
        EXPECT_EQ(fact->args()[0].as_string(), value);
        EXPECT_EQ(database_pagina().count("ricorda_pagine"), next ? 1u : 0u);
    }
}

TEST_F(PageFileTest, LoadAddsAtTheEndOfEachKindWithoutRemovingAnything) {
    Database& db = database_pagina();
    db.add_end(Term::compound("ricorda_pagine", {Term::string("prima")}));
    ASSERT_EQ(load_code(write("p.pag", "ricorda_pagine(\"dopo\")\r\n")), 0);
    EXPECT_EQ(database_to_text(db), "ricorda_pagine(\"prima\")\r\nricorda_pagine(\"dopo\")\r\n");
}

// A text scanned without being loaded: each fact as the load reads it, in the text's order, with
// every list kept to its first element and its last; a line that does not read is passed over,
// as the page's load passes over it; the database is left as it was.
TEST_F(PageFileTest, AScannedTextGivesItsFactsWithEachListKeptToItsEnds) {
    struct Case {
        std::string text, scanned;
    };
    const std::string c1 = "colore(1,0,0,10,10)", c2 = "colore(2,0,0,20,20)", c3 = "colore(3,0,0,30,30)";
    const std::string pic = R"(immagine("a.bmp","","",0,0,300,200))";
    const std::vector<Case> cases = {
        {"", ""},
        {"sfondo([],[])", "sfondo([],[])\n"},
        {"sfondo([" + c1 + "],[" + pic + "])", "sfondo([" + c1 + "],[" + pic + "])\n"},
        {"sfondo([" + c1 + "," + c2 + "],[])", "sfondo([" + c1 + "," + c2 + "],[])\n"},
        {"sfondo([" + c1 + "," + c2 + "," + c3 + "],[])\r\nricorda_pagine(\"b\")\nsfondo([" + c3 + "," + c1 + "," +
             c2 + "," + c1 + "],[])",
         "sfondo([" + c1 + "," + c3 + "],[])\nricorda_pagine(\"b\")\nsfondo([" + c3 + "," + c1 + "],[])\n"},
        {"riga sbagliata\nsfondo([" + c1 + "," + c2 + "," + c3 + "],[])\n\nsfondo([" + c1 + "," + c2 + ",colore(3)],[])",
         "sfondo([" + c1 + "," + c3 + "],[])\n"},
        // text after a fact: the line is passed over; blanks after a fact are no text
        {"sfondo([" + c1 + "],[]) coda\nsfondo([" + c2 + "],[])sfondo([],[])\nsfondo([" + c3 + "],[])   ",
         "sfondo([" + c3 + "],[])\n"},
    };
    Database& db = database_pagina();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        db.clear();
        std::string scanned;
        std::size_t facts = 0;
        scan_facts(db, c.text, [&](int number, const Term& fact) {
            EXPECT_EQ(db.kind(number).name, fact.functor());
            scanned += term_to_string(fact) + "\n";
            ++facts;
        });
        EXPECT_EQ(scanned, c.scanned);
        EXPECT_EQ(database_to_text(db), "");
        load_readable_text(db, c.text);
        EXPECT_EQ(db.count("sfondo") + db.count("ricorda_pagine"), facts);
    }
}

// A page with lines that do not read: every other line is loaded, in its place in its kind; the
// lines that do not read come back in order with their numbers and exact bytes, blank lines
// passed over silently; the strict load stops at the first of them.
TEST_F(PageFileTest, EveryLineThatReadsIsLoadedAndTheOthersAreGivenBack) {
    const std::string background = "sfondo([colore(16777214,0,0,640,480)],[])";
    const std::string picture = R"(immagini_assolute([immagine("a.bmp","semplice","",10,10,110,90)]))";
    const std::string text_line = R"(testo_semplice([testo_sem("","","","Ciao",10,200,300,240,"",$[00],0)]))";
    std::string deep = "disegni(";
    for (int i = 0; i < 100000; ++i) deep += "[";
    const struct {
        const char* name;
        std::string bad;
    } cases[] = {
        {"a number of 20 digits", R"(disegni([oggetto_g("linea","solido",1,0,0,12345678901234567890,10,50,50)]))"},
        {"2^31", R"(disegni([oggetto_g("linea","solido",1,0,0,2147483648,10,50,50)]))"},
        {"a line cut short", R"(disegni([oggetto_g("linea","sol)"},
        {"a term 100,000 deep", deep},
        {"an argument missing", R"(midi("a.mid"))"},
        {"an unknown kind", "nuvola(1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Database& db = database_pagina();
        db.clear();
        const std::string text = background + "\r\n" + picture + "\r\n" + c.bad + "\r\n  \r\n\r\n" + text_line + "\r\n" +
                                 c.bad + "\r\n";
        const std::vector<UnreadLine> unread = load_readable_text(db, text);
        ASSERT_EQ(unread.size(), 2u);
        EXPECT_EQ(unread[0].number, 3u);
        EXPECT_EQ(unread[1].number, 7u);
        EXPECT_TRUE(unread[0].text == c.bad && unread[1].text == c.bad);
        EXPECT_EQ(database_to_text(db), background + "\r\n" + picture + "\r\n" + text_line + "\r\n");

        db.clear();
        EXPECT_THROW(load_text(db, text), RunError);
        EXPECT_EQ(database_to_text(db), background + "\r\n" + picture + "\r\n");
    }
}

TEST_F(PageFileTest, FileErrorsRaiseFileCodes) {
    EXPECT_EQ(load_code((dir_ / "manca.pag").string()), kErrFileNotFound);
    try {
        save(database_pagina(), (dir_ / "manca" / "p.pag").string());
        ADD_FAILURE() << "save into a missing folder succeeded";
    } catch (const RunError& e) {
        EXPECT_EQ(e.code(), kErrFileNotFound);
    }
    try {
        save(database_pagina(), dir_.string());  // a folder is not a file
        ADD_FAILURE() << "save onto a folder succeeded";
    } catch (const RunError& e) {
        EXPECT_EQ(e.code(), kErrAccessDenied);
    }
}

TEST(FileErrorCode, HostErrorsMapToFileCodes) {
    const struct {
        int err;
        bool writing;
        int code;
    } cases[] = {
        {ENOENT, false, kErrFileNotFound}, {ENOTDIR, true, kErrPathNotFound},
        {EACCES, true, kErrAccessDenied},  {EISDIR, false, kErrAccessDenied},
        {ENOSPC, true, kErrDiskFull},      {EDQUOT, true, kErrDiskFull},  // a full quota is a full disk
        {EIO, true, kErrWriteFault},       {EIO, false, kErrReadFault},
    };
    for (const auto& c : cases) EXPECT_EQ(file_error_code(c.err, c.writing), c.code) << c.err << " " << c.writing;
}

}  // namespace
}  // namespace pagedb
