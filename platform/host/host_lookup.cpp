#include "platform/host/host_lookup.h"

#include "platform/host/host_errors.h"
#include "platform/host/host_kinds.h"

#include <QFile>
#include <QHash>
#include <cerrno>
#include <dirent.h>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace platform {
namespace {

bool is_missing_errno(int err) {
    return err == ENOENT || err == ENOTDIR;
}

QString child(const QString& folder, const QString& name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// The entries of a folder by their case-folded names, each the first in byte order of the
// entries that equal it without regard to case.
using Listing = QHash<QString, QByteArray>;

// The folder's listing; nothing when the folder is missing.
std::optional<Listing> list_folder(const QString& folder) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(QFile::encodeName(folder).constData()), closedir);
    if (!dir) {
        const int err = errno;
        if (is_missing_errno(err)) return std::nullopt;
        raise_host_error(err, false, "cannot read folder", folder);
    }
    Listing listing;
    while (const dirent* entry = readdir(dir.get())) {
        const QByteArray raw(entry->d_name);
        QByteArray& best = listing[QFile::decodeName(raw).toCaseFolded()];
        if (best.isEmpty() || raw < best) best = raw;
    }
    return listing;
}

struct KeptListings {
    int scopes = 0;
    QHash<QString, std::optional<Listing>> folders;
    QHash<QString, struct stat> present;  // paths found there, with their status
};
KeptListings& kept() {
    thread_local KeptListings listings;
    return listings;
}

// The entry of `folder` that equals `name` without regard to case, first in byte order.
std::optional<QString> find_ignoring_case(const QString& folder, const QString& name) {
    KeptListings& k = kept();
    std::optional<Listing> unkept;
    const std::optional<Listing>* listing = nullptr;
    if (k.scopes > 0) {
        auto at = k.folders.find(folder);
        if (at == k.folders.end()) at = k.folders.insert(folder, list_folder(folder));
        listing = &at.value();
    } else {
        unkept = list_folder(folder);
        listing = &unkept;
    }
    if (!*listing) return std::nullopt;
    const auto found = (*listing)->constFind(name.toCaseFolded());
    if (found == (*listing)->constEnd()) return std::nullopt;
    return QFile::decodeName(found.value());
}

HostKind kind_of(const struct stat& info) { return S_ISDIR(info.st_mode) ? HostKind::folder : HostKind::file; }

// stat of `path`, from the scope's statuses where it was found there before; false, with errno
// set, when the host gives none.
bool status_of(const QString& path, struct stat& info) {
    KeptListings& k = kept();
    if (k.scopes > 0) {
        if (const auto known = k.present.constFind(path); known != k.present.constEnd()) {
            info = known.value();
            return true;
        }
    }
    if (stat(QFile::encodeName(path).constData(), &info) != 0) return false;
    if (k.scopes > 0) k.present.insert(path, info);
    return true;
}

}  // namespace

std::optional<HostStatus> host_status(const QString& path) {
    struct stat info {};
    if (!status_of(path, info)) return std::nullopt;
    const std::int64_t modified = std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return HostStatus{kind_of(info), S_ISREG(info.st_mode), modified, std::int64_t(info.st_size)};
}

void forget_host_statuses() { kept().present.clear(); }

FolderListings::FolderListings() { ++kept().scopes; }

FolderListings::~FolderListings() {
    if (--kept().scopes > 0) return;
    kept().folders.clear();
    kept().present.clear();
}

HostKind host_kind(const KindedLookup& lookup) { return lookup.kind ? *lookup.kind : host_kind(lookup.found.path); }

HostKind host_kind(const QString& path) {
    struct stat info {};
    if (stat(QFile::encodeName(path).constData(), &info) == 0) return kind_of(info);
    const int err = errno;
    if (is_missing_errno(err)) return HostKind::missing;
    raise_host_error(err, false, "cannot test", path);
}

HostLookup lookup_host(const QString& root, const QStringList& parts) { return lookup_host_kinded(root, parts).found; }

std::optional<QString> spelt_path(const QString& root, const QStringList& parts) {
    if (parts.isEmpty() || parts.contains(QString())) return std::nullopt;
    return child(root, parts.join(u'/'));
}

KindedLookup lookup_host_kinded(const QString& root, const QStringList& parts) {
    // A name spelt as on the host is found with one test of the whole path (a repaint looks up
    // its page and pictures every time); the walk below, one test per part, gives the same path.
    bool exact_missing = false;
    if (const std::optional<QString> exact = spelt_path(root, parts)) {
        struct stat info {};
        if (status_of(*exact, info)) return {{*exact, true}, kind_of(info)};
        exact_missing = errno == ENOENT;
    }
    // A missing last name in a folder spelt as on the host (a picture looked for in the resource
    // folders) needs no walk of the folders above it: each of them would be found as spelt.
    QString path = root;
    qsizetype from = 0;
    if (parts.size() > 1 && !parts.contains(QString())) {
        const QString folder = child(root, parts.mid(0, parts.size() - 1).join(u'/'));
        if (host_kind(folder) == HostKind::folder) {
            path = folder;
            from = parts.size() - 1;
        }
    }
    std::optional<HostKind> last;
    for (qsizetype i = from; i < parts.size(); ++i) {
        const QString exact = child(path, parts[i]);
        // The whole path as spelt was just found missing: its last name need not be tested again.
        last = i > 0 && i == from && exact_missing ? HostKind::missing : host_kind(exact);
        if (*last != HostKind::missing) {
            path = exact;
            continue;
        }
        last.reset();
        const std::optional<QString> found = find_ignoring_case(path, parts[i]);
        // Missing as spelt and without regard to case: the path is missing, and is not tested again.
        if (!found) return {{child(path, parts.mid(i).join(u'/')), false}, HostKind::missing};
        path = child(path, *found);
    }
    return {{path, true}, last};
}

}  // namespace platform
