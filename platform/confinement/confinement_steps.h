#pragma once
// The steps of confine_decoder, each applied on its own; each returns whether it now holds.
#include <cstdint>
#include <string>
#include <vector>

namespace platform::confinement {

// The most address space the worker may map. The decoder's largest picture (a 128 MB file of
// 32 M pixels, 5792 x 5792) is read with between 560 and 600 MB of address space: its libraries
// and coders, the file's bytes, the pixels at 8 bytes each and the 32-bit copy handed back. The
// stacks of the decoder's threads (8 MB each) and a second malloc arena (64 MB) come on top; the
// rest is margin.
inline constexpr std::uint64_t kDecoderAddressBytes = std::uint64_t(768) << 20;

// The largest file the worker may write. The largest a coder writes is a copy of the picture's
// bytes, which are at most 128 MB (kPictureFileBytes); a file of more is a coder gone astray.
inline constexpr std::uint64_t kDecoderFileBytes = std::uint64_t(128) << 20;

// Lowers the address-space limit (soft and hard) to kDecoderAddressBytes, unless it is lower
// already. False under AddressSanitizer, whose shadow memory needs terabytes of address space.
bool limit_address_space();
// Lowers the file size limit (soft and hard) to kDecoderFileBytes, unless it is lower already, and
// ignores SIGXFSZ, so that a write past it fails with EFBIG instead of ending the process.
bool limit_file_size();
// Empties the capability sets: bounding (where the process holds CAP_SETPCAP, as root does),
// ambient, inheritable, permitted and effective, so that the process can do as root no more than
// a plain user's. Whether the process now holds no capability.
bool drop_capabilities();
// Lets Landlock allow read, write, make and remove below `folder`, the reading of files below the
// folders of `read_only`, and nothing else. False where the kernel has no Landlock.
bool restrict_files(const std::string& folder, const std::vector<std::string>& read_only);
// Loads the system-call filter: the calls the decoder needs are allowed, some with their
// arguments checked, and every other fails with EPERM. False where the kernel has no seccomp
// filters.
bool filter_system_calls();

}  // namespace platform::confinement
