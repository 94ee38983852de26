#pragma once
// The general picture decoder (ImageMagick), built as a module of its own (host/modules.h) so
// that the programs start without its many libraries. It reads the offered picture formats that
// Qt has no reader for. Internal to the layer.
#include <QImage>
#include <cstddef>

namespace platform {

struct MagickModule {
    // The first picture in `bytes` read by ImageMagick's coder `coder` ("PCX") and by no other:
    // the coder is not guessed from the bytes. Format_RGB32, or Format_ARGB32 when the picture has
    // transparent parts. A null image when the coder refuses the bytes, is not one of the coders
    // the module keeps, or the picture passes the bounds of picture_limits.h.
    QImage (*decode)(const char* bytes, std::size_t size, const char* coder);
};

inline constexpr const char* kMagickModuleFile = "libpelagrin_magick.so";
inline constexpr const char* kMagickModuleEntry = "pelagrin_magick_module";

}  // namespace platform
