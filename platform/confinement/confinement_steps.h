#pragma once
// The steps of confine_decoder, each applied on its own; each returns whether it now holds.
#include <cstdint>
#include <string>

namespace platform::confinement {

// The most address space the worker may map. The decoder's largest picture (a 128 MB file of
// 32 M pixels) peaks at about 550 MB: its libraries (55 MB), the file's bytes, the pixels at 8
// bytes each and the 32-bit copy handed back. Two malloc arenas and the stacks of the decoder's
// threads add about 130 MB of reserved space; the rest is margin.
inline constexpr std::uint64_t kDecoderAddressBytes = std::uint64_t(768) << 20;

// Lowers the address-space limit (soft and hard) to kDecoderAddressBytes, unless it is lower
// already. False when built with AddressSanitizer, whose shadow memory needs terabytes of
// address space.
bool limit_address_space();
// Lets Landlock allow read, write, make and remove below `folder` only. False where the kernel
// has no Landlock.
bool restrict_files(const std::string& folder);
// Loads the system-call filter. False where the kernel has no seccomp filters.
bool filter_system_calls();

}  // namespace platform::confinement
