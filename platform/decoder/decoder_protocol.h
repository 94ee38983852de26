#pragma once
// What the programs and the decoder's worker (pelagrin-decoder) say to each other over the socket
// the worker is started with: plain fixed-size records in the machine's own byte order, each
// followed by the bytes it counts. Once started, the worker says hello with the bounds it keeps;
// then for each request (a picture's bytes, the coder to read them with, the seconds the read may
// take) it replies with a picture (its size, then its 32-bit blue, green, red and alpha pixels,
// row after row) or with none.
#include <cstdint>

#include "platform/decoder/magick_limits.h"

namespace platform {

// The worker's program file, beside the programs.
inline constexpr const char* kDecoderProgram = "pelagrin-decoder";
// The descriptor of the worker's end of the socket.
inline constexpr int kDecoderSocket = 3;
// The most bytes of a coder's name ("PCX").
inline constexpr std::uint32_t kCoderNameBytes = 16;

struct DecoderHello {
    MagickLimits limits;
};

struct DecodeRequest {
    double seconds = 0;
    std::uint64_t size = 0;         // the picture's bytes that follow the coder's name
    std::uint32_t coder_bytes = 0;  // the coder's name that follows this record
    std::uint32_t reserved = 0;
};

struct DecodeReply {
    std::uint32_t read = 0;  // 1: a picture follows, 0: none could be read
    std::uint32_t alpha = 0;  // 1: the picture has transparent parts
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

}  // namespace platform
