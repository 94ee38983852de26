#include "platform/confinement/confinement.h"

#include "platform/confinement/address_sanitizer.h"
#include "platform/confinement/confinement_steps.h"

#include <cerrno>
#include <cstdio>

#include <sys/prctl.h>
#ifdef PELAGRIN_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {
namespace {

void log_missing(const char* what) {
    std::fprintf(stderr, "%s: %s non disponibile su questo sistema\n", program_invocation_short_name, what);
}

// The leak check at the end of a sanitized run stops the process's threads from a tracing
// process and reads /proc, both refused once confined: it runs now, before any outside input.
void check_leaks_before_confinement() {
#ifdef PELAGRIN_ADDRESS_SANITIZER
    __lsan_do_leak_check();
#endif
}

}  // namespace

Confinement confine_decoder(const std::string& private_folder) {
    Confinement applied;
    applied.address_limit = confinement::limit_address_space();
    check_leaks_before_confinement();
    // Without new privileges neither Landlock nor the filter needs any, and no program started
    // later could gain them.
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    applied.landlock = confinement::restrict_files(private_folder);
    if (!applied.landlock)
        log_missing("Landlock");
    applied.seccomp = confinement::filter_system_calls();
    if (!applied.seccomp)
        log_missing("filtro delle chiamate di sistema (seccomp)");
    return applied;
}

}  // namespace platform
