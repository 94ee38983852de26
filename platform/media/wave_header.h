#pragma once
// The length of a PCM wave file from the first bytes of the file. Internal to the layer.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// How many bytes of a file its header is looked for in.
inline constexpr std::size_t kWaveHeaderBytes = 4096;

// The length in milliseconds of the wave file whose first bytes these are: the "data" chunk's size
// over the "fmt " chunk's byte rate. Nothing when they are no RIFF WAVE header, or hold no data
// chunk after a format with a byte rate.
std::optional<std::int64_t> wave_length_of(std::string_view header);

}  // namespace platform
