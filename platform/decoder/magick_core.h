#pragma once
// The general picture decoder (ImageMagick 6) held to the picture bounds of picture_limits.h as far
// as the machine lets it, with only the coders of magick_policy.h, each chosen by name, every read
// held to a time bound and reading the first picture of a file alone, and every file it writes kept
// in a folder of its own. Plain bytes in, 32-bit pixels out; run in the decoder's worker.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/decoder/magick_limits.h"

namespace platform {

// Starts the decoder, writing its files in `folder`, and loads every kept coder and what it reads
// at its first use, so that no file outside `folder` is opened after this. False when the decoder
// could not start; it then reads nothing.
bool start_magick(const std::string& folder);

// Lets the decoder use the threads the machine allows it. It starts with one, so that the threads
// of its reads are started by the thread that confined the worker, held as it is.
void allow_magick_threads();

// The bounds in force once started; all zero before.
const MagickLimits& magick_limits();

struct DecodedPicture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool alpha = false;                // transparent parts; otherwise every alpha byte is 255
    std::vector<unsigned char> pixels; // blue, green, red and alpha bytes, row after row
};

// The first picture in `bytes` read by the coder `coder` ("PCX") and by no other: the coder is not
// guessed from the bytes. False when the coder refuses the bytes, is not kept, the picture passes
// the bounds in force, the coder produced no pixel or not all of its pixels, or the read takes
// longer than `seconds` (or the bound in force when that is shorter).
bool magick_decode(const char* bytes, std::size_t size, const char* coder, double seconds, DecodedPicture& picture);

}  // namespace platform
