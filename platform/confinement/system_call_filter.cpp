#include "platform/confinement/confinement_steps.h"

#include <cerrno>
#include <initializer_list>

#include <sched.h>
#include <seccomp.h>
#include <sys/prctl.h>

namespace platform::confinement {
namespace {

// The calls refused with EPERM: those that start a program, open or accept a connection, trace
// or read another process, or leave the filters behind (a new user or mount namespace, io_uring
// whose requests pass no filter, BPF programs).
constexpr std::initializer_list<int> kRefused = {
    SCMP_SYS(execve), SCMP_SYS(execveat), SCMP_SYS(fork), SCMP_SYS(vfork),
    SCMP_SYS(socket), SCMP_SYS(socketpair), SCMP_SYS(connect), SCMP_SYS(accept), SCMP_SYS(accept4),
    SCMP_SYS(bind), SCMP_SYS(listen),
    SCMP_SYS(ptrace), SCMP_SYS(process_vm_readv), SCMP_SYS(process_vm_writev), SCMP_SYS(kcmp),
    SCMP_SYS(unshare), SCMP_SYS(setns), SCMP_SYS(mount), SCMP_SYS(umount2), SCMP_SYS(pivot_root),
    SCMP_SYS(chroot), SCMP_SYS(io_uring_setup), SCMP_SYS(io_uring_enter), SCMP_SYS(io_uring_register),
    SCMP_SYS(bpf), SCMP_SYS(perf_event_open), SCMP_SYS(userfaultfd), SCMP_SYS(keyctl),
    SCMP_SYS(add_key), SCMP_SYS(request_key),
};

bool add_rules(scmp_filter_ctx filter) {
    bool added = true;
    for (const int call : kRefused)
        added = seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), call, 0) == 0 && added;
    // clone makes a thread with CLONE_THREAD and a process without: only threads are allowed.
    added = seccomp_rule_add(filter, SCMP_ACT_ERRNO(EPERM), SCMP_SYS(clone), 1,
                             SCMP_A0(SCMP_CMP_MASKED_EQ, CLONE_THREAD, 0)) == 0 && added;
    // clone3 passes its flags in memory, which a filter cannot read: it fails as a kernel without
    // it would, and the C library falls back to clone.
    added = seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3), 0) == 0 && added;
    return added;
}

}  // namespace

bool filter_system_calls() {
    if (prctl(PR_GET_SECCOMP, 0, 0, 0, 0) < 0)
        return false;
    const scmp_filter_ctx filter = seccomp_init(SCMP_ACT_ALLOW);
    if (filter == nullptr)
        return false;
    // Every thread of the process is bound, those the decoder has started already as well.
    const bool loaded = seccomp_attr_set(filter, SCMP_FLTATR_CTL_TSYNC, 1) == 0 && add_rules(filter) &&
                        seccomp_load(filter) == 0;
    seccomp_release(filter);
    return loaded;
}

}  // namespace platform::confinement
