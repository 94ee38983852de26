#include "platform/imaging/picture_cache.h"

#include <QHash>
#include <list>
#include <optional>
#include <utility>

#include "platform/host/host_errors.h"
#include "platform/host/host_lookup.h"
#include "platform/imaging/bitmap_image.h"
#include "platform/imaging/picture_file.h"

namespace platform {

namespace {

// What tells a file's versions apart: its modification time (nanoseconds) and size.
struct Stamp {
    std::int64_t modified = 0;
    std::int64_t size = 0;
    bool operator==(const Stamp&) const = default;
};

struct Entry {
    QString path;
    Stamp stamp;
    QImage image;
};

struct Cache {
    std::list<Entry> entries;  // most recently used first
    // Each entry by its path: a page of thousands of pictures finds each without walking the list.
    QHash<QString, std::list<Entry>::iterator> by_path;
    std::int64_t bytes = 0;
    std::int64_t limit = std::int64_t(64) << 20;
    int builds = 0;             // PictureBuilds alive: nothing is dropped for the bound meanwhile
    std::int64_t decodes = 0;
};

Cache& cache() {
    static Cache c;
    return c;
}

std::int64_t bytes_of(const QImage& image) { return image.sizeInBytes(); }

void drop(std::list<Entry>::iterator it) {
    cache().bytes -= bytes_of(it->image);
    cache().by_path.remove(it->path);
    cache().entries.erase(it);
}

// Drops the pictures larger than the bound, then the least recently used until the rest fits.
void trim_to_limit() {
    Cache& c = cache();
    if (c.builds > 0) return;
    for (auto it = c.entries.begin(); it != c.entries.end();) {
        const auto next = std::next(it);
        if (bytes_of(it->image) > c.limit) drop(it);
        it = next;
    }
    while (c.bytes > c.limit && !c.entries.empty()) drop(std::prev(c.entries.end()));
}

QImage decode(const QString& host_path) {
    ++cache().decodes;
    const QImage image = read_picture_file(host_path);
    if (image.isNull()) raise_error(kErrReadFault, "L_LoadBitmap: not a readable picture", host_path);
    return to_bitmap_format(image);
}

// The stamp of a plain file, from one status call (no time-zone conversions), or from the status
// its name's look-up took in the same page build; nothing when there is no such file.
std::optional<Stamp> stamp_of(const QString& host_path) {
    const std::optional<HostStatus> status = host_status(host_path);
    if (!status || !status->plain_file) return std::nullopt;
    return Stamp{status->modified, status->size};
}

// The picture of the file `host_path` whose stamp is `stamp`, from the cache when it holds that
// version, else decoded and kept.
QImage picture_stamped(const QString& host_path, const Stamp& stamp) {
    Cache& c = cache();
    if (const auto found = c.by_path.constFind(host_path); found != c.by_path.constEnd()) {
        const auto it = found.value();
        if (it->stamp == stamp) {
            c.entries.splice(c.entries.begin(), c.entries, it);
            return it->image;
        }
        drop(it);
    }
    QImage image = decode(host_path);
    if (bytes_of(image) <= c.limit || c.builds > 0) {
        c.entries.push_front(Entry{host_path, stamp, image});
        c.by_path.insert(host_path, c.entries.begin());
        c.bytes += bytes_of(image);
        trim_to_limit();
    }
    return image;
}

}  // namespace

std::optional<QImage> cached_picture_of_file(const QString& host_path) {
    const std::optional<Stamp> stamp = stamp_of(host_path);
    if (!stamp) return std::nullopt;
    return picture_stamped(host_path, *stamp);
}

QImage cached_picture(const QString& host_path) {
    std::optional<QImage> image = cached_picture_of_file(host_path);
    if (!image) raise_error(kErrFileNotFound, "L_LoadBitmap", host_path);
    return std::move(*image);
}

void picture_cache_SetLimit(std::int64_t bytes) {
    cache().limit = bytes;
    trim_to_limit();
}

PictureBuild::PictureBuild() { ++cache().builds; }

PictureBuild::~PictureBuild() {
    --cache().builds;
    trim_to_limit();
}

std::int64_t picture_cache_Decodes() { return cache().decodes; }

void picture_cache_Clear() {
    cache().entries.clear();
    cache().by_path.clear();
    cache().bytes = 0;
}

}  // namespace platform
