// The general picture decoder's module (magick_module.h): ImageMagick held to the picture bounds of
// the layer, with only the coders the layer names allowed, each chosen by name.
#include <Magick++.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <mutex>
#include <string>

#include "platform/imaging/magick_module.h"
#include "platform/imaging/picture_limits.h"

namespace platform {

namespace {

// The coders the layer asks for, JPEG, which the PICT coder calls for the JPEG pictures a PICT file
// may hold, and DIB, which the WMF coder calls for the bitmaps a metafile may hold. Every other coder is refused: among them those that start programs
// (PostScript, EPS and PDF through Ghostscript, and every coder of a delegate), those that reach
// the network or name files (URL, HTTP, FTP, FILE, MSL, SVG, MVG, TEXT, the pixel caches), and
// those a coder above would call for a picture it holds inside (WPG's PostScript).
constexpr const char* kKeptCoders[] = {"PCX", "DCX", "PCD", "WMF", "SUN", "WPG", "PICT", "TGA", "PSD", "JPEG", "DIB"};

bool kept(const char* coder) {
    return std::any_of(std::begin(kKeptCoders), std::end(kKeptCoders),
                       [&](const char* k) { return std::strcmp(k, coder) == 0; });
}

// The policy the decoder keeps, set here so that no file on the machine can widen it: every coder,
// coder module, delegate program and indirect file name ("@list") refused, then the kept coders
// (and the modules that hold them) allowed to read. A later rule overrides an earlier one.
std::string security_policy() {
    std::string policy =
        "<policymap>"
        "<policy domain=\"delegate\" rights=\"none\" pattern=\"*\"/>"
        "<policy domain=\"path\" rights=\"none\" pattern=\"@*\"/>"
        "<policy domain=\"coder\" rights=\"none\" pattern=\"*\"/>"
        "<policy domain=\"module\" rights=\"none\" pattern=\"*\"/>";
    // A module is loaded only with both rights, though the module's coder only reads.
    for (const char* coder : kKeptCoders)
        policy += std::string("<policy domain=\"coder\" rights=\"read\" pattern=\"") + coder +
                  "\"/><policy domain=\"module\" rights=\"read | write\" pattern=\"" + coder + "\"/>";
    return policy + "</policymap>";
}

void set_limits() {
    using namespace MagickCore;
    SetMagickResourceLimit(AreaResource, kPicturePixels);
    SetMagickResourceLimit(WidthResource, kPicturePixels);
    SetMagickResourceLimit(HeightResource, kPicturePixels);
    SetMagickResourceLimit(MemoryResource, kMagickMemoryBytes);
    // Pixels stay in memory: no pixel cache on disk or in mapped files.
    SetMagickResourceLimit(DiskResource, 0);
    SetMagickResourceLimit(MapResource, 0);
}

bool started_well = false;

void start() {
    // The program's own signal handling stays as it is: no handlers of the decoder's.
    MagickCore::MagickCoreGenesis(nullptr, MagickCore::MagickFalse);
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    started_well = MagickCore::SetMagickSecurityPolicy(security_policy().c_str(), exception) != MagickCore::MagickFalse;
    MagickCore::DestroyExceptionInfo(exception);
    set_limits();
}

// The decoded picture's pixels as 8-bit blue, green, red and alpha bytes (Qt's 32-bit layout on
// this machine); alpha is 255 for a picture without transparency. Pictures the coders leave in
// other colour spaces (Photo CD's YCC, a Photoshop file's CMYK or Lab) are turned to sRGB first.
QImage to_qimage(Magick::Image& picture) {
    // Some coders give a picture of the size their file claims without reading its pixels, past
    // the decoder's limits: the bound is kept here before any pixel is asked for.
    const std::size_t width = picture.columns(), height = picture.rows();
    if (width > std::size_t(kPicturePixels) || height > std::size_t(kPicturePixels) ||
        std::int64_t(width) * std::int64_t(height) > kPicturePixels)
        return {};
    if (picture.colorSpace() != Magick::sRGBColorspace && picture.colorSpace() != Magick::GRAYColorspace)
        picture.colorSpace(Magick::sRGBColorspace);
    const bool alpha = picture.matte();
    QImage image(int(width), int(height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull() || image.bytesPerLine() != qsizetype(width) * 4) return {};
    picture.write(0, 0, width, height, alpha ? "BGRA" : "BGRP", Magick::CharPixel, image.bits());
    if (!alpha) {
        uchar* bytes = image.bits();
        for (qsizetype i = 3; i < image.sizeInBytes(); i += 4) bytes[i] = 0xFF;
    }
    return image;
}

QImage decode(const char* bytes, std::size_t size, const char* coder) {
    static std::once_flag started;
    std::call_once(started, start);
    if (!started_well || !kept(coder) || size == 0 || size > std::size_t(kPictureFileBytes)) return {};
    MagickCore::ImageInfo* info = MagickCore::AcquireImageInfo();
    // "PCX:" names the coder: the bytes are read by it alone, never by one their first bytes suggest.
    std::snprintf(info->filename, sizeof info->filename, "%s:", coder);
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    MagickCore::Image* read = MagickCore::BlobToImage(info, bytes, size, exception);
    MagickCore::DestroyExceptionInfo(exception);
    MagickCore::DestroyImageInfo(info);
    if (!read) return {};
    try {
        Magick::Image picture(read);
        return to_qimage(picture);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

}  // namespace platform

extern "C" const platform::MagickModule* pelagrin_magick_module() {
    static const platform::MagickModule calls{platform::decode};
    return &calls;
}
