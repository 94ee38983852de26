#include "platform/host/files.h"
#include "tests/platform/host_fixture.h"

#include <QDir>

namespace {

class HostFiles : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        make_file("c/Corsi/pagina.pag", "vecchia");
    }

    void make_read_only(const QString& relative) const {
        QFile::setPermissions(host(relative), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }

    QStringList folder_entries(const QString& relative) const {
        return QDir(host(relative)).entryList(QDir::Files | QDir::Hidden);
    }
};

TEST_F(HostFiles, ExistenceTellsNotFoundFromAnError) {
    make_folder("c/Corsi/cartella");
    make_link_loop("c/Corsi/giro");
    const struct {
        const char* name;
        bool exists;
    } answers[] = {
        {"C:\\Corsi\\pagina.pag", true}, {"PAGINA.PAG", true},
        {"C:\\Corsi\\manca.pag", false}, {"C:\\manca\\pagina.pag", false},
        {"C:\\Corsi\\pagina.pag\\x", false}, {"C:\\Corsi\\cartella", false},
        {"C:\\CORSI\\pagina.pag", true}, {"C:\\CORSI\\cartella", false}, {"C:\\CORSI\\Cartella", false},
        {"\\\\server\\share\\pagina.pag", false},
    };
    for (const auto& a : answers) EXPECT_EQ(platform::file_exists(a.name), a.exists) << a.name;

    const struct {
        const char* name;
        int code;
    } errors[] = {
        {"B:\\pagina.pag", 21},
        {"C:\\Corsi\\pa*.pag", 123},
        {"C:\\Corsi\\giro\\pagina.pag", 30},
    };
    for (const auto& e : errors)
        EXPECT_EQ(error_code([&] { platform::file_exists(e.name); }), e.code) << e.name;
}

TEST_F(HostFiles, ReadsTextWithEveryLineEndAsALineFeed) {
    make_file("c/Corsi/testo.txt", "riga 1\r\nriga\r2\r\n\r\n");
    EXPECT_EQ(platform::read_text("testo.txt"), "riga 1\nriga\n2\n\n");
    make_file("c/Corsi/mac.txt", "a\rb\n\rc");
    EXPECT_EQ(platform::read_text("mac.txt"), "a\nb\n\nc");
    EXPECT_EQ(platform::read_bytes("TESTO.TXT"), "riga 1\r\nriga\r2\r\n\r\n");
    EXPECT_EQ(error_code([] { platform::read_text("manca.txt"); }), 2);
    EXPECT_EQ(error_code([] { platform::read_text("C:\\Corsi"); }), 5);
}

TEST_F(HostFiles, WritesTextWithCrLfAndReplacesTheFileOfAnyCase) {
    platform::write_text("C:\\CORSI\\Pagina.PAG", "sfondo([])\nfine");
    EXPECT_EQ(bytes_of("c/Corsi/pagina.pag"), "sfondo([])\r\nfine");
    EXPECT_EQ(folder_entries("c/Corsi"), QStringList{"pagina.pag"});

    platform::write_bytes("nuova.pag", "a\r\nb\n");
    EXPECT_EQ(bytes_of("c/Corsi/nuova.pag"), "a\r\nb\n");
    EXPECT_EQ(error_code([] { platform::write_text("C:\\manca\\nuova.pag", "x"); }), 3);
}

TEST_F(HostFiles, FailedWriteLeavesTheOldFileIntact) {
    platform::fail_next_write_after(4);
    EXPECT_EQ(error_code([] { platform::write_text("pagina.pag", "nuovo contenuto"); }), 29);
    EXPECT_EQ(bytes_of("c/Corsi/pagina.pag"), "vecchia");
    EXPECT_EQ(folder_entries("c/Corsi"), QStringList{"pagina.pag"});

    platform::write_text("pagina.pag", "nuovo contenuto");
    EXPECT_EQ(bytes_of("c/Corsi/pagina.pag"), "nuovo contenuto");
}

TEST_F(HostFiles, ReadOnlyFileIsRefusedUntilItsAttributesAreCleared) {
    make_read_only("c/Corsi/pagina.pag");
    EXPECT_TRUE(platform::is_read_only("pagina.pag"));
    EXPECT_EQ(error_code([] { platform::write_text("pagina.pag", "nuova"); }), 5);
    EXPECT_EQ(error_code([] { platform::delete_file("pagina.pag"); }), 5);
    EXPECT_EQ(bytes_of("c/Corsi/pagina.pag"), "vecchia");

    platform::clear_attributes("pagina.pag");
    EXPECT_FALSE(platform::is_read_only("pagina.pag"));
    platform::write_text("pagina.pag", "nuova");
    EXPECT_EQ(bytes_of("c/Corsi/pagina.pag"), "nuova");
    EXPECT_EQ(error_code([] { platform::is_read_only("manca.pag"); }), 2);
}

TEST_F(HostFiles, ReplacedFileKeepsItsMode) {
    QFile::setPermissions(host("c/Corsi/pagina.pag"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    platform::write_text("pagina.pag", "nuova");
    const QFile::Permissions owner_group_other(0x7077);
    EXPECT_EQ(QFile::permissions(host("c/Corsi/pagina.pag")) & owner_group_other,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(HostFiles, BackupKeepsThePreviousContent) {
    make_file("c/Corsi/pagina.bak", "vecchissima");
    platform::write_text("pagina.pag", "nuova", /*backup=*/true);
    EXPECT_EQ(bytes_of("c/Corsi/pagina.pag"), "nuova");
    EXPECT_EQ(bytes_of("c/Corsi/pagina.bak"), "vecchia");
    EXPECT_EQ(folder_entries("c/Corsi"), (QStringList{"pagina.bak", "pagina.pag"}));

    platform::write_text("PAGINA.BAK", "sola", /*backup=*/true);
    EXPECT_EQ(bytes_of("c/Corsi/pagina.bak"), "sola");

    platform::write_text("altra.lst", "prima", /*backup=*/true);
    platform::write_text("altra.lst", "seconda");
    EXPECT_EQ(folder_entries("c/Corsi"), (QStringList{"altra.lst", "pagina.bak", "pagina.pag"}));
}

TEST_F(HostFiles, DeletesFiles) {
    platform::delete_file("PAGINA.pag");
    EXPECT_FALSE(platform::file_exists("pagina.pag"));
    EXPECT_EQ(error_code([] { platform::delete_file("pagina.pag"); }), 2);
    EXPECT_EQ(error_code([] { platform::delete_file("C:\\Corsi"); }), 5);
}

TEST_F(HostFiles, ListsMatchingFilesSortedByName) {
    for (const char* name : {"b.PAG", "a.pag", "C.pag", "x.txt", "senza"}) make_file(QString("c/l/") + name);
    make_folder("c/l/d.pag");
    using Names = std::vector<std::string>;
    EXPECT_EQ(platform::list_files("C:\\L", "*.pag"), (Names{"a.pag", "b.PAG", "C.pag"}));
    EXPECT_EQ(platform::list_files("C:\\l\\", "?.TXT"), (Names{"x.txt"}));
    EXPECT_EQ(platform::list_files("C:\\l", "*.*"), (Names{"a.pag", "b.PAG", "C.pag", "senza", "x.txt"}));
    EXPECT_EQ(platform::list_files("C:\\l", "*a*"), (Names{"a.pag", "b.PAG", "C.pag", "senza"}));
    EXPECT_EQ(platform::list_files("C:\\l", "*.bmp"), Names{});
    EXPECT_EQ(error_code([] { platform::list_files("C:\\manca", "*.pag"); }), 3);
}

}  // namespace
