#include "platform/confinement/confinement_steps.h"

#include <cerrno>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform::confinement {
namespace {

// The capability sets of the calling thread, through the kernel's own calls (no libcap).
bool set_capabilities(const __user_cap_data_struct (&data)[_LINUX_CAPABILITY_U32S_3]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, &data) == 0;
}

bool capabilities_empty() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, &data) != 0)
        return false;
    for (const __user_cap_data_struct& part : data)
        if (part.effective != 0 || part.permitted != 0 || part.inheritable != 0)
            return false;
    return true;
}

// Empties the bounding set, capability by capability up to the kernel's last (past it the kernel
// answers EINVAL). A process without CAP_SETPCAP (a plain user's) cannot, and needs not: it holds
// no capability to keep, and without new privileges no program it could start would gain one.
void empty_bounding_set() {
    for (int capability = 0; capability < 64; ++capability)
        if (prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0 && errno == EINVAL)
            break;
}

}  // namespace

bool drop_capabilities() {
    // The bounding set first, while CAP_SETPCAP is still held.
    empty_bounding_set();
    prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
    const __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
    set_capabilities(none);
    return capabilities_empty();
}

}  // namespace platform::confinement
