#include "platform/host/codepage.h"
#include "platform/host/drives.h"
#include "platform/host/files.h"
#include "platform/host/host_lookup.h"
#include "platform/host/paths.h"
#include "platform/host/shown_names.h"
#include "tests/platform/host_fixture.h"

#include <QCoreApplication>

namespace {

class HostPaths : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        make_file("c/Corsi/Lezione1/Foto.BMP");
        make_file("c/Corsi/sub/a.bmp");
        make_file("c/Dup.txt");
        make_file("c/dup.txt");
        make_file("d/dati/x.txt");
        platform::set_current_folder("D:\\dati");
        platform::set_current_folder("C:\\Corsi");
    }
};

TEST_F(HostPaths, MapsWindowsNamesToHostPaths) {
    const struct {
        const char* name;
        const char* host;
    } cases[] = {
        {"C:\\Corsi\\Lezione1\\Foto.BMP", "c/Corsi/Lezione1/Foto.BMP"},
        {"c:/corsi/LEZIONE1/foto.bmp", "c/Corsi/Lezione1/Foto.BMP"},
        {"Lezione1\\FOTO.bmp", "c/Corsi/Lezione1/Foto.BMP"},
        {"foto.bmp", "c/Corsi/foto.bmp"},
        {"\\corsi\\SUB\\A.BMP", "c/Corsi/sub/a.bmp"},
        {"..\\Corsi\\.\\sub\\a.bmp", "c/Corsi/sub/a.bmp"},
        {"D:x.txt", "d/dati/x.txt"},
        {"d:\\DATI\\X.TXT", "d/dati/x.txt"},
        {"C:\\corsi\\Nuova\\Pagina.pag", "c/Corsi/Nuova/Pagina.pag"},
        {"C:\\dup.txt", "c/dup.txt"},
        {"C:\\DUP.TXT", "c/Dup.txt"},
        {"C:\\", "c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::to_host_path(c.name), host(c.host)) << c.name;
    // With the folders' listings kept (a page build), each name maps the same, the second time
    // from the kept listings.
    const platform::FolderListings listings;
    for (int round = 0; round < 2; ++round)
        for (const auto& c : cases)
            EXPECT_EQ(platform::to_host_path(c.name), host(c.host)) << c.name << " round " << round;
}

TEST_F(HostPaths, KeptListingsStillFindFilesMadeWithTheirOwnName) {
    const platform::FolderListings listings;
    EXPECT_EQ(platform::to_host_path("C:\\Corsi\\nuovo.txt"), host("c/Corsi/nuovo.txt"));
    EXPECT_FALSE(platform::file_exists("C:\\Corsi\\NUOVO.txt"));
    make_file("c/Corsi/nuovo.txt");
    EXPECT_TRUE(platform::file_exists("C:\\Corsi\\nuovo.txt"));
}

TEST_F(HostPaths, RefusesNamesItCannotReach) {
    const struct {
        const char* name;
        int code;
    } cases[] = {
        {"B:\\foto.bmp", 21},
        {"\\\\server\\share\\foto.bmp", 53},
        {"C:\\a?b.bmp", 123},
        {"C:\\a:b.bmp", 123},
    };
    for (const auto& c : cases)
        EXPECT_EQ(error_code([&] { platform::to_host_path(c.name); }), c.code) << c.name;
}

// Titles and proposed names show the host's paths; other texts stay as they are.
TEST_F(HostPaths, ShowsWindowsNamesAsHostPaths) {
    const struct {
        const char* text;
        QString shown;
    } cases[] = {
        {"C:\\Corsi\\Lezione1\\Foto.BMP", host("c/Corsi/Lezione1/Foto.BMP")},
        {".\\sub\\A.bmp", host("c/Corsi/sub/a.bmp")},
        {"d:\\dati\\nuova.pag", host("d/dati/nuova.pag")},
        {"B:\\foto.bmp", "B:/foto.bmp"},
        {"Pelagrin", "Pelagrin"},
        {"lezione_1.pag", "lezione_1.pag"},
        {"Citt\xe0", QString::fromUtf8("Citt\u00e0")},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::shown_name(c.text), c.shown) << c.text;
}

// Fields show a full Windows file name as its host path and a relative one in the host's relative
// form, and give a host path the user types back as a Windows name, its names as typed; every
// other text stays as it is, both ways.
TEST_F(HostPaths, FieldsShowHostPathsAndTakeThemBackAsWindowsNames) {
    const struct {
        const char* text;
        std::optional<QString> shown;
    } shown[] = {
        {"C:\\Corsi\\Lezione1\\Foto.BMP", host("c/Corsi/Lezione1/Foto.BMP")},
        {"c:/corsi/LEZIONE1/foto.bmp", host("c/Corsi/Lezione1/Foto.BMP")},
        {"C:\\corsi\\Nuova\\temporanea.pag", host("c/Corsi/Nuova/temporanea.pag")},
        {"D:\\DATI\\", host("d/dati")},
        {"C:\\", host("c")},
        {"B:\\foto.bmp", std::nullopt},         // no drive holds it: shown as written
        {"foto.bmp", std::nullopt},
        {"sub\\a.bmp", "sub/a.bmp"},            // relative names stay relative
        {".\\lezione_1.pag", "./lezione_1.pag"},
        {"..\\Immagini\\Sole", "../Immagini/Sole"},
        {"Titolo\\uno", std::nullopt},          // no extension, no "." before it: a text
        {"*.\\vero.pag", std::nullopt},          // an action's mark
        {"|80 *.\\vero.pag 380 60 620 250;x", std::nullopt},
        {"D:x.txt", std::nullopt},
        {"#C:\\Corsi\\a.pag", std::nullopt},  // a link
        {"C:\\a\nb", std::nullopt},             // several lines
        {"Titolo", std::nullopt},
    };
    for (const auto& c : shown) EXPECT_EQ(platform::shown_path(c.text), c.shown) << c.text;

    const struct {
        QString typed;
        std::optional<std::string> name;
    } typed[] = {
        {host("c/Corsi/sub"), "C:\\Corsi\\sub"},
        {host("c/CORSI/Nuova/"), "C:\\CORSI\\Nuova"},  // as typed, also where no such folder is
        {host("d/dati/x.txt"), "D:\\dati\\x.txt"},
        {"/usr/share", std::nullopt},                  // no drive holds it
        {"foto.bmp", std::nullopt},
        {"./vero.pag", ".\\vero.pag"},
        {"../Immagini/Sole.BMP", "..\\Immagini\\Sole.BMP"},
        {"sub/a.bmp", "sub\\a.bmp"},
        {"http://host/a.pag", std::nullopt},
        {"C:\\Corsi", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : typed) EXPECT_EQ(platform::typed_path(c.typed), c.name) << c.typed.toStdString();
}

// A field shows every name it holds in the host's form, also after each of a link's action marks
// and within a link's text, and gives each name shown back in the Windows form (a full name with
// the case its files have on disk); texts without a name stay as they are, both ways.
TEST_F(HostPaths, FieldsShowTheNamesAfterALinksMarkInTheHostsForm) {
    const QString corsi = host("c/Corsi");
    for (const char mark : std::string("#-*+|\xB0!\xE7&@")) {
        const std::string m(1, mark);
        const QString shown_mark = platform::from_cp1252(m);
        SCOPED_TRACE(m);
        const struct {
            std::string text;
            QString shown;
            std::string typed_back;
        } cases[] = {
            {m + ".\\vero.pag", shown_mark + "./vero.pag", m + ".\\vero.pag"},
            {m + "C:\\CORSI\\sub\\A.BMP", shown_mark + corsi + "/sub/a.bmp", m + "C:\\Corsi\\sub\\a.bmp"},
            {m + "c:\\corsi\\dett1.pag 10 10 300 200", shown_mark + corsi + "/dett1.pag 10 10 300 200",
             m + "C:\\Corsi\\dett1.pag 10 10 300 200"},
            {"|80 " + m + ".\\vero.pag 380 60 620 250;x=|20 " + m + "..\\falso.pag 1 2 3 4;x",
             "|80 " + shown_mark + "./vero.pag 380 60 620 250;x=|20 " + shown_mark + "../falso.pag 1 2 3 4;x",
             "|80 " + m + ".\\vero.pag 380 60 620 250;x=|20 " + m + "..\\falso.pag 1 2 3 4;x"},
            {"Roma--|80 " + m + "sub\\vero.pag 380 60 620 250;capitale",
             "Roma--|80 " + shown_mark + "sub/vero.pag 380 60 620 250;capitale",
             "Roma--|80 " + m + "sub\\vero.pag 380 60 620 250;capitale"},
        };
        for (const auto& c : cases) {
            EXPECT_EQ(platform::shown_field(c.text), c.shown) << c.text;
            EXPECT_EQ(platform::typed_field(c.shown), c.typed_back) << c.text;
        }
        for (const std::string& plain : std::vector<std::string>{m + "indice", m, m + "Titolo\\uno", "<dom.next 2 4", m + "http://a/b.pag"}) {
            EXPECT_EQ(platform::shown_field(plain), std::nullopt) << plain;
            EXPECT_EQ(platform::typed_field(platform::from_cp1252(plain)), std::nullopt) << plain;
        }
    }
}

TEST_F(HostPaths, GivesTheWindowsNameOfAHostPath) {
    EXPECT_EQ(platform::to_windows_name(host("c/Corsi/Lezione1")), "C:\\Corsi\\Lezione1");
    EXPECT_EQ(platform::to_windows_name(host("d/dati/x.txt")), "D:\\dati\\x.txt");
    EXPECT_EQ(platform::to_windows_name(host("c")), "C:\\");
    EXPECT_EQ(platform::to_windows_name(host("c/../d/dati")), "D:\\dati");
    EXPECT_EQ(error_code([] { platform::to_windows_name(QStringLiteral("/usr")); }), 3);
}

TEST_F(HostPaths, KeepsACurrentFolderPerDrive) {
    EXPECT_EQ(platform::current_folder(), "C:\\Corsi");
    platform::set_current_folder("D:");
    EXPECT_EQ(platform::current_folder(), "D:\\dati");
    EXPECT_EQ(platform::to_host_path("x.txt"), host("d/dati/x.txt"));
    platform::set_current_folder("C:sub");
    EXPECT_EQ(platform::current_folder(), "C:\\Corsi\\sub");
    EXPECT_EQ(platform::to_host_path("a.bmp"), host("c/Corsi/sub/a.bmp"));
    platform::set_current_folder("\\");
    EXPECT_EQ(platform::current_folder(), "C:\\");
}

TEST_F(HostPaths, FailedFolderChangeKeepsTheCurrentFolder) {
    EXPECT_EQ(error_code([] { platform::set_current_folder("D:\\manca"); }), 3);
    EXPECT_EQ(error_code([] { platform::set_current_folder("C:\\Corsi\\sub\\a.bmp"); }), 3);
    EXPECT_EQ(error_code([] { platform::set_current_folder("B:"); }), 21);
    EXPECT_EQ(platform::current_folder(), "C:\\Corsi");
}

TEST_F(HostPaths, ProgramFolderEndsInABackslash) {
    EXPECT_EQ(platform::program_folder(), "C:\\Corsi\\");

    qputenv("PELAGRIN_HOME", host("d/dati").toLocal8Bit());
    platform::set_program_folder_host({});
    EXPECT_EQ(platform::program_folder(), "D:\\dati\\");
    qunsetenv("PELAGRIN_HOME");

    platform::reset_host_paths();
    const std::string executable_folder =
        platform::to_windows_name(QFileInfo("/proc/self/exe").canonicalFilePath());
    EXPECT_EQ(platform::program_folder(),
              executable_folder.substr(0, executable_folder.rfind('\\') + 1));
    EXPECT_EQ(platform::program_folder().substr(0, 3), "C:\\");
}


// Names built below a folder hold one separator at the join, whether the folder ends with one and
// the name begins with one or not.
TEST_F(HostPaths, NamesJoinedBelowAFolderHoldOneSeparatorAtTheJoin) {
    const struct {
        const char* folder;
        const char* name;
        const char* joined;
    } cases[] = {
        {"C:\\Corsi\\", "\\clipart\\a.bmp", "C:\\Corsi\\clipart\\a.bmp"},
        {"C:\\Corsi\\", "clipart\\", "C:\\Corsi\\clipart\\"},
        {"C:\\Corsi", "clipart\\a.bmp", "C:\\Corsi\\clipart\\a.bmp"},
        {"C:\\Corsi\\\\", "//a.bmp", "C:\\Corsi\\a.bmp"},
        {"C:\\", "a.bmp", "C:\\a.bmp"},
        {"", "a.bmp", "a.bmp"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::join_windows_name(c.folder, c.name), c.joined) << c.folder << c.name;
    EXPECT_EQ(platform::in_program_folder("\\toolbar\\avanti.bmp"), "C:\\Corsi\\toolbar\\avanti.bmp");
}

}  // namespace
