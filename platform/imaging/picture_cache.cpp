#include "platform/imaging/picture_cache.h"

#include <QHash>
#include <QStringList>
#include <list>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/gui/common_dialogs.h"
#include "platform/host/codepage.h"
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
    QImage image;  // null: the file cannot be read as a picture
};

// The pictures of the page being built: each host path the build has asked for, shown (true) or
// left out (false), the bytes of those shown, and the files left out in the order met.
struct PageBuild {
    QHash<QString, bool> met;
    std::int64_t bytes = 0;
    QStringList left_out;
};

struct Cache {
    std::list<Entry> entries;  // most recently used first
    // Each entry by its path: a page of thousands of pictures finds each without walking the list.
    QHash<QString, std::list<Entry>::iterator> by_path;
    std::int64_t bytes = 0;
    std::int64_t limit = std::int64_t(64) << 20;
    int builds = 0;             // PictureBuilds alive: nothing is dropped for the bound meanwhile
    std::int64_t decodes = 0;
    std::int64_t page_limit = kPagePictureBytes;
    PageBuild page;             // while a build is alive
};

Cache& cache() {
    static Cache c;
    return c;
}

// What an entry counts for against the bound: its pixels, or for a file that is no picture a
// small amount, so that the cache of a course's thousands of such files stays bounded too.
constexpr std::int64_t kUnreadableEntryBytes = 1024;
std::int64_t bytes_of(const QImage& image) { return image.isNull() ? kUnreadableEntryBytes : image.sizeInBytes(); }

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

// The picture in the file as a bitmap holds it; a null image when it cannot be read.
QImage decode(const QString& host_path) {
    ++cache().decodes;
    const QImage image = read_picture_file(host_path);
    return image.isNull() ? image : to_bitmap_format(image);
}

// The stamp of a plain file, from one status call (no time-zone conversions), or from the status
// its name's look-up took in the same page build; nothing when there is no such file.
std::optional<Stamp> stamp_of(const QString& host_path) {
    const std::optional<HostStatus> status = host_status(host_path);
    if (!status || !status->plain_file) return std::nullopt;
    return Stamp{status->modified, status->size};
}

// The picture of the file `host_path` whose stamp is `stamp` (null when the file is no readable
// picture), from the cache when it holds that version, else decoded and kept.
QImage kept_or_decoded(const QString& host_path, const Stamp& stamp) {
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

// Leaves the picture of `host_path` out of the page being built. A picture decoded to be left
// out stays in the cache as any other, within the cache's bound once the build ends.
[[noreturn]] void leave_out(const QString& host_path) {
    Cache& c = cache();
    if (c.page.met.value(host_path, true)) {
        c.page.met.insert(host_path, false);
        c.page.left_out.append(host_path);
    }
    raise_error(kErrReadFault, "L_LoadBitmap: the page's pictures pass their bound", host_path);
}

// In a build, the picture `image` of `host_path` counted in the page's pictures; left out (raises)
// when it would take them past the page's bound.
void count_in_page(const QString& host_path, const QImage& image) {
    PageBuild& page = cache().page;
    if (page.met.contains(host_path)) return;
    if (page.bytes + bytes_of(image) > cache().page_limit) leave_out(host_path);
    page.met.insert(host_path, true);
    page.bytes += bytes_of(image);
}

QImage picture_stamped(const QString& host_path, const Stamp& stamp) {
    const Cache& c = cache();
    const bool in_build = c.builds > 0;
    // Once a picture has been left out, the build decodes no picture it has not used yet.
    if (in_build && !c.page.left_out.isEmpty() && !c.page.met.value(host_path, false)) leave_out(host_path);
    QImage image = kept_or_decoded(host_path, stamp);
    if (image.isNull()) raise_error(kErrReadFault, "L_LoadBitmap: not a readable picture", host_path);
    if (in_build) count_in_page(host_path, image);
    return image;
}

// The note of a build that left pictures out, naming the first few of their files; the same
// note is given once in the run, as a page is built again at every repaint.
constexpr int kNamedLeftOut = 5;

std::string left_out_text(const QStringList& files) {
    std::string names;
    for (int i = 0; i < files.size() && i < kNamedLeftOut; ++i) names += (i ? ", " : "") + to_cp1252(files[i]);
    if (files.size() > kNamedLeftOut) names += " e altri " + std::to_string(files.size() - kNamedLeftOut);
    const std::string which = files.size() == 1 ? "l'immagine del file " + names + " non viene mostrata"
                                                : "le immagini dei file " + names + " non vengono mostrate";
    return "Le immagini della pagina occuperebbero pi\xF9 di " + std::to_string(cache().page_limit >> 20) +
           " MB di memoria: " + which + ".";
}

void tell_left_out(const QStringList& files) {
    static std::set<std::string> told;
    if (files.isEmpty()) return;
    std::string text = left_out_text(files);
    if (told.insert(text).second) dlg_NoteLater(text);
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

void picture_cache_SetPageLimit(std::int64_t bytes) { cache().page_limit = bytes; }

PictureBuild::PictureBuild() { ++cache().builds; }

PictureBuild::~PictureBuild() {
    Cache& c = cache();
    if (--c.builds > 0) return;
    const QStringList left_out = std::move(c.page.left_out);
    c.page = PageBuild{};
    trim_to_limit();
    tell_left_out(left_out);
}

std::int64_t picture_cache_Decodes() { return cache().decodes; }

void picture_cache_Clear() {
    cache().entries.clear();
    cache().by_path.clear();
    cache().bytes = 0;
}

}  // namespace platform
