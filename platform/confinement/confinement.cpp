#include "platform/confinement/confinement.h"

#include "platform/confinement/address_sanitizer.h"
#include "platform/confinement/confinement_steps.h"

#include <cerrno>
#include <cstdio>

#include <sys/prctl.h>

namespace platform {
namespace {

void log_missing(const char* what) {
    std::fprintf(stderr, "%s: %s non disponibile su questo sistema\n", program_invocation_short_name, what);
}

}  // namespace

Confinement confine_decoder(const std::string& private_folder, const std::vector<std::string>& read_only) {
    Confinement applied;
    applied.address_limit = confinement::limit_address_space();
    applied.file_size = confinement::limit_file_size();
    // Before anything refuses what a sanitizer's leak check needs.
    confinement::check_leaks_now();
    // Root's capabilities would let a coder gone astray reach past the file permissions, and the
    // filter's argument checks alone would hold back the calls that need them.
    applied.capabilities = confinement::drop_capabilities();
    // Without new privileges neither Landlock nor the filter needs any, and no program started
    // later could gain them.
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    applied.landlock = confinement::restrict_files(private_folder, read_only);
    if (!applied.landlock)
        log_missing("Landlock");
    applied.seccomp = confinement::filter_system_calls();
    if (!applied.seccomp)
        log_missing("filtro delle chiamate di sistema (seccomp)");
    return applied;
}

}  // namespace platform
