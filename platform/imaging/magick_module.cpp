// The general picture decoder's module (magick_module.h): ImageMagick held to the picture bounds of
// the layer as far as the machine lets it, with only the coders the layer names allowed, each chosen
// by name, every read held to a time bound, and every file it writes kept in a folder of its own.
#include <magick/MagickCore.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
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

struct Exception {
    Exception() = default;
    Exception(const Exception&) = delete;
    Exception& operator=(const Exception&) = delete;
    ~Exception() { DestroyExceptionInfo(info); }
    ExceptionInfo* info = AcquireExceptionInfo();
};

// Sets the decoder's limit of `type` to `wanted`, unless the machine (a MAGICK_* variable, the
// policy) holds it lower; the limit then in force.
MagickSizeType narrowed(ResourceType type, MagickSizeType wanted) {
    SetMagickResourceLimit(type, std::min(wanted, GetMagickResourceLimit(type)));
    return GetMagickResourceLimit(type);
}

// The decoder's own time limit ends the whole program when a read passes it, so it is lifted where
// the program can (only a policy's stays, counted from the start of each read: decode); reads are
// held to the time bound by their progress reports instead (ReadClock), never longer than the
// machine's limit. The decoder counts the clock's whole seconds, so a read under a policy's limit
// stops a second before it.
double time_bound() {
    const MagickSizeType machine = GetMagickResourceLimit(TimeResource);
    SetMagickResourceLimit(TimeResource, MagickResourceInfinity);
    const MagickSizeType policy = GetMagickResourceLimit(TimeResource);
    double seconds = std::min(kPictureSeconds, double(machine));
    if (policy != MagickResourceInfinity) seconds = std::min(seconds, std::max(0.0, double(policy) - 1));
    return seconds;
}

MagickLimits set_limits() {
    MagickLimits limits;
    limits.width = std::int64_t(narrowed(WidthResource, kPicturePixels));
    limits.height = std::int64_t(narrowed(HeightResource, kPicturePixels));
    limits.memory = std::int64_t(narrowed(MemoryResource, kMagickMemoryBytes));
    // The decoder refuses a picture of its area limit or more, and one whose pixels (8 bytes each)
    // would not fit below its memory limit.
    const std::int64_t area = std::int64_t(narrowed(AreaResource, kPicturePixels + 1)) - 1;
    limits.pixels = std::max<std::int64_t>(0, std::min(area, (limits.memory - 1) / std::int64_t(sizeof(PixelPacket))));
    // Pixels stay in memory: no pixel cache on disk or in mapped files.
    narrowed(DiskResource, 0);
    narrowed(MapResource, 0);
    limits.seconds = time_bound();
    return limits;
}

// The decoder once started: its bounds, and the folder of the files it writes (the picture a file
// holds in a record of another format is written out and read by its own coder), made for the run,
// open to the user alone, and removed with what it holds when the program ends.
struct Decoder {
    bool started = false;
    MagickLimits limits;
    double read_seconds = 0;
    std::unique_ptr<QTemporaryDir> folder;

    // A folder gone while the program runs (a cleaner of temporary folders) would send the
    // decoder's files to the current folder: then nothing is read.
    bool folder_there() const { return QFileInfo(folder->path()).isDir(); }
};

Decoder& decoder() {
    static Decoder d;
    return d;
}

// The folder's name in the decoder's registry, which comes before every variable naming a
// temporary folder; a folder named by the machine's policy comes before it.
bool keep_files_in(QTemporaryDir& folder, ExceptionInfo* exception) {
    return folder.isValid() && SetImageRegistry(StringRegistryType, "temporary-path",
                                                QFile::encodeName(folder.path()).constData(), exception) != MagickFalse;
}

void start() {
    Decoder& d = decoder();
    // The program's own signal handling stays as it is: no handlers of the decoder's.
    MagickCoreGenesis(nullptr, MagickFalse);
    const Exception exception;
    const bool policy = SetMagickSecurityPolicy(security_policy().c_str(), exception.info) != MagickFalse;
    d.folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/pelagrin-decoder-XXXXXX"));
    const bool folder = keep_files_in(*d.folder, exception.info);
    d.limits = set_limits();
    d.read_seconds = d.limits.seconds;
    d.started = policy && folder;
}

Decoder& started_decoder() {
    static std::once_flag once;
    std::call_once(once, start);
    return decoder();
}

// The time bound of one read. Most coders report their progress as they go (a row, a picture of a
// file), and the read stops at the first report past the bound; a read that passed it, stopped or
// not (WPG's coder reports nothing, its work held by the bounds of its pictures), gives no picture.
class ReadClock {
public:
    explicit ReadClock(double seconds)
        : end_(std::chrono::steady_clock::now() +
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds))) {}
    ReadClock(const ReadClock&) = delete;
    ReadClock& operator=(const ReadClock&) = delete;

    void watch(ImageInfo* info) { SetImageInfoProgressMonitor(info, &ReadClock::progress, this); }
    bool passed() const { return stopped_ || std::chrono::steady_clock::now() >= end_; }

private:
    // Called from the decoder's threads too.
    static MagickBooleanType progress(const char*, const MagickOffsetType, const MagickSizeType, void* data) {
        auto* clock = static_cast<ReadClock*>(data);
        if (std::chrono::steady_clock::now() >= clock->end_) clock->stopped_ = true;
        return clock->stopped_ ? MagickFalse : MagickTrue;
    }

    const std::chrono::steady_clock::time_point end_;
    std::atomic<bool> stopped_{false};
};

// Whether the decoder holds every pixel of the picture. A coder may give a picture of the size its
// file claims without reading a pixel, its pixel cache never made for that size (a pixel cache of
// the one pixel it started with); asking for those pixels would fail row after row, each failure
// kept in memory. `picture` is within the bounds.
bool pixels_held(Image* picture) {
    const Exception exception;
    MagickSizeType bytes = 0;
    return GetPixelCachePixels(picture, &bytes, exception.info) != nullptr &&
           bytes / sizeof(PixelPacket) >= MagickSizeType(picture->columns) * picture->rows;
}

bool within(const Image* picture, const MagickLimits& limits) {
    return picture->columns > 0 && picture->rows > 0 && picture->columns <= std::size_t(limits.width) &&
           picture->rows <= std::size_t(limits.height) &&
           std::int64_t(picture->columns) * std::int64_t(picture->rows) <= limits.pixels;
}

// The decoded picture's pixels as 8-bit blue, green, red and alpha bytes (Qt's 32-bit layout on
// this machine); alpha is 255 for a picture without transparency. Pictures the coders leave in
// other colour spaces (Photo CD's YCC, a Photoshop file's CMYK or Lab) are turned to sRGB first.
QImage to_qimage(Image* picture, const ReadClock& clock) {
    if (picture->colorspace != sRGBColorspace && picture->colorspace != GRAYColorspace &&
        TransformImageColorspace(picture, sRGBColorspace) == MagickFalse)
        return {};
    if (clock.passed()) return {};
    const std::size_t width = picture->columns, height = picture->rows;
    const bool alpha = picture->matte != MagickFalse;
    QImage image(int(width), int(height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull() || image.bytesPerLine() != qsizetype(width) * 4) return {};
    const Exception exception;
    if (ExportImagePixels(picture, 0, 0, width, height, alpha ? "BGRA" : "BGRP", CharPixel, image.bits(),
                          exception.info) == MagickFalse)
        return {};
    if (!alpha) {
        uchar* bytes = image.bits();
        for (qsizetype i = 3; i < image.sizeInBytes(); i += 4) bytes[i] = 0xFF;
    }
    return image;
}

QImage decode(const char* bytes, std::size_t size, const char* coder) {
    const Decoder& d = started_decoder();
    if (!d.started || !kept(coder) || size == 0 || size > std::size_t(kPictureFileBytes) || !d.folder_there())
        return {};
    // A policy's own time limit counts from here, the start of this read.
    SetMagickResourceLimit(TimeResource, GetMagickResourceLimit(TimeResource));
    ReadClock clock(d.read_seconds);
    ImageInfo* info = AcquireImageInfo();
    // "PCX:" names the coder: the bytes are read by it alone, never by one their first bytes suggest.
    std::snprintf(info->filename, sizeof info->filename, "%s:", coder);
    clock.watch(info);
    const Exception exception;
    Image* read = BlobToImage(info, bytes, size, exception.info);
    DestroyImageInfo(info);
    if (!read) return {};
    const QImage image =
        !clock.passed() && within(read, d.limits) && pixels_held(read) ? to_qimage(read, clock) : QImage();
    DestroyImageList(read);
    return image;
}

MagickLimits limits() {
    const Decoder& d = started_decoder();
    return d.started ? d.limits : MagickLimits{};
}

void set_read_seconds(double seconds) {
    Decoder& d = started_decoder();
    d.read_seconds = std::min(seconds, d.limits.seconds);
}

}  // namespace

}  // namespace platform

extern "C" const platform::MagickModule* pelagrin_magick_module() {
    static const platform::MagickModule calls{platform::decode, platform::limits, platform::set_read_seconds};
    return &calls;
}
