#pragma once
// Whether this build runs under AddressSanitizer (gcc and clang spell it differently).
#if defined(__SANITIZE_ADDRESS__)
#define PELAGRIN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELAGRIN_ADDRESS_SANITIZER 1
#endif
#endif
