#include "platform/confinement/confinement_steps.h"

#include <cerrno>
#include <initializer_list>

#include <fcntl.h>
#include <sched.h>
#include <seccomp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace platform::confinement {
namespace {

// The calls the worker makes once confined, found by running every format's pictures, the
// fuzzing corpus and the hostile files through it under `strace -f` (read, sendto, newfstatat,
// openat, unlink, times, futex, mmap, the threads' calls, ...), with the few that the C library,
// the threads and the sanitizers' runtime of a test build make on paths those runs did not take.
// Each reaches nothing outside the process but through its descriptors (its socket, the files of
// its private folder, which Landlock bounds) and its memory. Every other call fails with EPERM: a
// call missed here costs one picture, never the worker.
constexpr std::initializer_list<int> kAllowed = {
    // Descriptors: the socket, the error output and the decoder's files in its folder.
    SCMP_SYS(read), SCMP_SYS(write), SCMP_SYS(readv), SCMP_SYS(writev), SCMP_SYS(pread64), SCMP_SYS(pwrite64),
    SCMP_SYS(lseek), SCMP_SYS(close), SCMP_SYS(sendto), SCMP_SYS(ftruncate), SCMP_SYS(fsync), SCMP_SYS(fadvise64),
    // A pipe within the process: the sanitizers' runtime tells whether memory can be read by
    // writing it into one.
    SCMP_SYS(pipe), SCMP_SYS(pipe2),
    // Files by path, below the private folder alone (Landlock): the decoder's files of pictures
    // held in pictures, and the names it looks up before it reads.
    SCMP_SYS(open), SCMP_SYS(openat), SCMP_SYS(stat), SCMP_SYS(lstat), SCMP_SYS(fstat), SCMP_SYS(newfstatat),
    SCMP_SYS(statx), SCMP_SYS(access), SCMP_SYS(faccessat), SCMP_SYS(faccessat2), SCMP_SYS(unlink),
    SCMP_SYS(unlinkat),
    // Memory.
    SCMP_SYS(brk), SCMP_SYS(mmap), SCMP_SYS(munmap), SCMP_SYS(mremap), SCMP_SYS(mprotect), SCMP_SYS(madvise),
    // Threads, their locks and their ends.
    SCMP_SYS(futex), SCMP_SYS(set_robust_list), SCMP_SYS(rseq), SCMP_SYS(set_tid_address), SCMP_SYS(sched_yield),
    SCMP_SYS(exit), SCMP_SYS(exit_group), SCMP_SYS(restart_syscall),
    // Signals of its own.
    SCMP_SYS(rt_sigaction), SCMP_SYS(rt_sigprocmask), SCMP_SYS(rt_sigreturn), SCMP_SYS(sigaltstack),
    // Clocks and waits.
    SCMP_SYS(clock_gettime), SCMP_SYS(clock_getres), SCMP_SYS(clock_nanosleep), SCMP_SYS(nanosleep),
    SCMP_SYS(gettimeofday), SCMP_SYS(time), SCMP_SYS(times), SCMP_SYS(getrusage),
    // What the process reads of itself and of the machine.
    SCMP_SYS(getpid), SCMP_SYS(gettid), SCMP_SYS(getppid), SCMP_SYS(getuid), SCMP_SYS(geteuid),
    SCMP_SYS(getgid), SCMP_SYS(getegid), SCMP_SYS(uname), SCMP_SYS(sysinfo), SCMP_SYS(getrandom),
};

// A condition on a call's argument `index` (libseccomp's SCMP_A* macros leave the second datum
// unset where a comparison has none).
scmp_arg_cmp argument(unsigned index, scmp_compare compare, scmp_datum_t datum, scmp_datum_t second = 0) {
    return scmp_arg_cmp{index, compare, datum, second};
}

// Calls allowed when their argument `index` equals one of `values`.
struct AllowedWith {
    int call;
    unsigned index;
    std::initializer_list<scmp_datum_t> values;
};

const AllowedWith kAllowedWith[] = {
    // A descriptor's flags; not F_SETOWN nor F_SETSIG, which would aim a signal at another
    // process, nor the other requests.
    {SCMP_SYS(fcntl), 1, {F_GETFD, F_SETFD, F_GETFL, F_SETFL}},
    // Whether a descriptor is a terminal (isatty, as the C library asks of its output): never
    // TIOCSTI, TIOCLINUX nor any other request, which could type into a terminal or change one.
    {SCMP_SYS(ioctl), 1, {TCGETS}},
    // A thread's name, a memory area's name (the C library's allocator may name its areas) and
    // whether the process may be dumped (the sanitizers' runtime asks); not the parent's death
    // signal, dumping itself, the capability sets nor anything else that outlives a read.
    {SCMP_SYS(prctl), 0, {PR_SET_NAME, PR_GET_NAME, PR_SET_VMA, PR_GET_DUMPABLE}},
    // Of its own process alone: its scheduling.
    {SCMP_SYS(sched_getparam), 0, {0}},
    {SCMP_SYS(sched_getscheduler), 0, {0}},
};

bool allow_with(scmp_filter_ctx filter, const AllowedWith& rule) {
    bool added = true;
    for (const scmp_datum_t value : rule.values)
        added = seccomp_rule_add(filter, SCMP_ACT_ALLOW, rule.call, 1, argument(rule.index, SCMP_CMP_EQ, value)) == 0 &&
                added;
    return added;
}

bool add_rules(scmp_filter_ctx filter) {
    bool added = true;
    for (const int call : kAllowed)
        added = seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 0) == 0 && added;
    for (const AllowedWith& rule : kAllowedWith)
        added = allow_with(filter, rule) && added;
    // The process's own limits, read alone: prlimit64 with no new limit.
    added = seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(prlimit64), 2, argument(0, SCMP_CMP_EQ, 0),
                             argument(2, SCMP_CMP_EQ, 0)) == 0 && added;
    // A signal to its own process alone (abort, a thread's raise); the process group of kill(0)
    // and every other process are refused.
    const scmp_datum_t self = scmp_datum_t(getpid());
    added = seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(tgkill), 1, argument(0, SCMP_CMP_EQ, self)) == 0 && added;
    added = seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(kill), 1, argument(0, SCMP_CMP_EQ, self)) == 0 && added;
    // The processors of its own process; asked of a thread of its own (the C library does, for a
    // thread's attributes, as the sanitizers' runtime asks at a thread's start) or of another
    // process, the call fails as a kernel without it would, and the C library goes without.
    added = seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(sched_getaffinity), 1, argument(0, SCMP_CMP_EQ, 0)) == 0 &&
            added;
    added = seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(sched_getaffinity), 1,
                             argument(0, SCMP_CMP_NE, 0)) == 0 && added;
    // clone makes a thread with CLONE_THREAD and a process without: only threads are allowed.
    added = seccomp_rule_add(filter, SCMP_ACT_ALLOW, SCMP_SYS(clone), 1,
                             argument(0, SCMP_CMP_MASKED_EQ, CLONE_THREAD, CLONE_THREAD)) == 0 && added;
    // clone3 passes its flags in memory, which a filter cannot read: it fails as a kernel without
    // it would, and the C library falls back to clone.
    added = seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3), 0) == 0 && added;
    return added;
}

}  // namespace

bool filter_system_calls() {
    if (prctl(PR_GET_SECCOMP, 0, 0, 0, 0) < 0)
        return false;
    const scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ERRNO(EPERM));
    if (filter == nullptr)
        return false;
    // Every thread of the process is bound, those the decoder has started already as well. A call
    // of another ABI (i386's int 0x80, x32's numbers on x86_64, which libseccomp counts as another
    // architecture) fails with EPERM as every other refused call does, instead of ending the
    // process.
    const bool loaded = seccomp_attr_set(filter, SCMP_FLTATR_CTL_TSYNC, 1) == 0 &&
                        seccomp_attr_set(filter, SCMP_FLTATR_ACT_BADARCH, SCMP_ACT_ERRNO(EPERM)) == 0 &&
                        add_rules(filter) && seccomp_load(filter) == 0;
    seccomp_release(filter);
    return loaded;
}

}  // namespace platform::confinement
