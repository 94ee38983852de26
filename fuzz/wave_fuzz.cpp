// Feeds arbitrary bytes to the reader of wave headers as the first bytes of a wave file. Every
// input must give no length or a length of no fewer than 0 ms.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/media/wave_header.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > platform::kWaveHeaderBytes) return 0;  // no more is read of a file
    const auto length = platform::wave_length_of(std::string_view(reinterpret_cast<const char*>(data), size));
    if (length && *length < 0) __builtin_trap();
    return 0;
}
