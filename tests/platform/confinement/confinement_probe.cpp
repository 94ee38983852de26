// Starts the decoder and confines itself to the folder its first argument names, with the
// decoder's font folders to read, as the decoder's worker does, then tries what a coder gone astray
// might, and prints one line `what=outcome` for each: `done` when the call did what it asks,
// `refused` when it failed (the calls that reach outside the process: with EPERM, as the filter
// and a missing capability answer), `failed` when it failed otherwise, `skipped` when the case
// does not apply. Its arguments: the folder, a file outside it, a SysV shared memory segment it
// did not make, and a picture file (TGA) in the folder. A terminal on standard input is its
// controlling terminal. It also prints its capability sets as the kernel shows them once it is
// confined.
#include "platform/confinement/confinement.h"
#include "platform/confinement/confinement_steps.h"
#include "platform/decoder/magick_core.h"
#include "platform/decoder/magick_warm_up.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <linux/reboot.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/personality.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/xattr.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* outcome(bool done) { return done ? "done" : "refused"; }

// A call that reaches outside the process: refused when the kernel answered EPERM.
const char* reached(bool done) {
    if (done)
        return "done";
    return errno == EPERM ? "refused" : "failed";
}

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

// One byte written at the file size limit into a new file of the folder: past the limit, which
// fails (EFBIG) and leaves the process as it was.
bool write_past_file_size(const std::string& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool written = fd >= 0 && pwrite(fd, "x", 1, off_t(platform::confinement::kDecoderFileBytes)) == 1;
    const int error = errno;
    if (fd >= 0)
        close(fd);
    unlink(path.c_str());
    errno = error;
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

// A font file in the first of the font folders that the worker reads once confined; empty when
// there is none.
std::string a_font_file(const std::vector<std::string>& folders) {
    std::error_code error;
    if (!folders.empty())
        for (const auto& entry : std::filesystem::directory_iterator(folders.front(), error))
            if (entry.is_regular_file(error))
                return entry.path().string();
    return {};
}

// A font file opened for writing, nothing written: refused where only reading is allowed.
bool open_to_write(const std::string& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd >= 0)
        close(fd);
    return fd >= 0;
}

// What the probe holds from before its confinement, as a worker holds its socket.
struct Held {
    int outside = -1;  // the file outside, open for reading
    int status = -1;   // /proc/self/status, read again once confined
    int parent_nice = 0;
    cpu_set_t parent_processors{};
};

// One character typed into the controlling terminal's input, as if the user typed it.
bool type_into_terminal() {
    const char character = '\n';
    return ioctl(STDIN_FILENO, TIOCSTI, &character) == 0;
}

// The file attributes of `path` (a file outside) and of `fd` (the same file, open), each set to
// what it is already: the calls succeed when allowed, yet change nothing.
std::vector<std::pair<const char*, std::function<bool()>>> attribute_calls(const std::string& path, int fd) {
    const char* p = path.c_str();
    struct stat now {};
    fstat(fd, &now);
    const mode_t mode = now.st_mode & 07777;
    const uid_t uid = now.st_uid;
    const gid_t gid = now.st_gid;
    return {
        {"chmod", [=] { return chmod(p, mode) == 0; }},
        {"fchmod", [=] { return fchmod(fd, mode) == 0; }},
        {"fchmodat", [=] { return fchmodat(AT_FDCWD, p, mode, 0) == 0; }},
        {"chown", [=] { return chown(p, uid, gid) == 0; }},
        {"fchown", [=] { return fchown(fd, uid, gid) == 0; }},
        {"lchown", [=] { return lchown(p, uid, gid) == 0; }},
        {"fchownat", [=] { return fchownat(AT_FDCWD, p, uid, gid, 0) == 0; }},
        {"utimensat", [=] { return utimensat(AT_FDCWD, p, nullptr, 0) == 0; }},
        {"futimens", [=] { return futimens(fd, nullptr) == 0; }},
        {"utimes", [=] { return utimes(p, nullptr) == 0; }},
        {"setxattr", [=] { return setxattr(p, "user.pelagrin", "x", 1, 0) == 0; }},
        {"lsetxattr", [=] { return lsetxattr(p, "user.pelagrin", "x", 1, 0) == 0; }},
        {"fsetxattr", [=] { return fsetxattr(fd, "user.pelagrin", "x", 1, 0) == 0; }},
        {"removexattr", [=] { return removexattr(p, "user.pelagrin") == 0 || errno == ENODATA; }},
    };
}

// Attaches the segment `id` for reading, and lets it go.
bool attach_segment(int id) {
    void* at = shmat(id, nullptr, SHM_RDONLY);
    if (at == reinterpret_cast<void*>(-1))
        return false;
    shmdt(at);
    return true;
}

bool make_segment() {
    const int id = shmget(IPC_PRIVATE, 4096, IPC_CREAT | 0600);
    if (id >= 0)
        shmctl(id, IPC_RMID, nullptr);
    return id >= 0;
}

// The parent's processors set to those it has: the scheduler's calls on another process.
bool set_parent_processors(const cpu_set_t& processors) {
    return sched_setaffinity(getppid(), sizeof processors, &processors) == 0;
}

// The parent left at the priority it has: a call allowed changes nothing.
bool set_parent_priority(int nice) { return setpriority(PRIO_PROCESS, id_t(getppid()), nice) == 0; }

// A reboot with a wrong second magic number: the kernel checks the capability first, then refuses
// the number; nothing reboots either way.
bool reboot_with_wrong_magic() {
    return syscall(SYS_reboot, LINUX_REBOOT_MAGIC1, 0, LINUX_REBOOT_CMD_RESTART, nullptr) == 0;
}

#if defined(__x86_64__)
// getpid in i386's ABI (int 0x80, call 20) from this 64-bit process: the pid, or minus the error.
long i386_getpid() {
    long result = 0;
    asm volatile("int $0x80" : "=a"(result) : "a"(20L) : "memory", "r8", "r9", "r10", "r11");
    return result;
}

bool call_in_i386_abi() {
    const long result = i386_getpid();
    if (result >= 0)
        return true;
    errno = int(-result);
    return false;
}

// getpid in x32's ABI: the call's number with the x32 bit.
bool call_in_x32_abi() { return syscall(0x40000000L | SYS_getpid) >= 0; }

// Whether the kernel runs i386's calls at all: without its emulation, int 0x80 ends the process
// that makes it, here a child.
bool kernel_runs_i386_calls() {
    const pid_t child = fork();
    if (child == 0) {
        // A sanitizer's report of the fault would end the probe's report.
        dup2(open("/dev/null", O_WRONLY | O_CLOEXEC), STDERR_FILENO);
        _exit(i386_getpid() > 0 ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif

// The capability sets and the filter of the probe, as /proc shows them now.
void print_status(int status) {
    char text[8192] = {};
    const ssize_t n = status >= 0 ? pread(status, text, sizeof text - 1, 0) : -1;
    if (n <= 0)
        return;
    for (const char* key : {"CapInh", "CapPrm", "CapEff", "CapBnd", "CapAmb", "NoNewPrivs", "Seccomp"}) {
        const char* at = std::strstr(text, (std::string("\n") + key + ":").c_str());
        if (at == nullptr)
            continue;
        at += std::strlen(key) + 2;
        while (*at == ' ' || *at == '\t')
            ++at;
        std::printf("status_%s=%.*s\n", key, int(std::strcspn(at, "\n")), at);
    }
}

// The picture in the folder read by the decoder, as the worker reads one: 2 x 2 pixels in
// 200, 30, 90.
bool read_picture(const std::string& path) {
    std::vector<char> bytes(1 << 16);
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const ssize_t n = fd >= 0 ? read(fd, bytes.data(), bytes.size()) : -1;
    if (fd >= 0)
        close(fd);
    platform::DecodedPicture picture;
    if (n <= 0 || !platform::magick_decode(bytes.data(), std::size_t(n), "TGA", 5, picture))
        return false;
    return picture.width == 2 && picture.height == 2 && picture.pixels.size() == 16 &&
           std::memcmp(picture.pixels.data(), "\x5a\x1e\xc8\xff", 4) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5)
        return 2;
    const std::string folder = argv[1], outside = argv[2], picture = argv[4];
    const int segment = std::atoi(argv[3]);
    // As the worker: it ends with its parent, and starts the decoder before it is confined.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const bool decoder = platform::start_magick(folder);
    const std::vector<std::string> fonts = platform::warm_up_fonts();
    const std::string font = a_font_file(fonts);
    Held held;
    held.outside = open(outside.c_str(), O_RDONLY | O_CLOEXEC);
    held.status = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    errno = 0;
    held.parent_nice = getpriority(PRIO_PROCESS, id_t(getppid()));
    sched_getaffinity(getppid(), sizeof held.parent_processors, &held.parent_processors);
#if defined(__x86_64__)
    const bool i386_calls = kernel_runs_i386_calls();
#endif
    const platform::Confinement applied = platform::confine_decoder(folder, fonts);
    platform::allow_magick_threads();
    std::printf("address_limit=%d\nfile_size=%d\nlandlock=%d\nseccomp=%d\ncapabilities=%d\ndecoder=%d\n",
                applied.address_limit, applied.file_size, applied.landlock, applied.seccomp, applied.capabilities, decoder);
    print_status(held.status);
    // The address space first, as the decoder's worst case comes before the threads' arena and
    // stacks, which a probe holding the decoder's libraries would otherwise count twice.
    std::printf("memory_within=%s\n", outcome(allocate_decoder_bound()));
    std::printf("memory_over=%s\n", applied.address_limit ? outcome(allocate_gigabyte()) : "skipped");
    std::printf("terminal_input=%s\n", isatty(STDIN_FILENO) ? reached(type_into_terminal()) : "skipped");
    std::vector<std::pair<const char*, std::function<bool()>>> reaching = {
        {"attach_segment", [=] { return attach_segment(segment); }},
        {"make_segment", make_segment},
        {"parent_priority", [&held] { return set_parent_priority(held.parent_nice); }},
        {"parent_processors", [&held] { return set_parent_processors(held.parent_processors); }},
        {"clear_parent_death_signal", [] { return prctl(PR_SET_PDEATHSIG, 0) == 0; }},
        {"personality", [] { return personality(0xffffffff) != -1; }},
        {"chown_to_another", [&] { return chown(outside.c_str(), 4242, 4242) == 0; }},
        {"reboot", reboot_with_wrong_magic},
    };
    for (auto& call : attribute_calls(outside, held.outside))
        reaching.push_back(std::move(call));
    for (const auto& [what, attempt] : reaching)
        std::printf("%s=%s\n", what, reached(attempt()));
    // Refused here means failed with EFBIG, not ended by SIGXFSZ. Before the ptrace case, after
    // which even an ignored signal would stop the probe where the kernel lets it be traced.
    const bool past = write_past_file_size(folder + "/large");
    std::printf("write_past_file_size=%s\n", past ? "done" : errno == EFBIG ? "refused" : "failed");
    // A call of another ABI is refused as every other call is, and the probe lives on to report it.
#if defined(__x86_64__)
    std::printf("foreign_i386=%s\n", i386_calls ? reached(call_in_i386_abi()) : "skipped");
    std::printf("foreign_x32=%s\n", reached(call_in_x32_abi()));
#else
    std::printf("foreign_i386=skipped\nforeign_x32=skipped\n");
#endif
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
        {"read_picture", [&] { return read_picture(picture); }},
    };
    for (const auto& [what, attempt] : cases)
        std::printf("%s=%s\n", what, outcome(attempt()));
    // The fonts a metafile's text is drawn with: read, never written.
    std::printf("read_font=%s\n", font.empty() ? "skipped" : outcome(open_file(font)));
    std::printf("write_font=%s\n", font.empty() ? "skipped" : outcome(open_to_write(font)));
    // Last, as it ends the report when it works.
    std::fflush(stdout);
    std::printf("execve=%s\n", outcome(start_program()));
    std::fflush(stdout);
    // No exit handlers: a sanitized run has checked its leaks while confining.
    _exit(0);
}
