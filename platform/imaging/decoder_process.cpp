#include "platform/imaging/decoder_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "platform/decoder/decoder_protocol.h"
#include "platform/host/program_file.h"
#include "platform/imaging/decoder_client.h"
#include "platform/imaging/decoder_folders.h"
#include "platform/imaging/decoder_signals.h"
#include "platform/imaging/picture_limits.h"

extern char** environ;

namespace platform {

namespace {

// The worker's program file: beside the running program (program_file_folder), then in the build
// tree's folder of programs (where the test programs find it). Found once; empty when missing.
const std::string& decoder_program() {
    static const std::string program = [] {
        for (const std::filesystem::path& folder : {program_file_folder(), std::filesystem::path(PELAGRIN_MODULE_DIR)}) {
            if (folder.empty()) continue;
            const std::filesystem::path path = folder / kDecoderProgram;
            if (::access(path.c_str(), X_OK) == 0) return path.string();
        }
        return std::string();
    }();
    return program;
}

// The milliseconds left until `deadline`, rounded up, and 0 once it has passed.
int milliseconds_left(DecoderDeadline deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    return int(std::clamp<long long>(left, 0, 1 << 30));
}

// How often the worker's folder is looked at, while the program waits on a read and after reads:
// a worker writing fast is stopped within this of passing the folder's bound.
constexpr int kFolderCheckMs = 100;

// The bounds a worker states, when they are within those of picture_limits.h.
bool sound(const MagickLimits& l) {
    return l.width > 0 && l.height > 0 && l.pixels > 0 && l.width <= kPicturePixels && l.height <= kPicturePixels &&
           l.pixels <= kPicturePixels && l.memory <= kMagickMemoryBytes && l.seconds >= 0 && l.seconds <= kPictureSeconds;
}

}  // namespace

// The worker holds no terminal: a session of its own, which no terminal controls, standard input
// and output on /dev/null, and its error output on a pipe to the program. What a coder taken over
// could type into the program's terminal would reach the user's shell, outside every confinement.
bool DecoderProcess::spawn(const std::string& program) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
    int errors = -1;
    if (!messages_.open(errors)) {
        ::close(ends[0]);
        ::close(ends[1]);
        return false;
    }
    // The worker's end moves to its descriptor; dup2 onto the same number would keep it closing.
    if (ends[1] == kDecoderSocket) {
        const int moved = ::fcntl(ends[1], F_DUPFD_CLOEXEC, kDecoderSocket + 1);
        ::close(ends[1]);
        ends[1] = moved;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], kDecoderSocket);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    const std::string parent = std::to_string(::getpid());
    char* const argv[] = {const_cast<char*>(program.c_str()), folder_.data(), const_cast<char*>(parent.c_str()), nullptr};
    const bool spawned = ends[1] >= 0 && ::posix_spawn(&pid_, program.c_str(), &actions, &attributes, argv, environ) == 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (ends[1] >= 0) ::close(ends[1]);
    ::close(errors);
    if (!spawned) {
        pid_ = 0;
        ::close(ends[0]);
        return false;
    }
    socket_ = ends[0];
    statm_ = ::open(("/proc/" + std::to_string(pid_) + "/statm").c_str(), O_RDONLY | O_CLOEXEC);
    take_down_on_signals(pid_, folder_);
    return true;
}

bool DecoderProcess::make_folder() {
    folder_ = make_decoder_folder();
    if (folder_.empty()) return false;
    take_down_on_signals(0, folder_);
    folder_fd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    return folder_fd_ >= 0;
}

bool DecoderProcess::start(DecoderDeadline deadline) {
    static std::once_flag swept;
    std::call_once(swept, sweep_stale_decoder_folders);
    end();
    const std::string& program = decoder_program();
    if (program.empty()) startable_ = false;
    if (!startable_) return false;
    if (!make_folder() || !spawn(program)) {
        end();
        return false;
    }
    DecoderHello hello;
    if (receive(&hello, sizeof hello, deadline) && sound(hello.limits)) {
        limits_ = hello.limits;
        return true;
    }
    // A worker that ended before its hello cannot start on this machine.
    if (std::chrono::steady_clock::now() < deadline) startable_ = false;
    end();
    return false;
}

void DecoderProcess::end() {
    // Before the worker is reaped, so that no signal's handler kills a process that took its id.
    nothing_to_take_down();
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    messages_.pass_on();
    messages_.close();
    for (int* fd : {&socket_, &statm_, &folder_fd_}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
    remove_decoder_folder(folder_);
    pid_ = 0;
    folder_.clear();
    limits_ = {};
}

bool DecoderProcess::ended_by_itself() {
    if (pid_ <= 0 || ::waitpid(pid_, nullptr, WNOHANG) != pid_) return false;
    pid_ = 0;
    return true;
}

// statm, kept open: the program's size, then its resident pages.
std::uint64_t DecoderProcess::resident_bytes() const {
    char text[128];
    const ssize_t n = pid_ > 0 && statm_ >= 0 ? ::pread(statm_, text, sizeof text - 1, 0) : -1;
    if (n <= 0) return 0;
    text[n] = '\0';
    char* after_size = nullptr;
    std::strtoull(text, &after_size, 10);
    return std::strtoull(after_size, nullptr, 10) * std::uint64_t(::sysconf(_SC_PAGESIZE));
}

// The worker makes files alone in its folder (the filter refuses it mkdir, links and renames):
// their blocks on the disk, a sparse file's holes not counted. An empty folder costs two calls.
std::uint64_t DecoderProcess::folder_bytes() const {
    std::uint64_t bytes = 0;
    if (folder_fd_ >= 0)
        visit_folder_entries(folder_fd_, [&](const char* name) {
            struct stat file {};
            if (::fstatat(folder_fd_, name, &file, AT_SYMLINK_NOFOLLOW) == 0) bytes += std::uint64_t(file.st_blocks) * 512;
        });
    return bytes;
}

bool DecoderProcess::folder_within_bound() {
    const auto now = std::chrono::steady_clock::now();
    if (now - folder_looked_at_ < std::chrono::milliseconds(kFolderCheckMs)) return true;
    folder_looked_at_ = now;
    return folder_bytes() <= kDecoderFolderBytes;
}

bool DecoderProcess::wait_for(short events, DecoderDeadline deadline) {
    for (;;) {
        pollfd entries[2] = {{socket_, events, 0}, {messages_.descriptor(), POLLIN, 0}};
        const int left = milliseconds_left(deadline);
        const int n = ::poll(entries, entries[1].fd >= 0 ? 2 : 1, std::min(left, kFolderCheckMs));
        if (n < 0 && errno != EINTR) return false;
        if (n > 0 && entries[1].revents != 0) messages_.pass_on();
        if (n > 0 && entries[0].revents != 0) return true;
        if (n == 0 && (left <= kFolderCheckMs || !folder_within_bound())) return false;
    }
}

bool DecoderProcess::send(const void* data, std::size_t size, DecoderDeadline deadline) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        if (!wait_for(POLLOUT, deadline)) return false;
        // Never SIGPIPE: a worker gone is a failed send.
        const ssize_t n = ::send(socket_, p, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (n <= 0) return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

bool DecoderProcess::receive(void* data, std::size_t size, DecoderDeadline deadline) {
    auto* p = static_cast<char*>(data);
    while (size > 0) {
        if (!wait_for(POLLIN, deadline)) return false;
        const ssize_t n = ::recv(socket_, p, size, MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (n <= 0) return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

}  // namespace platform
