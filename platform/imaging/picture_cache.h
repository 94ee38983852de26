#pragma once
// Decoded picture files kept between loads, so that repainting a page does not decode its
// pictures again. An entry is keyed by the host file name and holds the file's modification
// time and size at decoding: a file that has changed since is decoded anew. The cache holds at
// most a bounded number of bytes of images; the least recently used entries go first.
// Internal to the imaging calls.
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

// The picture in the host file `host_path` as a bitmap holds it (opaque RGB32, transparent
// parts white). Raises pagedb::RunError 2 when there is no such file and 30 when it cannot
// be read as a picture (read_picture_file). Images share their pixels with the cache until they are changed.
QImage cached_picture(const QString& host_path);
// cached_picture of `host_path` when it is a plain file; nothing, without raising, otherwise.
std::optional<QImage> cached_picture_of_file(const QString& host_path);

// The most bytes of images the cache keeps (64 MiB unless set). A picture larger than the
// bound is decoded on every use outside a page build (PictureBuild), once in each build. Setting the bound drops entries beyond it.
void picture_cache_SetLimit(std::int64_t bytes);

// Drops every entry.
void picture_cache_Clear();

// While one is alive (a page is being built), the pictures decoded are kept whatever the bound,
// so a picture used several times in the build is decoded once; when the outermost one ends, the
// pictures larger than the bound are dropped and the bound applies again.
class PictureBuild {
public:
    PictureBuild();
    ~PictureBuild();
    PictureBuild(const PictureBuild&) = delete;
    PictureBuild& operator=(const PictureBuild&) = delete;
};

// How many picture files have been decoded since the program started (for tests).
std::int64_t picture_cache_Decodes();

}  // namespace platform
