#include "platform/imaging/decoder_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>

#include "platform/decoder/decoder_protocol.h"
#include "platform/host/program_file.h"
#include "platform/imaging/decoder_folders.h"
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

// Waits until the socket is ready for `events` or the deadline has passed; false then, or on an
// error.
bool ready(int socket, short events, DecoderDeadline deadline) {
    for (;;) {
        pollfd entry{socket, events, 0};
        const int left = milliseconds_left(deadline);
        const int n = ::poll(&entry, 1, left);
        if (n > 0) return true;
        if (n == 0 || errno != EINTR) return false;
    }
}

// The bounds a worker states, when they are within those of picture_limits.h.
bool sound(const MagickLimits& l) {
    return l.width > 0 && l.height > 0 && l.pixels > 0 && l.width <= kPicturePixels && l.height <= kPicturePixels &&
           l.pixels <= kPicturePixels && l.memory <= kMagickMemoryBytes && l.seconds >= 0 && l.seconds <= kPictureSeconds;
}

}  // namespace

// The worker's messages: the write end of a pipe, its error output, which never blocks it (what
// a full pipe cannot take is lost), and the read end, whose messages the program passes on.
bool DecoderProcess::open_messages(int& worker_end) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return false;
    ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
    ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
    messages_ = ends[0];
    worker_end = ends[1];
    return true;
}

// The worker's messages go on to the program's error output, which may be the user's terminal:
// each byte that is not printable text becomes '?', so a coder taken over writes no control
// sequence there, and one call passes on at most a pipe's worth, so a worker that never stops
// writing cannot hold the program in this loop.
void DecoderProcess::pass_on_messages() {
    if (messages_ < 0) return;
    constexpr std::size_t kMostBytes = 64 * 1024;
    char buffer[4096];
    std::size_t passed = 0;
    for (ssize_t n; passed < kMostBytes && (n = ::read(messages_, buffer, sizeof buffer)) > 0;) {
        passed += std::size_t(n);
        for (ssize_t i = 0; i < n; ++i) {
            const auto c = static_cast<unsigned char>(buffer[i]);
            if (c != '\n' && c != '\t' && (c < 0x20 || c > 0x7E)) buffer[i] = '?';
        }
        for (ssize_t written = 0, w; written < n; written += w)
            if ((w = ::write(STDERR_FILENO, buffer + written, std::size_t(n - written))) <= 0) return;
    }
}

// The worker holds no terminal: a session of its own, which no terminal controls, standard input
// and output on /dev/null, and its error output on a pipe to the program. What a coder taken over
// could type into the program's terminal would reach the user's shell, outside every confinement.
bool DecoderProcess::spawn(const std::string& program) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
    int errors = -1;
    if (!open_messages(errors)) {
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
    return true;
}

bool DecoderProcess::start(DecoderDeadline deadline) {
    static std::once_flag swept;
    std::call_once(swept, sweep_stale_decoder_folders);
    end();
    const std::string& program = decoder_program();
    if (program.empty()) startable_ = false;
    if (!startable_) return false;
    folder_ = make_decoder_folder();
    if (folder_.empty() || !spawn(program)) {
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
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    if (socket_ >= 0) ::close(socket_);
    pass_on_messages();
    if (messages_ >= 0) ::close(messages_);
    remove_decoder_folder(folder_);
    pid_ = 0;
    socket_ = -1;
    messages_ = -1;
    folder_.clear();
    limits_ = {};
}

bool DecoderProcess::ended_by_itself() {
    if (pid_ <= 0 || ::waitpid(pid_, nullptr, WNOHANG) != pid_) return false;
    pid_ = 0;
    return true;
}

std::uint64_t DecoderProcess::resident_bytes() const {
    if (pid_ <= 0) return 0;
    // statm: the program's size, then its resident pages.
    std::ifstream statm("/proc/" + std::to_string(pid_) + "/statm");
    std::uint64_t size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return resident * std::uint64_t(::sysconf(_SC_PAGESIZE));
}

bool DecoderProcess::send(const void* data, std::size_t size, DecoderDeadline deadline) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        if (!ready(socket_, POLLOUT, deadline)) return false;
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
        if (!ready(socket_, POLLIN, deadline)) return false;
        const ssize_t n = ::recv(socket_, p, size, MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (n <= 0) return false;
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

}  // namespace platform
