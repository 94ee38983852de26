// A probe process confines itself to a private folder and tries what a coder gone astray might;
// the test reads each outcome from its report. The kernel's own Landlock and seccomp decide what
// must be refused, and kernels without one of them are made for real: the probe starts under a
// filter that fails that part's calls as such a kernel does.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <linux/landlock.h>
#include <seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum class Kernel { AsItIs, WithoutLandlock, WithoutSeccomp };

struct ProbeRun {
    const char* name;
    const char* probe;
    bool keeps_address_limit;
    Kernel kernel;
};

// The probe built as the tests are, and one built without sanitizers, which keeps the limit.
const ProbeRun kRuns[] = {
    {"as_built", CONFINEMENT_PROBE, !CONFINEMENT_PROBE_SANITIZED, Kernel::AsItIs},
    {"unsanitized", CONFINEMENT_PROBE_PLAIN, true, Kernel::AsItIs},
    {"without_landlock", CONFINEMENT_PROBE_PLAIN, true, Kernel::WithoutLandlock},
    {"without_seccomp", CONFINEMENT_PROBE_PLAIN, true, Kernel::WithoutSeccomp},
};

bool kernel_has_landlock() {
    return syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION) >= 1;
}

bool kernel_has_seccomp() { return prctl(PR_GET_SECCOMP, 0, 0, 0, 0) >= 0; }

// Fails the calls of the part this kernel is to lack, as a kernel without it answers them.
void remove_from_kernel(Kernel kernel) {
    if (kernel == Kernel::AsItIs)
        return;
    const scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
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

// Runs the probe and returns what it wrote on stdout and stderr.
std::string run_probe(const ProbeRun& run, const std::string& folder, const std::string& outside,
                      int* status) {
    int out[2];
    if (pipe(out) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        close(out[0]);
        remove_from_kernel(run.kernel);
        execl(run.probe, run.probe, folder.c_str(), outside.c_str(), static_cast<char*>(nullptr));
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

// Which part of the confinement refuses a case.
enum class RefusedBy { Nothing, Landlock, Seccomp, Either, AddressLimit };

struct Attempt {
    const char* what;
    RefusedBy refused_by;
    const char* otherwise;  // the outcome without that part
};

const Attempt kAttempts[] = {
    {"open_outside", RefusedBy::Landlock, "done"},
    {"write_inside", RefusedBy::Nothing, "done"},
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
    {"memory_over", RefusedBy::AddressLimit, "skipped"},
    {"execve", RefusedBy::Either, ""},  // a program started ends the report
};

struct Folders {
    std::string private_folder, outside_file;
    Folders() {
        char private_template[] = "/tmp/confinement-private-XXXXXX";
        char outside_template[] = "/tmp/confinement-outside-XXXXXX";
        private_folder = mkdtemp(private_template);
        const std::string outside_folder = mkdtemp(outside_template);
        outside_file = outside_folder + "/course.txt";
        std::ofstream(outside_file) << "a course's text";
    }
    ~Folders() {
        std::remove(outside_file.c_str());
        rmdir(outside_file.substr(0, outside_file.rfind('/')).c_str());
        rmdir(private_folder.c_str());
    }
};

void PrintTo(const ProbeRun& run, std::ostream* out) { *out << run.name; }

class ConfinementTest : public testing::TestWithParam<ProbeRun> {};

TEST_P(ConfinementTest, RefusesWhatReachesOutsideAndKeepsWhatTheDecoderNeeds) {
    const ProbeRun& run = GetParam();
    const bool landlock = kernel_has_landlock() && run.kernel != Kernel::WithoutLandlock;
    const bool seccomp = kernel_has_seccomp() && run.kernel != Kernel::WithoutSeccomp;
    Folders folders;
    int status = -1;
    const std::string report = run_probe(run, folders.private_folder, folders.outside_file, &status);
    SCOPED_TRACE(report);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto found = outcomes(report);
    EXPECT_EQ(found.at("landlock"), landlock ? "1" : "0");
    EXPECT_EQ(found.at("seccomp"), seccomp ? "1" : "0");
    EXPECT_EQ(found.at("address_limit"), run.keeps_address_limit ? "1" : "0");
    for (const Attempt& attempt : kAttempts) {
        const bool refused = (attempt.refused_by == RefusedBy::Landlock && landlock) ||
                             (attempt.refused_by == RefusedBy::Seccomp && seccomp) ||
                             (attempt.refused_by == RefusedBy::Either && (landlock || seccomp)) ||
                             (attempt.refused_by == RefusedBy::AddressLimit && run.keeps_address_limit);
        const auto outcome = found.find(attempt.what);
        EXPECT_EQ(outcome == found.end() ? "" : outcome->second, refused ? "refused" : attempt.otherwise)
            << attempt.what;
    }
    // A part the kernel lacks is named once in the log, a part applied never.
    EXPECT_EQ(count(report, "Landlock non disponibile su questo sistema"), landlock ? 0u : 1u);
    EXPECT_EQ(count(report, "(seccomp) non disponibile su questo sistema"), seccomp ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Kernels, ConfinementTest, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<ProbeRun>& info) { return std::string(info.param.name); });

}  // namespace
