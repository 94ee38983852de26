#include "platform/decoder/magick_core.h"

#include <magick/MagickCore.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/decoder/magick_policy.h"
#include "platform/decoder/magick_warm_up.h"
#include "platform/decoder/wpg_records.h"
#include "platform/imaging/picture_limits.h"

namespace platform {

namespace {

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

// The decoder's own time limit ends its process when a read passes it, so it is lifted where it
// can be (only a policy's stays, counted from the start of each read: magick_decode); reads are held
// to the time bound by their progress reports (ReadClock), and by the program that waits for them.
// The decoder counts the clock's whole seconds, so a read under a policy's limit stops a second
// before it.
double time_bound() {
    const MagickSizeType machine = GetMagickResourceLimit(TimeResource);
    SetMagickResourceLimit(TimeResource, MagickResourceInfinity);
    const MagickSizeType policy = GetMagickResourceLimit(TimeResource);
    double seconds = std::min(kPictureSeconds, double(machine));
    if (policy != MagickResourceInfinity) seconds = std::min(seconds, std::max(0.0, double(policy) - 1));
    return seconds;
}

// The pictures a coder may make of one file: the first, and the one a coder that ignores the
// request for the first alone (WPG) starts before it learns there is no more. A coder making more
// fails; the first picture of the file, already whole, is kept. The Photoshop coder refuses a file
// of more layers than this before it looks at the request, though it then reads the merged picture
// alone: its files keep the machine's limit.
constexpr MagickSizeType kPicturesOfAFile = 2;

void bound_pictures_of_a_file(const char* coder, MagickSizeType machine) {
    SetMagickResourceLimit(ListLengthResource, std::strcmp(coder, "PSD") == 0 ? machine : std::min(machine, kPicturesOfAFile));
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

// The decoder once started.
struct Decoder {
    bool started = false;
    MagickLimits limits;
    MagickSizeType pictures_of_a_file = 0;  // the machine's limit
    MagickSizeType threads = 1;             // the machine's limit
};

Decoder& decoder() {
    static Decoder d;
    return d;
}

// The folder's name in the decoder's registry, which comes before every variable naming a
// temporary folder; a folder named by the machine's policy comes before it.
bool keep_files_in(const std::string& folder, ExceptionInfo* exception) {
    return !folder.empty() && SetImageRegistry(StringRegistryType, "temporary-path", folder.c_str(), exception) != MagickFalse;
}

// The time bound of one read. Most coders report their progress as they go (a row, a picture of a
// file), and the read stops at the first report past the bound; a read that passed it, stopped or
// not, gives no picture.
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

// A coder that finds no picture in a file still gives one: WPG's gives a black pixel for a graphic
// without a bitmap.
bool made_a_picture(const char* bytes, std::size_t size, const char* coder) {
    return std::strcmp(coder, "WPG") != 0 || wpg_holds_bitmap(reinterpret_cast<const unsigned char*>(bytes), size);
}

// A WordPerfect graphic cut after its first bitmap record and closed by an end record, so that its
// coder, which walks every record of a file, reads only what the first picture needs; empty for
// any other file, and for a graphic the coder reads whole. The coder refuses a graphic shorter
// than the palette its bitmap's depth calls for (256 colours), though it never reads past the end
// record: up to kWpgTail bytes of the file's length are kept as zeros after it.
constexpr std::size_t kWpgTail = 4096;

std::string wpg_first_bitmap(const char* bytes, std::size_t size, const char* coder) {
    if (std::strcmp(coder, "WPG") != 0) return {};
    const std::size_t end = wpg_first_bitmap_end(reinterpret_cast<const unsigned char*>(bytes), size);
    if (end == 0 || end + kWpgTail >= size) return {};
    static constexpr char kEndRecord[] = {0x10, 0x00};
    std::string cut = std::string(bytes, end).append(kEndRecord, sizeof kEndRecord);
    cut.resize(end + kWpgTail, '\0');
    return cut;
}

// The decoded picture's pixels as 8-bit blue, green, red and alpha bytes; alpha is 255 for a
// picture without transparency. Pictures the coders leave in other colour spaces (Photo CD's YCC,
// a Photoshop file's CMYK or Lab) are turned to sRGB first.
bool export_pixels(Image* picture, const ReadClock& clock, DecodedPicture& out) {
    if (picture->colorspace != sRGBColorspace && picture->colorspace != GRAYColorspace &&
        TransformImageColorspace(picture, sRGBColorspace) == MagickFalse)
        return false;
    if (clock.passed()) return false;
    out.width = std::uint32_t(picture->columns);
    out.height = std::uint32_t(picture->rows);
    out.alpha = picture->matte != MagickFalse;
    out.pixels.assign(std::size_t(out.width) * out.height * 4, 0);
    const Exception exception;
    if (ExportImagePixels(picture, 0, 0, out.width, out.height, out.alpha ? "BGRA" : "BGRP", CharPixel,
                          out.pixels.data(), exception.info) == MagickFalse)
        return false;
    if (!out.alpha)
        for (std::size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 0xFF;
    return true;
}

// Asks the coder for the file's first picture alone: a DCX's first page, a PSD's merged picture.
// A Photo CD's pictures are one picture at several sizes, of which the coder picks by the scene
// asked for: it is read as it always was, at its base size.
void first_picture_only(ImageInfo* info, const char* coder) {
    if (std::strcmp(coder, "PCD") == 0) return;
    info->scene = 0;
    info->number_scenes = 1;
    info->subimage = 0;
    info->subrange = 1;
}

Image* read_blob(const char* bytes, std::size_t size, const char* coder, ReadClock& clock) {
    ImageInfo* info = AcquireImageInfo();
    // "PCX:" names the coder: the bytes are read by it alone, never by one their first bytes suggest.
    std::snprintf(info->filename, sizeof info->filename, "%s:", coder);
    first_picture_only(info, coder);
    clock.watch(info);
    const Exception exception;
    Image* read = BlobToImage(info, bytes, size, exception.info);
    DestroyImageInfo(info);
    return read;
}

}  // namespace

bool start_magick(const std::string& folder) {
    Decoder& d = decoder();
    // No signal handlers of the decoder's: a fault ends the worker as it is.
    MagickCoreGenesis(nullptr, MagickFalse);
    const Exception exception;
    const bool policy = SetMagickSecurityPolicy(security_policy().c_str(), exception.info) != MagickFalse;
    const bool files = keep_files_in(folder, exception.info);
    d.limits = set_limits();
    d.pictures_of_a_file = GetMagickResourceLimit(ListLengthResource);
    d.threads = GetMagickResourceLimit(ThreadResource);
    SetMagickResourceLimit(ThreadResource, 1);
    d.started = policy && files;
    if (d.started) warm_up_coders();
    return d.started;
}

void allow_magick_threads() { SetMagickResourceLimit(ThreadResource, decoder().threads); }

const MagickLimits& magick_limits() {
    static const MagickLimits none;
    return decoder().started ? decoder().limits : none;
}

bool magick_decode(const char* bytes, std::size_t size, const char* coder, double seconds, DecodedPicture& picture) {
    const Decoder& d = decoder();
    if (!d.started || !kept_coder(coder) || size == 0 || size > std::size_t(kPictureFileBytes) ||
        !made_a_picture(bytes, size, coder))
        return false;
    // A policy's own time limit counts from here, the start of this read.
    SetMagickResourceLimit(TimeResource, GetMagickResourceLimit(TimeResource));
    bound_pictures_of_a_file(coder, d.pictures_of_a_file);
    ReadClock clock(std::min(seconds, d.limits.seconds));
    const std::string first_bitmap = wpg_first_bitmap(bytes, size, coder);
    Image* read = first_bitmap.empty() ? read_blob(bytes, size, coder, clock)
                                       : read_blob(first_bitmap.data(), first_bitmap.size(), coder, clock);
    if (!read) return false;
    // The list's first picture: a coder may have started a further one before it was stopped.
    Image* first = GetFirstImageInList(read);
    const bool decoded = !clock.passed() && within(first, d.limits) && pixels_held(first) && export_pixels(first, clock, picture);
    DestroyImageList(read);
    return decoded;
}

}  // namespace platform
