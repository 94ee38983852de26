#include "platform/imaging/decoder_signals.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>

#include "platform/imaging/decoder_folders.h"

namespace platform {

namespace {

// What a handler reads: async-signal-safe, without locks. The folder's name is written while
// `g_folder_set` is false.
std::atomic<pid_t> g_worker{0};
std::atomic<bool> g_folder_set{false};
char g_folder[PATH_MAX];

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Removes the entries of `folder` (the worker makes files alone, no folder) and the folder, with
// async-signal-safe calls only. Entries removed while the folder is read may hide others, so it is
// read again while a pass removes something.
void remove_folder_now(const char* folder) {
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    for (bool removed = true; removed;) {
        removed = false;
        visit_folder_entries(fd, [&](const char* name) {
            removed = ::unlinkat(fd, name, 0) == 0 || ::unlinkat(fd, name, AT_REMOVEDIR) == 0 || removed;
        });
    }
    ::close(fd);
    ::rmdir(folder);
}

void take_down(int signal) {
    const pid_t worker = g_worker.load();
    if (worker > 0) ::kill(worker, SIGKILL);
    if (g_folder_set.load()) remove_folder_now(g_folder);
    // Then the signal's own default action: the program ends as it would have.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    ::sigaction(signal, &action, nullptr);
    ::raise(signal);
}

void install_handlers() {
    for (const int signal : kEndingSignals) {
        struct sigaction before {};
        if (::sigaction(signal, nullptr, &before) != 0 || (before.sa_flags & SA_SIGINFO) != 0 ||
            before.sa_handler != SIG_DFL)
            continue;
        struct sigaction action {};
        action.sa_handler = take_down;
        sigemptyset(&action.sa_mask);
        for (const int other : kEndingSignals) sigaddset(&action.sa_mask, other);
        ::sigaction(signal, &action, nullptr);
    }
}

}  // namespace

void take_down_on_signals(pid_t pid, const std::string& folder) {
    static std::once_flag installed;
    std::call_once(installed, install_handlers);
    g_folder_set = false;
    const bool fits = folder.size() < sizeof g_folder;
    if (fits) std::memcpy(g_folder, folder.c_str(), folder.size() + 1);
    g_folder_set = fits && !folder.empty();
    g_worker = pid;
}

void nothing_to_take_down() {
    g_worker = 0;
    g_folder_set = false;
}

}  // namespace platform
