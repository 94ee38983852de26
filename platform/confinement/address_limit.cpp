#include "platform/confinement/address_sanitizer.h"
#include "platform/confinement/confinement_steps.h"

#include <algorithm>

#include <malloc.h>
#include <signal.h>
#include <sys/resource.h>

namespace platform::confinement {

namespace {

// Lowers the limit `resource` (soft and hard) to `wanted`, unless it is lower already.
bool lower_limit(int resource, rlim_t wanted) {
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0)
        return false;
    // RLIM_INFINITY is the largest value, so a limit already lower is kept.
    limit.rlim_cur = std::min(limit.rlim_cur, wanted);
    limit.rlim_max = std::min(limit.rlim_max, wanted);
    return setrlimit(resource, &limit) == 0;
}

}  // namespace

bool limit_address_space() {
    if (runs_under_address_sanitizer())
        return false;
    // Every malloc arena beyond the first reserves 64 MB of address space that it seldom fills;
    // with one per thread of the decoder, the reservations alone would pass the limit.
    mallopt(M_ARENA_MAX, 2);
    return lower_limit(RLIMIT_AS, rlim_t(kDecoderAddressBytes));
}

bool limit_file_size() {
    // A write past the limit fails with EFBIG instead of ending the process with SIGXFSZ.
    return signal(SIGXFSZ, SIG_IGN) != SIG_ERR && lower_limit(RLIMIT_FSIZE, rlim_t(kDecoderFileBytes));
}

}  // namespace platform::confinement
