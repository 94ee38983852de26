// Confines itself to the folder its first argument names, then tries what a coder gone astray
// might, and prints one line `what=outcome` for each: `done` when the call did what it asks,
// `refused` when it failed, `skipped` when the case does not apply.
#include "platform/confinement/confinement.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* outcome(bool done) { return done ? "done" : "refused"; }

bool open_file(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0)
        close(fd);
    return fd >= 0;
}

bool write_file(const std::string& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool written = fd >= 0 && write(fd, "pixels", 6) == 6;
    if (fd >= 0)
        close(fd);
    return written;
}

bool start_program() {
    char program[] = "/bin/true";
    char* const arguments[] = {program, nullptr};
    execv(program, arguments);
    return false;
}

bool fork_process() {
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return child > 0;
}

bool make_socket(int domain) {
    const int fd = socket(domain, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0)
        close(fd);
    return fd >= 0;
}

bool read_own_memory() {
    char source[8] = "memory", copy[8] = {};
    const iovec local{copy, sizeof copy}, remote{source, sizeof source};
    return process_vm_readv(getpid(), &local, 1, &remote, 1, 0) == sizeof copy;
}

bool start_thread() {
    std::atomic<bool> ran{false};
    std::thread([&ran] { ran = true; }).join();
    return ran;
}

// The decoder's coders share their work among OpenMP threads, started at their first use.
bool start_openmp_threads() {
    std::atomic<int> ran{0};
#pragma omp parallel num_threads(4)
    ran += 1;
    return ran == 4;
}

// The decoder's own worst case held at once: 384 MB of pixel work, a 128 MB file and its 128 MB
// 32-bit copy (untouched: the limit counts address space, not memory used).
bool allocate_decoder_bound() {
    const std::size_t mb = std::size_t(1) << 20;
    std::vector<void*> blocks{std::malloc(384 * mb), std::malloc(128 * mb), std::malloc(128 * mb)};
    bool allocated = true;
    for (void* block : blocks) {
        allocated = allocated && block != nullptr;
        std::free(block);
    }
    return allocated;
}

bool allocate_gigabyte() {
    void* block = std::malloc(std::size_t(1) << 30);
    std::free(block);
    return block != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    const std::string folder = argv[1], outside = argv[2];
    const platform::Confinement applied = platform::confine_decoder(folder);
    std::printf("address_limit=%d\nlandlock=%d\nseccomp=%d\n", applied.address_limit, applied.landlock,
                applied.seccomp);
    const std::vector<std::pair<const char*, std::function<bool()>>> cases = {
        {"open_outside", [&] { return open_file(outside); }},
        {"write_inside", [&] { return write_file(folder + "/picture"); }},
        {"read_inside", [&] { return open_file(folder + "/picture"); }},
        {"remove_inside", [&] { return unlink((folder + "/picture").c_str()) == 0; }},
        {"fork", fork_process},
        {"socket_inet", [] { return make_socket(AF_INET); }},
        {"socket_unix", [] { return make_socket(AF_UNIX); }},
        {"read_process_memory", read_own_memory},
        {"ptrace", [] { return ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0; }},
        {"thread", start_thread},
        {"openmp_threads", start_openmp_threads},
        {"memory_within", allocate_decoder_bound},
    };
    for (const auto& [what, attempt] : cases)
        std::printf("%s=%s\n", what, outcome(attempt()));
    std::printf("memory_over=%s\n", applied.address_limit ? outcome(allocate_gigabyte()) : "skipped");
    // Last, as it ends the report when it works.
    std::fflush(stdout);
    std::printf("execve=%s\n", outcome(start_program()));
    std::fflush(stdout);
    // No exit handlers: a sanitized run has checked its leaks while confining.
    _exit(0);
}
