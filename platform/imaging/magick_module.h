#pragma once
// The general picture decoder (ImageMagick), built as a module of its own (host/modules.h) so
// that the programs start without its many libraries. It reads the offered picture formats that
// Qt has no reader for. Internal to the layer.
#include <QImage>
#include <cstddef>
#include <cstdint>

namespace platform {

// The bounds the decoder keeps while it reads a picture, as they stand once it has started: those
// of picture_limits.h, narrowed where the machine's ImageMagick policy or MAGICK_* variables hold
// the decoder lower. All zero when the decoder could not start.
struct MagickLimits {
    std::int64_t width = 0;   // the most columns of a picture
    std::int64_t height = 0;  // the most rows
    std::int64_t pixels = 0;  // the most pixels
    std::int64_t memory = 0;  // the most bytes of pixels the decoder holds at once
    double seconds = 0;       // the longest a read may take
};

struct MagickModule {
    // The first picture in `bytes` read by ImageMagick's coder `coder` ("PCX") and by no other:
    // the coder is not guessed from the bytes. Format_RGB32, or Format_ARGB32 when the picture has
    // transparent parts. A null image when the coder refuses the bytes, is not one of the coders
    // the module keeps, the picture passes the bounds in force, the coder did not produce all of its
    // pixels, or the read takes longer than the bound.
    QImage (*decode)(const char* bytes, std::size_t size, const char* coder);
    // The bounds in force.
    MagickLimits (*limits)();
    // Holds the reads that follow to `seconds`, or to the bound in force when that is shorter (for tests).
    void (*set_read_seconds)(double seconds);
};

inline constexpr const char* kMagickModuleFile = "libpelagrin_magick.so";
inline constexpr const char* kMagickModuleEntry = "pelagrin_magick_module";

}  // namespace platform
