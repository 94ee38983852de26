#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"
#include "shell/file_location.h"
#include "tests/platform/host_fixture.h"

#include <QFile>

namespace {

using shell::Candidate;

class FileLocation : public HostFixture {};

TEST_F(FileLocation, TriesEveryDriveThenTheResourceFoldersThenTheBareName) {
    const std::vector<Candidate> candidates =
        shell::eccomi_candidates("E:\\corsi\\foto.bmp", ":\\corsi\\foto.bmp");
    std::vector<std::string> expected;
    for (char letter : std::string("Cdcbefghilmnopqrstuvzjkywx"))
        expected.push_back(letter + std::string(":\\corsi\\foto.bmp"));
    for (const char* folder : {"sfondi", "pulsanti", "clipart", "toolbar"})
        expected.push_back("C:\\Corsi\\" + std::string(folder) + "\\foto.bmp");
    expected.push_back("foto.bmp");

    ASSERT_EQ(candidates.size(), 31u);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        EXPECT_EQ(candidates[i].name, expected[i]) << "try " << i + 1;
        const Candidate::Test test = i < 26 ? Candidate::Test::trapped
                                   : i < 30 ? Candidate::Test::raised
                                            : Candidate::Test::untested;
        EXPECT_EQ(candidates[i].test, test) << "try " << i + 1;
    }
}

TEST_F(FileLocation, RelativeNameIsNeverTriedWithItsFirstCharacterReplaced) {
    make_file("c/Corsi/doto.bmp");
    make_file("c/Corsi/Coto.bmp");
    std::vector<std::string> names;
    for (const Candidate& c : shell::eccomi_candidates("foto.bmp", "oto.bmp")) names.push_back(c.name);
    EXPECT_EQ(names, (std::vector<std::string>{"C:\\Corsi\\sfondi\\foto.bmp", "C:\\Corsi\\pulsanti\\foto.bmp",
                                               "C:\\Corsi\\clipart\\foto.bmp", "C:\\Corsi\\toolbar\\foto.bmp",
                                               "foto.bmp"}));
    EXPECT_EQ(shell::tentativi("foto.bmp"), "foto.bmp");
}

TEST_F(FileLocation, FindsMovedFiles) {
    make_file("c/Corsi/pagina.pag");
    make_file("c/dati/tutti.txt");
    make_file("d/dati/tutti.txt");
    make_file("d/solo/qui.txt");
    make_file("c/Corsi/pulsanti/sfondo.bmp");
    make_file("c/Corsi/clipart/sfondo.bmp");
    make_file("c/Corsi/toolbar/barra.bmp");
    make_file("other/altrove/qui.txt");
    const struct {
        const char* name;
        const char* found;
    } cases[] = {
        {"", ""},
        {"C:\\Corsi\\pagina.pag", "C:\\Corsi\\pagina.pag"},
        {"PAGINA.pag", "PAGINA.pag"},
        {"E:\\Corsi\\pagina.pag", "C:\\Corsi\\pagina.pag"},
        {"E:\\dati\\tutti.txt", "C:\\dati\\tutti.txt"},
        {"E:\\solo\\qui.txt", "d:\\solo\\qui.txt"},
        {"B:\\solo\\qui.txt", nullptr},
        {"E:\\vecchi\\sfondo.bmp", "C:\\Corsi\\pulsanti\\sfondo.bmp"},
        {"sub\\barra.bmp", "C:\\Corsi\\toolbar\\barra.bmp"},
        // The first of the letters that share a root, after the drives of other roots.
        {"D:\\altrove\\qui.txt", "e:\\altrove\\qui.txt"},
        {"E:\\corsi\\manca.bmp", "manca.bmp"},
        {"manca.bmp", "manca.bmp"},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> found = shell::tentativi(c.name);
        if (c.found)
            EXPECT_EQ(found, c.found) << c.name;
        else
            EXPECT_EQ(found, std::nullopt) << c.name;
    }
}

TEST_F(FileLocation, DriveErrorsOnlySkipTheirTryButResourceFolderErrorsReachTheCaller) {
    make_file("d/solo/qui.txt");
    {
        shell::SinkRecorder sink;
        EXPECT_EQ(shell::tentativi("E:\\solo\\qui.txt"), "d:\\solo\\qui.txt");
        EXPECT_TRUE(sink.entries().empty());
        EXPECT_EQ(shell::tentativi("E:\\solo\\altro.txt"), "altro.txt");
        ASSERT_EQ(sink.entries().size(), 1u);  // the not-ready drive b:
        EXPECT_EQ(sink.entries()[0].code, 21);
    }
    {
        shell::SinkRecorder sink;
        EXPECT_EQ(shell::tentativi("B:\\solo\\qui.txt"), std::nullopt);
        EXPECT_EQ(sink.entries().size(), 2u);  // the name's own test, made by two clauses
    }
    make_link_loop("c/Corsi/sfondi");
    EXPECT_THROW(shell::tentativi("E:\\solo\\altro.txt"), pagedb::RunError);
}

// `camb_dir` makes a file's folder current; `camb_dir_scelta` (a file chosen in a dialog) does so
// too, except in the program folder (C:\Corsi) and its resource folders, however their names are
// written: a folder of the author's inside the program folder, or anywhere else, still becomes
// current.
TEST_F(FileLocation, CambDirMakesTheFilesFolderCurrent) {
    for (const char* folder : {"c/Corsi/sub", "d/corsi", "c/Corsi/pulsanti", "c/Corsi/clipart/animali", "d/sfondi"})
        make_folder(folder);
    const struct {
        const char* file;
        bool chosen;
        const char* current;
    } cases[] = {
        {"foto.bmp", false, "C:\\Corsi"},
        {"sub\\pag1.pag", false, "C:\\Corsi\\sub"},
        {"\\Corsi\\pag1.pag", false, "C:\\Corsi"},
        {"D:\\corsi\\pag1.pag", false, "D:\\corsi"},
        {"C:pag1.pag", false, "C:\\Corsi"},
        {"D:pag1.pag", false, "D:\\corsi"},
        {"c:/corsi/sub/pag1.pag", false, "C:\\corsi\\sub"},
        {"C:\\Corsi\\pulsanti\\pag1.pag", false, "C:\\Corsi\\pulsanti"},
        {"C:\\Corsi\\pulsanti\\indietro1.bmp", true, "C:\\Corsi"},
        {"c:/corsi/PULSANTI/indietro1.bmp", true, "C:\\Corsi"},
        {"C:\\Corsi\\\\clipart\\animali\\gatto.bmp", true, "C:\\Corsi"},
        {"sub\\sole.bmp", true, "C:\\Corsi\\sub"},
        {"D:\\sfondi\\cielo.bmp", true, "D:\\sfondi"},
        {"sole.bmp", true, "C:\\Corsi"},
    };
    for (const auto& c : cases) {
        platform::set_current_folder("C:\\Corsi");
        c.chosen ? shell::camb_dir_scelta(c.file) : shell::camb_dir(c.file);
        EXPECT_EQ(platform::current_folder(), c.current) << c.file;
    }
}

TEST_F(FileLocation, CambDirRaisesAndKeepsTheFolderWhenTheChangeFails) {
    for (const char* file : {"D:\\manca\\pag1.pag", "B:\\pag1.pag", "B:pag1.pag"}) {
        EXPECT_THROW(shell::camb_dir(file), pagedb::RunError) << file;
        EXPECT_THROW(shell::camb_dir_scelta(file), pagedb::RunError) << file;
        EXPECT_EQ(platform::current_folder(), "C:\\Corsi") << file;
    }
}

// Clearing the read-only attribute before a write: an ordinary file loses it, a missing one is
// left alone, and a file whose attributes its medium does not let anyone change (here a file of
// the kernel's process folder, whose mode not even the super-user may change) keeps it without
// an error, so that the read or write that follows tells its own outcome. A drive that is not
// ready still raises.
TEST_F(FileLocation, SeTemporaneaClearsTheReadOnlyAttributeWhereTheMediumAllows) {
    make_file("c/Corsi/pagina.pag");
    QFile::setPermissions(host("c/Corsi/pagina.pag"), QFile::ReadOwner | QFile::ReadGroup);
    ASSERT_TRUE(QFile::link("/proc/self/cmdline", host("c/Corsi/fissa.pag")));
    ASSERT_TRUE(platform::is_read_only("fissa.pag"));

    EXPECT_EQ(error_code([] { shell::se_temporanea("pagina.pag"); }), 0);
    EXPECT_FALSE(platform::is_read_only("pagina.pag"));
    EXPECT_EQ(error_code([] { shell::se_temporanea("fissa.pag"); }), 0);
    EXPECT_TRUE(platform::is_read_only("fissa.pag"));
    EXPECT_EQ(error_code([] { shell::se_temporanea("manca.pag"); }), 0);
    EXPECT_FALSE(platform::file_exists("manca.pag"));
    EXPECT_EQ(error_code([] { shell::se_temporanea("B:\\pagina.pag"); }), 21);
}

}  // namespace
