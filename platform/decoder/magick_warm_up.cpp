#include "platform/decoder/magick_warm_up.h"

#include <magick/MagickCore.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/decoder/magick_policy.h"

namespace platform {

namespace {

// Each configuration list is read from its files at its first use. Those of the coders' reads:
// not the fonts (the machine's font configuration, tens of milliseconds, for text the kept coders
// draw in metafiles alone, whose font files could not be opened once confined anyway) nor the
// MIME types, which no read asks for.
void load_configuration(ExceptionInfo* exception) {
    GetColorInfo("*", exception);
    GetDelegateInfo("*", "*", exception);
    GetMagicInfo(nullptr, 0, exception);
    GetCoderInfo("*", exception);
    GetConfigureInfo("*", exception);
    GetLocaleInfo_("*", exception);
    std::size_t logs = 0;
    RelinquishMagickMemory(GetLogInfoList("*", &logs, exception));
}

// A placeable metafile of one pixel without drawing: the metafile library, which says so on the
// error output of any other bytes, reads it and what it reads at its first use.
constexpr unsigned char kEmptyMetafile[] = {
    0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 72, 0, 0, 0, 0, 0, 0x59, 0x57,  // placeable header
    1, 0, 9, 0, 0, 3, 12, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0,                                // metafile header
    3, 0, 0, 0, 0, 0};                                                                     // end record

// A read of a few bytes by `coder`: its module is loaded, the coder looks at them and, but for
// the metafile, refuses them, its error message read.
void read_with(const char* coder, ExceptionInfo* exception) {
    static const unsigned char kNoPicture[64] = {0x0A, 0x05, 0x01, 0x08};
    const bool metafile = std::strcmp(coder, "WMF") == 0;
    ImageInfo* info = AcquireImageInfo();
    std::snprintf(info->filename, sizeof info->filename, "%s:", coder);
    Image* read = metafile ? BlobToImage(info, kEmptyMetafile, sizeof kEmptyMetafile, exception)
                           : BlobToImage(info, kNoPicture, sizeof kNoPicture, exception);
    if (read) DestroyImageList(read);
    DestroyImageInfo(info);
}

}  // namespace

void warm_up_coders() {
    // The time zone, read from its file when a coder first dates a picture.
    tzset();
    ExceptionInfo* exception = AcquireExceptionInfo();
    load_configuration(exception);
    for (const char* coder : kKeptCoders) {
        GetMagickInfo(coder, exception);
        read_with(coder, exception);
    }
    ClearMagickException(exception);
    DestroyExceptionInfo(exception);
}

}  // namespace platform
