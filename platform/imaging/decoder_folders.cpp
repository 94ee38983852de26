/*
 * Makes, removes and sweeps up the temporary folders of decoder workers. Each folder's name
 * carries the process id of the program that made it, and the sweep reads that id back to tell
 * whether the owner has ended. Making and sweeping must therefore agree on the prefix and on the
 * dash after the id.
 */
#include "platform/imaging/decoder_folders.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

constexpr const char* kPrefix = "pelagrin-decoder-";

std::filesystem::path temporary_folder() { return std::filesystem::path(QFile::encodeName(QDir::tempPath()).toStdString()); }

// The process id a folder's name carries (pelagrin-decoder-<pid>-XXXXXX); 0 for other names.
pid_t owner_of(const std::string& name) {
    const std::string prefix = kPrefix;
    if (name.compare(0, prefix.size(), prefix) != 0) return 0;
    const std::size_t end = name.find('-', prefix.size());
    // At most nine digits are accepted, so the id built below cannot overflow pid_t.
    if (end == std::string::npos || end == prefix.size() || end - prefix.size() > 9) return 0;
    pid_t pid = 0;
    for (std::size_t i = prefix.size(); i < end; ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        pid = pid * 10 + (name[i] - '0');
    }
    return pid;
}

// Signal 0 delivers nothing and only tests for the process. Only ESRCH counts as ended: EPERM
// means that it runs under another user.
bool ended(pid_t pid) { return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

std::string make_decoder_folder() {
    // mkdtemp overwrites the six X in place, so they must end the name.
    std::string name = (temporary_folder() / (kPrefix + std::to_string(::getpid()) + "-XXXXXX")).string();
    // mkdtemp makes the folder open to the user alone.
    return ::mkdtemp(name.data()) ? name : std::string();
}

void remove_decoder_folder(const std::string& folder) {
    std::error_code error;
    // The error-code form does not throw on a failed removal, which goes unreported.
    if (!folder.empty()) std::filesystem::remove_all(folder, error);
}

void sweep_stale_decoder_folders() {
    std::error_code error;
    for (std::filesystem::directory_iterator it(temporary_folder(), error), end; !error && it != end; it.increment(error)) {
        const pid_t owner = owner_of(it->path().filename().string());
        std::error_code kind;
        // is_directory follows links, so the separate link test is what keeps a link to a folder
        // from being taken for one.
        if (owner != ::getpid() && ended(owner) && it->is_directory(kind) && !it->is_symlink(kind))
            remove_decoder_folder(it->path().string());
    }
}

}  // namespace platform
