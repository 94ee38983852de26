// The kept frames of frame files.
#include "media/animation_frames.h"

#include <QFile>
#include <list>
#include <optional>
#include <sys/stat.h>

#include "media/animation_file.h"
#include "pagedb/databases.h"
#include "pagedb/run_error.h"
#include "platform/gui/picture.h"
#include "platform/host/paths.h"

namespace media {

namespace {

using pagedb::Pattern;
using pagedb::Term;

// What tells a file's versions apart: its modification time (nanoseconds) and size.
struct Stamp {
    std::int64_t modified = -1;
    std::int64_t size = -1;
    bool operator==(const Stamp&) const = default;
};

struct Entry {
    std::string name;  // the program's name of the file, after the current folder it was read in
    QString path;      // its host name
    Stamp stamp;
    std::vector<QImage> frames;
    std::int64_t bytes = 0;
};

struct Kept {
    std::list<Entry> entries;  // most recently used first
    std::int64_t bytes = 0;
    std::int64_t limit = std::int64_t(32) << 20;
    int trusted = 0;  // live TrustKeptFrames
};

Kept& kept() {
    static Kept k;
    return k;
}

Stamp stamp_of(const QString& host_path) {
    struct stat st {};
    if (::stat(QFile::encodeName(host_path).constData(), &st) != 0) return {};
    return Stamp{std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, std::int64_t(st.st_size)};
}

void drop(std::list<Entry>::iterator it) {
    kept().bytes -= it->bytes;
    kept().entries.erase(it);
}

void trim(std::size_t keep_first) {
    Kept& k = kept();
    while (k.bytes > k.limit && k.entries.size() > keep_first) drop(std::prev(k.entries.end()));
}

// The picture of one frame's bytes; a null image for bytes that are none.
QImage decoded(const std::string& bytes) {
    try {
        const platform::Picture p = frame_from_bin(bytes);
        QImage image = platform::pict_Image(p);
        platform::pict_Destroy(p);
        return image;
    } catch (const pagedb::RunError&) {
        return {};
    }
}

// Reads the file through the frame store, which is left empty, and decodes every frame.
std::vector<QImage> read_frames(const std::string& file) {
    read_animation(file);
    pagedb::Database& store = pagedb::database_animazione();
    std::vector<QImage> frames;
    for (std::int64_t n = 1;; ++n) {
        auto f = store.first(Pattern{"animazione_i", {Term::integer(n), std::nullopt, std::nullopt, std::nullopt}});
        if (!f) break;
        frames.push_back(decoded(f->args()[3].as_binary()));
    }
    store.remove_all("animazione_i");
    return frames;
}

// What a file is kept under: a name from a drive's root stands for itself, any other is read
// within the current folder.
std::string key_of(const std::string& file) {
    if (file.size() > 2 && platform::has_drive_letter(file) && (file[2] == '\\' || file[2] == '/')) return file;
    return platform::current_folder() + '|' + file;
}

}  // namespace

const std::vector<QImage>& frames_of(const std::string& file) {
    Kept& k = kept();
    // A build looks its file up by name and asks the host for its stamp only: the host name found
    // when the file was read serves while the file stays the same. A tick asks nothing.
    const std::string name = key_of(file);
    for (auto it = k.entries.begin(); it != k.entries.end(); ++it) {
        if (it->name != name) continue;
        if (k.trusted > 0 || (it->stamp == stamp_of(it->path) && it->stamp.size >= 0)) {
            k.entries.splice(k.entries.begin(), k.entries, it);
            return k.entries.front().frames;
        }
        drop(it);
        break;
    }
    const QString path = platform::to_host_path(file);
    Entry entry{name, path, stamp_of(path), read_frames(file), 0};
    for (const QImage& frame : entry.frames) entry.bytes += frame.sizeInBytes();
    k.bytes += entry.bytes;
    k.entries.push_front(std::move(entry));
    trim(1);
    return k.entries.front().frames;
}

void animation_frames_SetLimit(std::int64_t bytes) {
    kept().limit = bytes;
    trim(0);
}

TrustKeptFrames::TrustKeptFrames() { ++kept().trusted; }

TrustKeptFrames::~TrustKeptFrames() { --kept().trusted; }

}  // namespace media
