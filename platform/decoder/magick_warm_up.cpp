#include "platform/decoder/magick_warm_up.h"

#include <magick/MagickCore.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <set>

#include "platform/decoder/magick_policy.h"

namespace platform {

namespace {

// Each configuration list is read from its files at its first use. Those of the coders' reads,
// but not the fonts (warm_up_fonts) nor the MIME types, which no read asks for.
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

// The folder of the font file `path` names, when it is a whole path; empty otherwise.
std::string folder_of(const char* path) {
    if (path == nullptr || path[0] != '/') return {};
    return std::filesystem::path(path).lexically_normal().parent_path().string();
}

}  // namespace

std::vector<std::string> warm_up_fonts() {
    ExceptionInfo* exception = AcquireExceptionInfo();
    std::size_t count = 0;
    const TypeInfo** types = GetTypeInfoList("*", &count, exception);
    std::set<std::string> folders;
    for (std::size_t i = 0; types != nullptr && i < count; ++i)
        for (const char* file : {types[i]->glyphs, types[i]->metrics})
            if (std::string folder = folder_of(file); !folder.empty()) folders.insert(std::move(folder));
    if (types != nullptr) RelinquishMagickMemory(static_cast<void*>(types));
    ClearMagickException(exception);
    DestroyExceptionInfo(exception);
    return {folders.begin(), folders.end()};
}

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
