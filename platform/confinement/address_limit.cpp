#include "platform/confinement/address_sanitizer.h"
#include "platform/confinement/confinement_steps.h"

#include <algorithm>

#include <malloc.h>
#include <sys/resource.h>

namespace platform::confinement {

bool limit_address_space() {
#ifdef PELAGRIN_ADDRESS_SANITIZER
    return false;
#else
    // Every malloc arena beyond the first reserves 64 MB of address space that it seldom fills;
    // with one per thread of the decoder, the reservations alone would pass the limit.
    mallopt(M_ARENA_MAX, 2);
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0)
        return false;
    // RLIM_INFINITY is the largest value, so a limit already lower is kept.
    const rlim_t wanted = rlim_t(kDecoderAddressBytes);
    limit.rlim_cur = std::min(limit.rlim_cur, wanted);
    limit.rlim_max = std::min(limit.rlim_max, wanted);
    return setrlimit(RLIMIT_AS, &limit) == 0;
#endif
}

}  // namespace platform::confinement
