/*
 * Checks the host file functions (existence, reading, writing, deleting, listing) against a
 * temporary folder tree mapped to drive letters, by their results and by the run-time error codes
 * they raise. The tests call the functions with Windows names but prepare and inspect the files
 * through host paths, so a fault in the name look-up cannot hide itself. The write tests also stop
 * a write half-way, with an injected error or by killing a forked child, and then look at what the
 * folder holds. Together they pin one rule: a page's name holds the old or the new content, whole.
 */
#include "platform/host/files.h"
#include "platform/host/write_leftovers.h"
#include "tests/platform/host_fixture.h"

#include <QDir>
#include <cerrno>
#include <csignal>
#include <functional>
#include <vector>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class HostFiles : public HostFixture {
protected:
    void SetUp() override {
        // The base set-up makes C:\Corsi the current folder, which is why the tests can name this
        // page as plain "pagina.pag".
        HostFixture::SetUp();
        make_file("c/Corsi/pagina.pag", "vecchia");
    }

    // Replaces the whole permission set, so every write bit goes, the owner's included.
    void make_read_only(const QString& relative) const {
        QFile::setPermissions(host(relative), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }

    // Hidden entries are asked for because a write's temporary files start with a dot; without the
    // flag a leftover would go unnoticed. Folders are left out, and the list comes in QDir's
    // default order, by name ignoring case.
    QStringList folder_entries(const QString& relative) const {
        return QDir(host(relative)).entryList(QDir::Files | QDir::Hidden);
    }
};

TEST_F(HostFiles, ExistenceTellsNotFoundFromAnError) {
    make_folder("c/Corsi/cartella");
    make_link_loop("c/Corsi/giro");
    // A missing file, a missing folder on the way, a file used as a folder and a folder itself all
    // answer false. So does a share name, although read_bytes raises 53 for one.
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

    // These raise instead of answering false: a drive that is not ready, a wildcard in the name,
    // and a link loop, where the look-up fails without showing that the file is absent.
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
    // A CR LF pair gives one line feed and a lone CR gives one too, so "riga\r2" is split in two
    // lines.
    make_file("c/Corsi/testo.txt", "riga 1\r\nriga\r2\r\n\r\n");
    EXPECT_EQ(platform::read_text("testo.txt"), "riga 1\nriga\n2\n\n");
    // LF followed by CR is not a pair: it counts as two line ends and leaves an empty line.
    make_file("c/Corsi/mac.txt", "a\rb\n\rc");
    EXPECT_EQ(platform::read_text("mac.txt"), "a\nb\n\nc");
    EXPECT_EQ(platform::read_bytes("TESTO.TXT"), "riga 1\r\nriga\r2\r\n\r\n");
    EXPECT_EQ(error_code([] { platform::read_text("manca.txt"); }), 2);
    EXPECT_EQ(error_code([] { platform::read_text("C:\\Corsi"); }), 5);
}

TEST_F(HostFiles, ReadsTheFileTheLookUpFindsWhateverItsSpelling) {
    // Two files differ only in case. An exact spelling picks its own file; "DOPPIO.TXT" matches
    // neither exactly and gets "Doppio.txt".
    make_file("c/Corsi/Doppio.txt", "maiuscolo");
    make_file("c/Corsi/doppio.txt", "minuscolo");
    make_file("c/Corsi/vuoto.txt", "");
    make_folder("c/Corsi/cartella");
    const std::string large(70000, 'x');
    make_file("c/Corsi/grande.txt", QByteArray::fromStdString(large));
    const struct {
        const char* name;
        std::string bytes;
    } reads[] = {
        {"C:\\Corsi\\pagina.pag", "vecchia"},     {"C:\\CORSI\\PAGINA.PAG", "vecchia"},
        {"C:\\Corsi\\..\\Corsi\\pagina.pag", "vecchia"}, {"C:\\Corsi\\doppio.txt", "minuscolo"},
        {"C:\\Corsi\\Doppio.txt", "maiuscolo"},   {"C:\\Corsi\\DOPPIO.TXT", "maiuscolo"},
        {"C:\\Corsi\\vuoto.txt", ""},             {"C:\\Corsi\\grande.txt", large},
    };
    for (const auto& r : reads) EXPECT_EQ(platform::read_bytes(r.name), r.bytes) << r.name;
    // The second column is the largest size accepted: "vecchia" has 7 bytes, so a limit of 3
    // raises 223 rather than returning a shortened content.
    const struct {
        const char* name;
        std::size_t limit;
        int code;
    } errors[] = {
        {"C:\\Corsi\\manca.txt", 100, 2},   {"C:\\Corsi\\cartella", 100, 5}, {"C:\\CORSI\\CARTELLA", 100, 5},
        {"C:\\Corsi\\pagina.pag", 3, 223}, {"B:\\pagina.pag", 100, 21},       {"C:\\Corsi\\pa*.pag", 100, 123},
        {"\\\\server\\share\\pagina.pag", 100, 53},
    };
    for (const auto& e : errors)
        EXPECT_EQ(error_code([&] { platform::read_bytes(e.name, e.limit); }), e.code) << e.name;
}

TEST_F(HostFiles, WritesTextWithCrLfAndReplacesTheFileOfAnyCase) {
    platform::write_text("C:\\CORSI\\Pagina.PAG", "sfondo([])\nfine");
    EXPECT_EQ(bytes_of("c/Corsi/pagina.pag"), "sfondo([])\r\nfine");
    // The existing file keeps its own spelling; a second file "Pagina.PAG" beside it would show up
    // here.
    EXPECT_EQ(folder_entries("c/Corsi"), QStringList{"pagina.pag"});

    // write_bytes leaves line ends alone: the lone LF stays as it is.
    platform::write_bytes("nuova.pag", "a\r\nb\n");
    EXPECT_EQ(bytes_of("c/Corsi/nuova.pag"), "a\r\nb\n");
    EXPECT_EQ(error_code([] { platform::write_text("C:\\manca\\nuova.pag", "x"); }), 3);
}

TEST_F(HostFiles, FailedWriteLeavesTheOldFileIntact) {
    platform::fail_next_write_after(4);
    EXPECT_EQ(error_code([] { platform::write_text("pagina.pag", "nuovo contenuto"); }), 29);
    EXPECT_EQ(bytes_of("c/Corsi/pagina.pag"), "vecchia");
    EXPECT_EQ(folder_entries("c/Corsi"), QStringList{"pagina.pag"});

    // The injected failure holds for one write only, so the same call now succeeds.
    platform::write_text("pagina.pag", "nuovo contenuto");
    EXPECT_EQ(bytes_of("c/Corsi/pagina.pag"), "nuovo contenuto");
}

TEST_F(HostFiles, ReadOnlyFileIsRefusedUntilItsAttributesAreCleared) {
    make_read_only("c/Corsi/pagina.pag");
    EXPECT_TRUE(platform::is_read_only("pagina.pag"));
    EXPECT_EQ(error_code([] { platform::write_text("pagina.pag", "nuova"); }), 5);
    // On a POSIX system removing a file depends on the folder's permissions, not the file's, so
    // this refusal has to come from delete_file itself.
    EXPECT_EQ(error_code([] { platform::delete_file("pagina.pag"); }), 5);
    EXPECT_EQ(bytes_of("c/Corsi/pagina.pag"), "vecchia");

    platform::clear_attributes("pagina.pag");
    EXPECT_FALSE(platform::is_read_only("pagina.pag"));
    platform::write_text("pagina.pag", "nuova");
    EXPECT_EQ(bytes_of("c/Corsi/pagina.pag"), "nuova");
    EXPECT_EQ(error_code([] { platform::is_read_only("manca.pag"); }), 2);
}

// A write killed before its end: a child process writes the page with a file size limit of 4
// bytes, so the system stops it with SIGXFSZ inside the write, as a kill would.
TEST_F(HostFiles, AKilledWriteLeavesThePageWholeAndTheNextWriteRemovesItsLeftover) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{4, 4};
        setrlimit(RLIMIT_FSIZE, &limit);
        platform::write_text("pagina.pag", "nuovo contenuto");
        // Reached only if the limit did not stop the write. _exit keeps the child from returning
        // into the test runner, and the parent's signal check then fails.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    EXPECT_EQ(bytes_of("c/Corsi/pagina.pag"), "vecchia");
    const QStringList left = folder_entries("c/Corsi");
    // The page and one temporary file. The size is asserted before left[0] is read, and the
    // temporary comes first because its leading dot sorts before "p".
    ASSERT_EQ(left.size(), 2) << left.join(' ').toStdString();
    EXPECT_TRUE(platform::is_write_temporary_of(left[0], "pagina.pag")) << left[0].toStdString();

    platform::write_text("pagina.pag", "nuovo contenuto");
    EXPECT_EQ(bytes_of("c/Corsi/pagina.pag"), "nuovo contenuto");
    EXPECT_EQ(folder_entries("c/Corsi"), QStringList{"pagina.pag"});
}

// Only what a write of that very file leaves goes; names that only look like it stay.
TEST_F(HostFiles, OnlyTheFilesOwnLeftoversAreRemoved) {
    // A leftover is a dot, the file's name as spelt on disk, ".~" and one to eight lower-case hex
    // digits. The refused names each break one part: no leading dot, no digits, capitals, a "g",
    // nine digits, a suffix, or no dot before "~".
    const struct {
        QString name;
        bool removed;
    } entries[] = {
        {platform::write_temporary_name("pagina.pag", 0), true},
        {platform::write_temporary_name("pagina.pag", 0x1a2b), true},
        {platform::write_temporary_name("pagina.pag", 0xffffffffu), true},
        {platform::write_temporary_name("altra.pag", 0x1a2b), false},
        {platform::write_temporary_name("Pagina.pag", 0x1a2b), false},
        {"pagina.pag.~1a2b", false},
        {".pagina.pag.~", false},
        {".pagina.pag.~1A2B", false},
        {".pagina.pag.~12g4", false},
        {".pagina.pag.~1a2b3c4d5", false},
        {".pagina.pag.~1a2b.bak", false},
        {".pagina.pag~1a2b", false},
    };
    QStringList kept{"pagina.pag"};
    for (const auto& e : entries) {
        make_file("c/Corsi/" + e.name);
        if (!e.removed) kept << e.name;
    }
    // A folder named like a leftover must stay. folder_entries does not list folders, so it is
    // checked on its own below.
    make_folder("c/Corsi/" + platform::write_temporary_name("pagina.pag", 0xabc));
    for (const bool by_write : {false, true}) {
        SCOPED_TRACE(by_write ? "write" : "removal alone");
        if (by_write)
            platform::write_text("PAGINA.PAG", "nuova");
        else
            platform::remove_write_leftovers("C:\\Corsi\\PAGINA.PAG");
        QStringList left = folder_entries("c/Corsi");
        // Both lists are sorted the same way, since QDir's order ignores case and `kept` is in the
        // order of the table.
        left.sort();
        kept.sort();
        EXPECT_EQ(left, kept);
        EXPECT_TRUE(QFileInfo(host("c/Corsi/.pagina.pag.~abc")).isDir());
        // Plants a new leftover, so that the second round, through write_text, has something to
        // remove.
        make_file("c/Corsi/" + platform::write_temporary_name("pagina.pag", 7));
    }
    // A missing folder and a drive that is not ready are passed over without an error; a raised
    // one would fail the test.
    platform::remove_write_leftovers("C:\\manca\\pagina.pag");
    platform::remove_write_leftovers("B:\\pagina.pag");
}

TEST_F(HostFiles, ReplacedFileKeepsItsMode) {
    QFile::setPermissions(host("c/Corsi/pagina.pag"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    platform::write_text("pagina.pag", "nuova");
    // Leaves out Qt's "user" bits (0x0700), which repeat the current user's rights; owner, group
    // and other remain.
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

    // The backup name of a .bak file is the file itself, so it is just replaced and no further
    // file appears.
    platform::write_text("PAGINA.BAK", "sola", /*backup=*/true);
    EXPECT_EQ(bytes_of("c/Corsi/pagina.bak"), "sola");

    // With no previous file there is nothing to back up: no "altra.bak" is made.
    platform::write_text("altra.lst", "prima", /*backup=*/true);
    platform::write_text("altra.lst", "seconda");
    EXPECT_EQ(folder_entries("c/Corsi"), (QStringList{"altra.lst", "pagina.bak", "pagina.pag"}));
}

// The steps of a write of "pagina.pag" that keeps its backup, as the step hook sees them; where
// `no_links`, every link fails as on a file system that takes none. From step `at` on (counted
// from 0), `fault` runs before each step and its error fails it.
struct StepWatch {
    // The default `at` of -1 equals no step's index, so the empty `fault` is never called.
    explicit StepWatch(bool no_links_, int at_ = -1, std::function<int()> fault_ = {})
        : no_links(no_links_), at(at_), fault(std::move(fault_)) {}

    bool no_links;
    int at;
    std::function<int()> fault;
    std::vector<platform::WriteStep> seen;

    int operator()(platform::WriteStep step) {
        // A refused link is not recorded, so it takes no index: without links, step 2 is the copy.
        if (no_links && step == platform::WriteStep::link) return EPERM;
        seen.push_back(step);
        // The index of the step just recorded is size - 1; only the step equal to `at` calls
        // `fault`, and a result other than 0 is the step's error.
        return static_cast<int>(seen.size()) - 1 == at ? fault() : 0;
    }
};

// A save that keeps a backup, faulted or killed before each of its steps in turn, with links and
// where the file system takes none: the page's name holds the old page or the new one, whole,
// every time. A fault changes nothing at all; a kill leaves only temporary files, which the next
// open removes.
TEST_F(HostFiles, ABackupSaveFaultedOrKilledAtAnyStepLeavesThePageWhole) {
    using platform::WriteStep;
    const auto start = [this] {
        for (const QString& name : folder_entries("c/Corsi")) QFile::remove(host("c/Corsi/" + name));
        make_file("c/Corsi/pagina.pag", "vecchia");
        make_file("c/Corsi/pagina.bak", "vecchissima");
    };
    const auto save = [](StepWatch& watch) {
        platform::watch_write_steps([&watch](WriteStep step) { return watch(step); });
        // Removes the hook also when write_text throws; it holds a reference to `watch`, which
        // ends with the caller's scope.
        struct Unwatch {
            ~Unwatch() { platform::watch_write_steps(nullptr); }
        } unwatch;
        platform::write_text("pagina.pag", "nuova", /*backup=*/true);
    };
    const QStringList page_and_backup{"pagina.bak", "pagina.pag"};
    const struct {
        bool no_links;
        std::vector<WriteStep> steps;
    } cases[] = {
        {false, {WriteStep::content, WriteStep::durable, WriteStep::link, WriteStep::place, WriteStep::backup}},
        {true, {WriteStep::content, WriteStep::durable, WriteStep::copy, WriteStep::durable, WriteStep::place,
                WriteStep::backup}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.no_links ? "no links" : "links");
        start();
        // A run without faults first fixes the order of the steps, so that each index below stands
        // for a known step.
        StepWatch whole{c.no_links};
        save(whole);
        EXPECT_EQ(whole.seen, c.steps);
        EXPECT_EQ(bytes_of("c/Corsi/pagina.pag"), "nuova");
        EXPECT_EQ(bytes_of("c/Corsi/pagina.bak"), "vecchia");
        EXPECT_EQ(folder_entries("c/Corsi"), page_and_backup);
        for (int at = 0; at < static_cast<int>(c.steps.size()); ++at) {
            SCOPED_TRACE("before step " + std::to_string(at));
            start();
            StepWatch faulted{c.no_links, at, [] { return EIO; }};
            // This holds for the backup step too, where the new page is already in place: the
            // failed write has to put the old one back.
            EXPECT_EQ(error_code([&] { save(faulted); }), 29);
            EXPECT_EQ(bytes_of("c/Corsi/pagina.pag"), "vecchia");
            EXPECT_EQ(bytes_of("c/Corsi/pagina.bak"), "vecchissima");
            EXPECT_EQ(folder_entries("c/Corsi"), page_and_backup);

            start();
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                StepWatch killed{c.no_links, at, [] { return raise(SIGKILL); }};
                save(killed);
                _exit(0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
            // The hook runs before its step, so a kill at the backup step (index 4 with links, 5
            // without) comes after the page was placed: the page is new while the backup is still
            // the oldest content.
            const bool placed = c.steps[static_cast<std::size_t>(at)] == WriteStep::backup;
            EXPECT_EQ(bytes_of("c/Corsi/pagina.pag"), placed ? "nuova" : "vecchia");
            EXPECT_EQ(bytes_of("c/Corsi/pagina.bak"), "vecchissima");
            platform::remove_write_leftovers("C:\\Corsi\\pagina.pag");
            EXPECT_EQ(folder_entries("c/Corsi"), page_and_backup);
        }
    }
}

TEST_F(HostFiles, DeletesFiles) {
    platform::delete_file("PAGINA.pag");
    EXPECT_FALSE(platform::file_exists("pagina.pag"));
    EXPECT_EQ(error_code([] { platform::delete_file("pagina.pag"); }), 2);
    EXPECT_EQ(error_code([] { platform::delete_file("C:\\Corsi"); }), 5);
}

TEST_F(HostFiles, ListsMatchingFilesSortedByName) {
    for (const char* name : {"b.PAG", "a.pag", "C.pag", "x.txt", "senza"}) make_file(QString("c/l/") + name);
    // Matches "*.pag" but is a folder, so no listing below holds it.
    make_folder("c/l/d.pag");
    using Names = std::vector<std::string>;
    // The order ignores case: by plain character codes "C.pag" would come first.
    EXPECT_EQ(platform::list_files("C:\\L", "*.pag"), (Names{"a.pag", "b.PAG", "C.pag"}));
    EXPECT_EQ(platform::list_files("C:\\l\\", "?.TXT"), (Names{"x.txt"}));
    // As on Windows, "*.*" also matches a name without a dot, such as "senza".
    EXPECT_EQ(platform::list_files("C:\\l", "*.*"), (Names{"a.pag", "b.PAG", "C.pag", "senza", "x.txt"}));
    EXPECT_EQ(platform::list_files("C:\\l", "*a*"), (Names{"a.pag", "b.PAG", "C.pag", "senza"}));
    // No match gives an empty list; only a missing folder is an error.
    EXPECT_EQ(platform::list_files("C:\\l", "*.bmp"), Names{});
    EXPECT_EQ(error_code([] { platform::list_files("C:\\manca", "*.pag"); }), 3);
}

}  // namespace
