#include "platform/imaging/picture_cache.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <list>

#include "platform/host/host_errors.h"
#include "platform/imaging/bitmap_image.h"

namespace platform {

namespace {

struct Entry {
    QString path;
    QDateTime modified;
    std::int64_t size = 0;
    QImage image;
};

struct Cache {
    std::list<Entry> entries;  // most recently used first
    std::int64_t bytes = 0;
    std::int64_t limit = std::int64_t(64) << 20;
};

Cache& cache() {
    static Cache c;
    return c;
}

std::int64_t bytes_of(const QImage& image) { return image.sizeInBytes(); }

void drop(std::list<Entry>::iterator it) {
    cache().bytes -= bytes_of(it->image);
    cache().entries.erase(it);
}

void trim_to_limit() {
    Cache& c = cache();
    while (c.bytes > c.limit && !c.entries.empty()) drop(std::prev(c.entries.end()));
}

QImage decode(const QString& host_path) {
    QImageReader reader(host_path);
    const QImage image = reader.read();
    if (image.isNull()) raise_error(kErrReadFault, "L_LoadBitmap: not a readable picture", host_path);
    return to_bitmap_format(image);
}

}  // namespace

QImage cached_picture(const QString& host_path) {
    const QFileInfo file(host_path);
    if (!file.isFile()) raise_error(kErrFileNotFound, "L_LoadBitmap", host_path);
    Cache& c = cache();
    for (auto it = c.entries.begin(); it != c.entries.end(); ++it) {
        if (it->path != host_path) continue;
        if (it->modified == file.lastModified() && it->size == file.size()) {
            c.entries.splice(c.entries.begin(), c.entries, it);
            return it->image;
        }
        drop(it);
        break;
    }
    QImage image = decode(host_path);
    if (bytes_of(image) <= c.limit) {
        c.entries.push_front(Entry{host_path, file.lastModified(), file.size(), image});
        c.bytes += bytes_of(image);
        trim_to_limit();
    }
    return image;
}

void picture_cache_SetLimit(std::int64_t bytes) {
    cache().limit = bytes;
    trim_to_limit();
}

void picture_cache_Clear() {
    cache().entries.clear();
    cache().bytes = 0;
}

}  // namespace platform
