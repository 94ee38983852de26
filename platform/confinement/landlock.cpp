#include "platform/confinement/confinement_steps.h"

#include <cstdint>
#include <vector>

#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform::confinement {
namespace {

// The access rights of the kernel's Landlock ABI versions, by their stable values (the system's
// headers may be older than its kernel).
namespace fs {
constexpr std::uint64_t kExecute = 1ULL << 0;
constexpr std::uint64_t kWriteFile = 1ULL << 1;
constexpr std::uint64_t kReadFile = 1ULL << 2;
constexpr std::uint64_t kReadDir = 1ULL << 3;
constexpr std::uint64_t kRemoveDir = 1ULL << 4;
constexpr std::uint64_t kRemoveFile = 1ULL << 5;
constexpr std::uint64_t kMakeDir = 1ULL << 7;
constexpr std::uint64_t kMakeReg = 1ULL << 8;
constexpr std::uint64_t kMakeSym = 1ULL << 12;
constexpr std::uint64_t kRefer = 1ULL << 13;     // ABI 2
constexpr std::uint64_t kTruncate = 1ULL << 14;  // ABI 3
constexpr std::uint64_t kIoctlDev = 1ULL << 15;  // ABI 5
}  // namespace fs
constexpr std::uint64_t kNetBindTcp = 1ULL << 0;          // ABI 4
constexpr std::uint64_t kNetConnectTcp = 1ULL << 1;       // ABI 4
constexpr std::uint64_t kScopeAbstractSocket = 1ULL << 0;  // ABI 6
constexpr std::uint64_t kScopeSignal = 1ULL << 1;         // ABI 6

// The ruleset's attributes as the newest ABI this code knows lays them out; the kernel reads
// the fields it knows and checks that the others are zero.
struct RulesetAttributes {
    std::uint64_t handled_access_fs = 0;
    std::uint64_t handled_access_net = 0;
    std::uint64_t scoped = 0;
};

RulesetAttributes handled_by(int abi) {
    RulesetAttributes handled;
    handled.handled_access_fs = (fs::kMakeSym << 1) - 1;  // ABI 1: execute .. make a symbolic link
    if (abi >= 2)
        handled.handled_access_fs |= fs::kRefer;
    if (abi >= 3)
        handled.handled_access_fs |= fs::kTruncate;
    if (abi >= 5)
        handled.handled_access_fs |= fs::kIoctlDev;
    if (abi >= 4)
        handled.handled_access_net = kNetBindTcp | kNetConnectTcp;
    if (abi >= 6)
        handled.scoped = kScopeAbstractSocket | kScopeSignal;
    return handled;
}

// What the process may do below its private folder: read, write, make and remove files and
// folders, never run a program nor make devices, pipes, sockets or links.
std::uint64_t allowed_in_folder(std::uint64_t handled) {
    const std::uint64_t allowed = fs::kWriteFile | fs::kReadFile | fs::kReadDir | fs::kRemoveDir |
                                  fs::kRemoveFile | fs::kMakeDir | fs::kMakeReg | fs::kRefer | fs::kTruncate;
    static_assert((allowed & fs::kExecute) == 0);
    return allowed & handled;
}

// What the process may do below a folder it only reads (the fonts a metafile's text is drawn
// with): open its files to read them, nothing else.
constexpr std::uint64_t kReadOnly = fs::kReadFile;
static_assert((kReadOnly & (fs::kExecute | fs::kWriteFile)) == 0);

int landlock_abi() {
    const long abi = syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    return abi < 0 ? 0 : int(abi);
}

// Allows `allowed` below `folder` in `ruleset`; a folder that cannot be opened is left out, so
// nothing is allowed there.
void allow_folder(int ruleset, const std::string& folder, std::uint64_t allowed) {
    const int fd = open(folder.c_str(), O_PATH | O_CLOEXEC | O_DIRECTORY);
    if (fd < 0)
        return;
    landlock_path_beneath_attr rule{};
    rule.allowed_access = allowed;
    rule.parent_fd = fd;
    syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &rule, 0);
    close(fd);
}

}  // namespace

bool restrict_files(const std::string& folder, const std::vector<std::string>& read_only) {
    const int abi = landlock_abi();
    if (abi < 1)
        return false;
    const RulesetAttributes handled = handled_by(abi);
    const int ruleset = int(syscall(SYS_landlock_create_ruleset, &handled, sizeof handled, 0));
    if (ruleset < 0)
        return false;
    allow_folder(ruleset, folder, allowed_in_folder(handled.handled_access_fs));
    for (const std::string& reader_folder : read_only)
        allow_folder(ruleset, reader_folder, kReadOnly & handled.handled_access_fs);
    const bool restricted = syscall(SYS_landlock_restrict_self, ruleset, 0) == 0;
    close(ruleset);
    return restricted;
}

}  // namespace platform::confinement
