#include "platform/confinement/address_sanitizer.h"

// The sanitizer runtime's entry points, null where the process has no such runtime.
extern "C" void __asan_init() __attribute__((weak));
extern "C" void __lsan_do_leak_check() __attribute__((weak));

namespace platform::confinement {

bool runs_under_address_sanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return __asan_init != nullptr;
}

void check_leaks_now() {
    if (__lsan_do_leak_check != nullptr)
        __lsan_do_leak_check();
}

}  // namespace platform::confinement
