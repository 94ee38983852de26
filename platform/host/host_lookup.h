#pragma once
// Finding host files and folders by names compared without regard to case.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct HostLookup {
    QString path;    // the host path, with the case on disk of every name found
    bool complete;   // every name was found
};

// Walks `parts` down from the host folder `root`. At each level an entry of exactly that name
// wins; otherwise the first entry, in byte order, that equals it without regard to case. From the
// first name that matches nothing, the rest is appended as written and `complete` is false.
// Raises RunError 5 when a folder on the way cannot be searched or read.
HostLookup lookup_host(const QString& root, const QStringList& parts);
// The path of `parts` under `root` spelt as written, without a look at the host: where it names an
// existing entry, lookup_host gives that very path (an entry of exactly the name wins at every
// level). Nothing for no parts or an empty part.
std::optional<QString> spelt_path(const QString& root, const QStringList& parts);

// While one lives (on this thread), each folder that a look-up searches without regard to case is
// listed once and its listing kept: a page build looks up hundreds of names, found or not, in
// the same few folders, and listing a folder of thousands of entries for each took most of the
// build. Builds do not add entries of other case to the folders they search. Scopes nest; the
// listings go when the outermost ends.
// The scope also keeps the status of each path a look-up or host_status found there, so that a
// name tested, then tested again and read in the same build (a page's picture, on every repaint)
// asks the host once. A path found missing is asked again: a build may fetch it meanwhile. Every
// step of the program that replaces or removes a file a page may name (a write, a deletion, a
// change of attributes, a download, a recording saved) forgets the statuses kept.
class FolderListings {
public:
    FolderListings();
    ~FolderListings();
    FolderListings(const FolderListings&) = delete;
    FolderListings& operator=(const FolderListings&) = delete;
};

// The names of the plain files of the host folder `folder` that are not hidden, in the order of
// their names whatever their ASCII case; none when the folder cannot be read. Read from the
// folder's own entries, which tell a plain file from the rest without a look at each file (the
// program's resource folder is read before its frame shows).
std::vector<std::string> host_file_names(const std::string& folder);

enum class HostKind { missing, file, folder };

// What the host tells of an existing path: its kind, whether it is a plain file (not a device or
// a pipe), its modification time in nanoseconds and its size in bytes.
struct HostStatus {
    HostKind kind;
    bool plain_file;
    std::int64_t modified;
    std::int64_t size;
};

// The status of the host path `path`, kept in a FolderListings scope as its look-ups keep theirs;
// nothing when the path cannot be tested or is missing.
std::optional<HostStatus> host_status(const QString& path);

// Forgets the statuses the FolderListings scope keeps: called by every step that changes a file.
void forget_host_statuses();

// What `path` is on the host. A missing entry or a missing folder on the way is `missing`; any
// other failure of the test raises RunError.
HostKind host_kind(const QString& path);

}  // namespace platform
