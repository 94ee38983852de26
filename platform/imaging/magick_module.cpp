// The general picture decoder's module (magick_module.h): GraphicsMagick held to the picture
// bounds of the layer, with only the coders the layer names kept, each chosen by name.
#include <Magick++.h>

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "platform/imaging/magick_module.h"
#include "platform/imaging/picture_limits.h"

namespace platform {

namespace {

// The coders the layer asks for, and JPEG, which the PICT coder calls for the JPEG pictures a
// PICT file may hold. Every other coder is taken out of the decoder: among them those that start
// programs (PostScript, EPS and PDF through Ghostscript, and every coder of a delegate), those that
// reach the network or name files (URL, HTTP, FTP, FILE, MSL, SVG, MVG, TEXT, the pixel caches),
// and those a coder above would call for a picture it holds inside (WPG's PostScript).
constexpr const char* kKeptCoders[] = {"PCX", "DCX", "PCD", "WMF", "SUN", "WPG", "PICT", "TGA", "JPEG"};

bool kept(const char* coder) {
    return std::any_of(std::begin(kKeptCoders), std::end(kKeptCoders),
                       [&](const char* k) { return std::strcmp(k, coder) == 0; });
}

void set_limits() {
    using namespace MagickLib;
    SetMagickResourceLimit(PixelsResource, kPicturePixels);
    SetMagickResourceLimit(WidthResource, kPicturePixels);
    SetMagickResourceLimit(HeightResource, kPicturePixels);
    SetMagickResourceLimit(MemoryResource, kMagickMemoryBytes);
    SetMagickResourceLimit(ReadResource, kPictureFileBytes);
    // Pixels stay in memory: no pixel cache on disk or in mapped files.
    SetMagickResourceLimit(DiskResource, 0);
    SetMagickResourceLimit(MapResource, 0);
}

void keep_only_the_named_coders() {
    MagickLib::ExceptionInfo exception;
    MagickLib::GetExceptionInfo(&exception);
    MagickLib::MagickInfo** all = MagickLib::GetMagickInfoArray(&exception);
    std::vector<std::string> others;
    for (MagickLib::MagickInfo** info = all; info && *info; ++info)
        if (!kept((*info)->name)) others.emplace_back((*info)->name);
    std::free(all);
    MagickLib::DestroyExceptionInfo(&exception);
    for (const std::string& name : others) MagickLib::UnregisterMagickInfo(name.c_str());
}

// Warnings and errors come back with each read; nothing is written to the program's output.
void quiet(const MagickLib::ExceptionType, const char*, const char*) {}

void start() {
    MagickLib::ExceptionInfo exception;
    MagickLib::GetExceptionInfo(&exception);
    // The program's own signal handling stays as it is.
    MagickLib::InitializeMagickEx(nullptr, MAGICK_OPT_NO_SIGNAL_HANDER, &exception);
    MagickLib::DestroyExceptionInfo(&exception);
    MagickLib::SetWarningHandler(quiet);
    MagickLib::SetErrorHandler(quiet);
    set_limits();
    keep_only_the_named_coders();
}

// The decoded picture's pixels as 8-bit blue, green, red and alpha bytes (Qt's 32-bit layout on
// this machine); alpha is 255 for a picture without transparency.
QImage to_qimage(Magick::Image& picture) {
    const unsigned width = picture.columns(), height = picture.rows();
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
    if (!kept(coder) || size == 0) return {};
    MagickLib::ImageInfo* info = MagickLib::CloneImageInfo(nullptr);
    // "PCX:" names the coder: the bytes are read by it alone, never by one their first bytes suggest.
    std::snprintf(info->filename, sizeof info->filename, "%s:", coder);
    MagickLib::ExceptionInfo exception;
    MagickLib::GetExceptionInfo(&exception);
    MagickLib::Image* read = MagickLib::BlobToImage(info, bytes, size, &exception);
    MagickLib::DestroyExceptionInfo(&exception);
    MagickLib::DestroyImageInfo(info);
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
