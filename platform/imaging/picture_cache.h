#pragma once
// Decoded picture files kept between loads, so that repainting a page does not decode its
// pictures again. An entry is keyed by the host file name and holds the file's modification
// time and size at decoding: a file that has changed since is decoded anew. The cache holds at
// most a bounded number of bytes of images; the least recently used entries go first.
// Internal to the imaging calls.
#include <QImage>
#include <QString>
#include <cstdint>

namespace platform {

// The picture in the host file `host_path` as a bitmap holds it (opaque RGB32, transparent
// parts white). Raises pagedb::RunError 2 when there is no such file and 30 when Qt cannot
// read it as a picture. Images share their pixels with the cache until they are changed.
QImage cached_picture(const QString& host_path);

// The most bytes of images the cache keeps (64 MiB unless set). A picture larger than the
// bound is decoded every time. Setting the bound drops entries beyond it.
void picture_cache_SetLimit(std::int64_t bytes);

// Drops every entry.
void picture_cache_Clear();

}  // namespace platform
