#include "platform/imaging/picture_cache.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <chrono>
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
    QImage image;        // null: the file cannot be read as a picture, or its read was stopped
    double seconds = 0;  // what the read took
    // The read was stopped for want of a page's time, before the decoder's own bound: whether the
    // file holds a picture is not known, and a read given more time than this one had may tell.
    bool stopped = false;
    bool timed = false;  // read by the general decoder, whose reads alone count against a page's time
};

// Why a page build left pictures out: its pictures would pass its memory or its time.
enum class PageOver { nothing, memory, time };

// The pictures of the page being built: each host path the build has asked for, met as a picture
// or an unreadable file (true) or left out (false), the bytes of the pictures, the seconds the
// general decoder's reads took, the files left out in the order met, why the first was, and
// whether a picture was left out for the page's memory.
struct PageBuild {
    QHash<QString, bool> met;
    std::int64_t bytes = 0;
    double seconds = 0;
    QStringList left_out;
    PageOver over = PageOver::nothing;
    bool memory_passed = false;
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
    double page_seconds = kPagePictureSeconds;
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

// The file's picture as a bitmap holds it, and what its read took. The general decoder's read is
// held to `seconds` (a null image when it cannot be read in that time; not started without time
// left, and then not counted as a decode); Qt's readers read the picture whole.
Entry decode(const QString& host_path, const Stamp& stamp, double seconds) {
    const auto start = std::chrono::steady_clock::now();
    PictureFileRead read = read_timed_picture_file(host_path, seconds);
    const double taken = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!read.image.isNull()) read.image = to_bitmap_format(read.image);
    if (!read.timed || seconds > 0) ++cache().decodes;
    const bool stopped = read.timed && read.image.isNull() && taken >= seconds && seconds < kPictureSeconds;
    return Entry{host_path, stamp, read.image, taken, stopped, read.timed};
}

// The stamp of a plain file, from one status call (no time-zone conversions), or from the status
// its name's look-up took in the same page build; nothing when there is no such file.
std::optional<Stamp> stamp_of(const QString& host_path) {
    const std::optional<HostStatus> status = host_status(host_path);
    if (!status || !status->plain_file) return std::nullopt;
    return Stamp{status->modified, status->size};
}

// Keeps what a read gave, in place of any entry of the same file.
void keep_read(const Entry& entry) {
    Cache& c = cache();
    if (const auto found = c.by_path.constFind(entry.path); found != c.by_path.constEnd()) drop(found.value());
    if (bytes_of(entry.image) > c.limit && c.builds == 0) return;
    c.entries.push_front(entry);
    c.by_path.insert(entry.path, c.entries.begin());
    c.bytes += bytes_of(entry.image);
    trim_to_limit();
}

// The read of the file `host_path` whose stamp is `stamp` (its image null when the file is no
// readable picture), from the cache when it holds that version, else read within `seconds` and
// kept. A read stopped for want of time is read again when given more time than it had.
Entry kept_or_decoded(const QString& host_path, const Stamp& stamp, double seconds) {
    Cache& c = cache();
    if (const auto found = c.by_path.constFind(host_path); found != c.by_path.constEnd()) {
        const auto it = found.value();
        if (it->stamp == stamp && !(it->stopped && seconds > it->seconds)) {
            c.entries.splice(c.entries.begin(), c.entries, it);
            return *it;
        }
    }
    Entry entry = decode(host_path, stamp, seconds);
    keep_read(entry);
    return entry;
}

// The picture of a read; raises when the file is no readable picture.
QImage picture_of_read(const Entry& read) {
    if (read.image.isNull()) raise_error(kErrReadFault, "L_LoadBitmap: not a readable picture", read.path);
    return read.image;
}

// Leaves the picture of `host_path` out of the page being built, the first for the reason `over`.
// A picture decoded to be left out stays in the cache as any other, within the cache's bound once
// the build ends.
[[noreturn]] void leave_out(const QString& host_path, PageOver over = PageOver::nothing) {
    Cache& c = cache();
    if (c.page.over == PageOver::nothing) c.page.over = over;
    if (over == PageOver::memory) c.page.memory_passed = true;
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
    if (page.bytes + bytes_of(image) > cache().page_limit) leave_out(host_path, PageOver::memory);
    page.met.insert(host_path, true);
    page.bytes += bytes_of(image);
}

// In a build, the picture of a file the build has not met yet, counted in the page's memory; left
// out (raises) when it would take it past its bound. A picture of the general decoder is read
// within the time the build has left and counted in the page's time, left out when it would take
// it past its bound; one the program reads itself is read whole whatever the time, so that a
// picture of the worker that takes long costs no other picture.
QImage first_met_in_build(const QString& host_path, const Stamp& stamp) {
    PageBuild& page = cache().page;
    // Once a picture has been left out for the page's memory, the build decodes no picture it has
    // not used yet.
    if (page.memory_passed) leave_out(host_path);
    const double left = cache().page_seconds - page.seconds;
    const Entry read = kept_or_decoded(host_path, stamp, std::min(left, kPictureSeconds));
    if (read.timed) page.seconds += read.seconds;
    if (read.timed && (read.stopped || read.seconds > left)) leave_out(host_path, PageOver::time);
    if (read.image.isNull()) page.met.insert(host_path, true);
    const QImage image = picture_of_read(read);
    count_in_page(host_path, image);
    return image;
}

QImage picture_stamped(const QString& host_path, const Stamp& stamp) {
    if (cache().builds > 0 && !cache().page.met.contains(host_path)) return first_met_in_build(host_path, stamp);
    if (cache().builds > 0 && !cache().page.met.value(host_path)) leave_out(host_path);
    return picture_of_read(kept_or_decoded(host_path, stamp, kPictureSeconds));
}

// The note of a build that left pictures out, naming the first few of their files; the same
// note is given once in the run, as a page is built again at every repaint.
constexpr int kNamedLeftOut = 5;

// Why the page's pictures were left out, for the note.
std::string over_text(PageOver over) {
    const Cache& c = cache();
    if (over == PageOver::memory) return "occuperebbero pi\xF9 di " + std::to_string(c.page_limit >> 20) + " MB di memoria";
    const double seconds = c.page_seconds;
    const std::string amount = QString::number(seconds, 'g', 3).replace('.', ',').toStdString();
    return "richiederebbero pi\xF9 di " + amount + (seconds == 1 ? " secondo" : " secondi") + " per essere lette";
}

std::string left_out_text(const QStringList& files, PageOver over) {
    std::string names;
    for (int i = 0; i < files.size() && i < kNamedLeftOut; ++i) names += (i ? ", " : "") + to_cp1252(files[i]);
    if (files.size() > kNamedLeftOut) names += " e altri " + std::to_string(files.size() - kNamedLeftOut);
    const std::string which = files.size() == 1 ? "l'immagine del file " + names + " non viene mostrata"
                                                : "le immagini dei file " + names + " non vengono mostrate";
    return "Le immagini della pagina " + over_text(over) + ": " + which + ".";
}

void tell_left_out(const QStringList& files, PageOver over) {
    static std::set<std::string> told;
    if (files.isEmpty()) return;
    std::string text = left_out_text(files, over);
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

void picture_cache_SetPageSeconds(double seconds) { cache().page_seconds = seconds; }

PictureBuild::PictureBuild() { ++cache().builds; }

PictureBuild::~PictureBuild() {
    Cache& c = cache();
    if (--c.builds > 0) return;
    const QStringList left_out = std::move(c.page.left_out);
    const PageOver over = c.page.over;
    c.page = PageBuild{};
    trim_to_limit();
    tell_left_out(left_out, over);
}

std::int64_t picture_cache_Decodes() { return cache().decodes; }

void picture_cache_Clear() {
    cache().entries.clear();
    cache().by_path.clear();
    cache().bytes = 0;
}

}  // namespace platform
