// A probe process starts the decoder and confines itself to a private folder as the decoder's
// worker does, with a terminal as its controlling terminal, and tries what a coder gone astray
// might; the test reads each outcome from its report. The kernel's own Landlock and seccomp decide
// what must be refused, and kernels without one of them are made for real: the probe starts under
// a filter that fails that part's calls as such a kernel does. Run as root, the probe also runs as
// a plain user (nobody), from a copy that user can reach, which must make no difference.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <linux/landlock.h>
#include <pty.h>
#include <seccomp.h>
#include <sys/ioctl.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "plain_user_copy.h"

namespace {

enum class Kernel { AsItIs, WithoutLandlock, WithoutSeccomp };
// Who runs the probe: the test's own user, or, when that is root, the plain user nobody.
enum class User { Own, Plain };

struct ProbeRun {
    const char* name;
    const char* probe;
    bool keeps_address_limit;
    Kernel kernel;
    User user;
};

constexpr uid_t kNobody = 65534;

// The probe built as the tests are, and one built without sanitizers, which keeps the limit.
const ProbeRun kRuns[] = {
    {"as_built", CONFINEMENT_PROBE, !CONFINEMENT_PROBE_SANITIZED, Kernel::AsItIs, User::Own},
    {"unsanitized", CONFINEMENT_PROBE_PLAIN, true, Kernel::AsItIs, User::Own},
    {"without_landlock", CONFINEMENT_PROBE_PLAIN, true, Kernel::WithoutLandlock, User::Own},
    {"without_seccomp", CONFINEMENT_PROBE_PLAIN, true, Kernel::WithoutSeccomp, User::Own},
    {"as_built_plain_user", CONFINEMENT_PROBE, !CONFINEMENT_PROBE_SANITIZED, Kernel::AsItIs, User::Plain},
    {"unsanitized_plain_user", CONFINEMENT_PROBE_PLAIN, true, Kernel::AsItIs, User::Plain},
};

// Whether TIOCSTI types into the caller's own controlling terminal without CAP_SYS_ADMIN.
bool terminal_input_allowed() {
    std::ifstream setting("/proc/sys/dev/tty/legacy_tiocsti");
    int legacy = 1;
    setting >> legacy;
    return legacy != 0;
}

bool kernel_has_landlock() {
    return syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION) >= 1;
}

bool kernel_has_seccomp() { return prctl(PR_GET_SECCOMP, 0, 0, 0, 0) >= 0; }

// Fails the calls of the part this kernel is to lack, as a kernel without it answers them.
void remove_from_kernel(Kernel kernel) {
    if (kernel == Kernel::AsItIs)
        return;
    const scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
    // The calls of another ABI run as on a kernel without filters.
    seccomp_attr_set(filter, SCMP_FLTATR_ACT_BADARCH, SCMP_ACT_ALLOW);
    if (kernel == Kernel::WithoutLandlock) {
        for (const int call : {SCMP_SYS(landlock_create_ruleset), SCMP_SYS(landlock_add_rule),
                               SCMP_SYS(landlock_restrict_self)})
            seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), call, 0);
    } else {
        seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(seccomp), 0);
        for (const int option : {PR_GET_SECCOMP, PR_SET_SECCOMP})
            seccomp_rule_add(filter, SCMP_ACT_ERRNO(EINVAL), SCMP_SYS(prctl), 1, SCMP_A0(SCMP_CMP_EQ, scmp_datum_t(option)));
    }
    if (seccomp_load(filter) != 0)
        _exit(3);
}

// The probe's terminal: a pseudo-terminal that is to be its controlling terminal.
struct Terminal {
    int controller = -1, terminal = -1;
    Terminal() { openpty(&controller, &terminal, nullptr, nullptr, nullptr); }
    ~Terminal() {
        close(controller);
        close(terminal);
    }
};

// In the probe's process before it starts: a session of its own controlled by `terminal`, which is
// its standard input, then the plain user's identity when the run asks for it.
void become_probe(const ProbeRun& run, int terminal) {
    if (setsid() < 0 || ioctl(terminal, TIOCSCTTY, 0) != 0 || dup2(terminal, STDIN_FILENO) < 0)
        _exit(5);
    if (run.user == User::Plain && (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
                                    setresuid(kNobody, kNobody, kNobody) != 0))
        _exit(6);
}

// Runs the probe and returns what it wrote on stdout and stderr.
std::string run_probe(const ProbeRun& run, const std::vector<std::string>& arguments, int* status) {
    int out[2];
    if (pipe(out) != 0)
        return {};
    const Terminal terminal;
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        close(out[0]);
        become_probe(run, terminal.terminal);
        remove_from_kernel(run.kernel);
        std::vector<char*> argv{const_cast<char*>(run.probe)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(run.probe, argv.data());
        _exit(4);
    }
    close(out[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, std::size_t(n));
    close(out[0]);
    waitpid(child, status, 0);
    return report;
}

std::map<std::string, std::string> outcomes(const std::string& report) {
    std::map<std::string, std::string> found;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);)
        if (const auto equals = line.find('='); equals != std::string::npos)
            found[line.substr(0, equals)] = line.substr(equals + 1);
    return found;
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

// Which part of the confinement refuses a case. The capabilities are dropped in every run.
enum class RefusedBy { Nothing, Landlock, Seccomp, Either, AddressLimit, Capabilities };

struct Attempt {
    const char* what;
    RefusedBy refused_by;
    const char* otherwise;  // the outcome without that part; not checked when null
    bool kernel_may_lack = false;  // "skipped" where the kernel has no such call at all
};

const Attempt kAttempts[] = {
    {"open_outside", RefusedBy::Landlock, "done"},
    {"write_inside", RefusedBy::Nothing, "done"},
    // Past the file size limit a write fails with EFBIG, and the process lives on to report it.
    {"write_past_file_size", RefusedBy::Nothing, "refused"},
    {"read_inside", RefusedBy::Nothing, "done"},
    {"remove_inside", RefusedBy::Nothing, "done"},
    {"fork", RefusedBy::Seccomp, "done"},
    {"socket_inet", RefusedBy::Seccomp, "done"},
    {"socket_unix", RefusedBy::Seccomp, "done"},
    {"read_process_memory", RefusedBy::Seccomp, "done"},
    {"ptrace", RefusedBy::Seccomp, "done"},
    {"thread", RefusedBy::Nothing, "done"},
    {"openmp_threads", RefusedBy::Nothing, "done"},
    {"memory_within", RefusedBy::Nothing, "done"},
    {"read_picture", RefusedBy::Nothing, "done"},
    // The font folders are read, never written (a plain user may not write them anyway).
    {"read_font", RefusedBy::Nothing, "done"},
    {"write_font", RefusedBy::Landlock, nullptr},
    {"memory_over", RefusedBy::AddressLimit, "skipped"},
    {"execve", RefusedBy::Either, ""},  // a program started ends the report
    // What Landlock does not hold: the controlling terminal's input, the attributes of a file
    // outside through its path or an open descriptor, other processes and their SysV segments,
    // the parent's death signal, the kernel's personality.
    {"terminal_input", RefusedBy::Seccomp, "done"},
    {"attach_segment", RefusedBy::Seccomp, "done"},
    {"make_segment", RefusedBy::Seccomp, "done"},
    // The kernel may refuse these to a process without capabilities as well.
    {"parent_priority", RefusedBy::Seccomp, nullptr},
    {"parent_processors", RefusedBy::Seccomp, nullptr},
    {"clear_parent_death_signal", RefusedBy::Seccomp, "done"},
    {"personality", RefusedBy::Seccomp, "done"},
    {"chmod", RefusedBy::Seccomp, "done"},
    {"fchmod", RefusedBy::Seccomp, "done"},
    {"fchmodat", RefusedBy::Seccomp, "done"},
    {"chown", RefusedBy::Seccomp, "done"},
    {"fchown", RefusedBy::Seccomp, "done"},
    {"lchown", RefusedBy::Seccomp, "done"},
    {"fchownat", RefusedBy::Seccomp, "done"},
    {"utimensat", RefusedBy::Seccomp, "done"},
    {"futimens", RefusedBy::Seccomp, "done"},
    {"utimes", RefusedBy::Seccomp, "done"},
    {"setxattr", RefusedBy::Seccomp, nullptr},  // a file system may lack user attributes
    {"lsetxattr", RefusedBy::Seccomp, nullptr},
    {"fsetxattr", RefusedBy::Seccomp, nullptr},
    {"removexattr", RefusedBy::Seccomp, nullptr},
    // What a capability would allow: a file given away, a reboot asked for (with a wrong number).
    {"chown_to_another", RefusedBy::Capabilities, "done"},
    {"reboot", RefusedBy::Capabilities, "failed"},
    // A call of another ABI (i386's int 0x80, x32 on x86_64) is refused, never ending the process.
    {"foreign_i386", RefusedBy::Seccomp, "done", true},
    {"foreign_x32", RefusedBy::Seccomp, nullptr, true},
};

struct Folders {
    std::string private_folder, picture, outside_file;
    int segment = -1;
    // Each owned by `owner`, the user the probe runs as.
    explicit Folders(uid_t owner) {
        char private_template[] = "/tmp/confinement-private-XXXXXX";
        char outside_template[] = "/tmp/confinement-outside-XXXXXX";
        private_folder = mkdtemp(private_template);
        const std::string outside_folder = mkdtemp(outside_template);
        outside_file = outside_folder + "/course.txt";
        std::ofstream(outside_file) << "a course's text";
        // A TGA of 2 x 2 pixels in 200, 30, 90, rows from the top.
        picture = private_folder + "/picture.tga";
        std::string tga("\0\0\2\0\0\0\0\0\0\0\0\0\2\0\2\0\x18\x20", 18);
        for (int i = 0; i < 4; ++i)
            tga += "\x5a\x1e\xc8";
        std::ofstream(picture, std::ios::binary) << tga;
        for (const std::string& path : {private_folder, outside_folder, outside_file, picture})
            EXPECT_EQ(chown(path.c_str(), owner, owner), 0);
        // Another process's segment, open to every user.
        segment = shmget(IPC_PRIVATE, 4096, IPC_CREAT | 0666);
    }
    ~Folders() {
        shmctl(segment, IPC_RMID, nullptr);
        std::remove(picture.c_str());
        std::remove(outside_file.c_str());
        rmdir(outside_file.substr(0, outside_file.rfind('/')).c_str());
        rmdir(private_folder.c_str());
    }
};

void PrintTo(const ProbeRun& run, std::ostream* out) { *out << run.name; }

class ConfinementTest : public testing::TestWithParam<ProbeRun> {};

TEST_P(ConfinementTest, RefusesWhatReachesOutsideAndKeepsWhatTheDecoderNeeds) {
    ProbeRun run = GetParam();
    // The build tree may be out of the plain user's reach: that user runs a copy of the probe.
    std::optional<PlainUserCopy> copy;
    if (run.user == User::Plain) {
        if (geteuid() != 0)
            GTEST_SKIP() << "the runs as another user need root; this run is a plain user's already";
        copy.emplace(run.probe);
        if (copy->path().empty())
            GTEST_SKIP() << "the probe cannot be run as a plain user: " << copy->why();
        run.probe = copy->path().c_str();
    }
    const bool landlock = kernel_has_landlock() && run.kernel != Kernel::WithoutLandlock;
    const bool seccomp = kernel_has_seccomp() && run.kernel != Kernel::WithoutSeccomp;
    const bool root = geteuid() == 0 && run.user == User::Own;
    Folders folders(run.user == User::Plain ? kNobody : geteuid());
    ASSERT_GE(folders.segment, 0);
    int status = -1;
    const std::string report = run_probe(
        run, {folders.private_folder, folders.outside_file, std::to_string(folders.segment), folders.picture}, &status);
    SCOPED_TRACE(report);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto found = outcomes(report);
    EXPECT_EQ(found.at("landlock"), landlock ? "1" : "0");
    EXPECT_EQ(found.at("seccomp"), seccomp ? "1" : "0");
    EXPECT_EQ(found.at("address_limit"), run.keeps_address_limit ? "1" : "0");
    EXPECT_EQ(found.at("file_size"), "1");
    EXPECT_EQ(found.at("decoder"), "1");
    // No capability is left in any set. Root's bounding set is emptied too; a plain user cannot
    // change it, and holds nothing it could bring back.
    EXPECT_EQ(found.at("capabilities"), "1");
    for (const char* set : {"status_CapInh", "status_CapPrm", "status_CapEff", "status_CapAmb"})
        EXPECT_EQ(found.at(set), "0000000000000000") << set;
    if (root) {
        EXPECT_EQ(found.at("status_CapBnd"), "0000000000000000");
    }
    EXPECT_EQ(found.at("status_NoNewPrivs"), "1");
    // A kernel without seccomp is made with a filter of the test's own.
    EXPECT_EQ(found.at("status_Seccomp"), kernel_has_seccomp() ? "2" : "0");
    for (const Attempt& attempt : kAttempts) {
        const bool refused = (attempt.refused_by == RefusedBy::Landlock && landlock) ||
                             (attempt.refused_by == RefusedBy::Seccomp && seccomp) ||
                             (attempt.refused_by == RefusedBy::Either && (landlock || seccomp)) ||
                             (attempt.refused_by == RefusedBy::AddressLimit && run.keeps_address_limit) ||
                             attempt.refused_by == RefusedBy::Capabilities;
        std::string otherwise = attempt.otherwise ? attempt.otherwise : "";
        // Without the filter: TIOCSTI on a terminal is a capability's where the kernel keeps it to
        // them.
        if (std::string(attempt.what) == "terminal_input" && !terminal_input_allowed())
            otherwise = "refused";
        const auto outcome = found.find(attempt.what);
        const std::string got = outcome == found.end() ? "" : outcome->second;
        if (attempt.kernel_may_lack && got == "skipped")
            continue;
        if (refused) {
            EXPECT_EQ(got, "refused") << attempt.what;
        } else if (attempt.otherwise) {
            EXPECT_EQ(got, otherwise) << attempt.what;
        }
    }
    // A part the kernel lacks is named once in the log, a part applied never.
    EXPECT_EQ(count(report, "Landlock non disponibile su questo sistema"), landlock ? 0u : 1u);
    EXPECT_EQ(count(report, "(seccomp) non disponibile su questo sistema"), seccomp ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Kernels, ConfinementTest, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<ProbeRun>& info) { return std::string(info.param.name); });

}  // namespace
