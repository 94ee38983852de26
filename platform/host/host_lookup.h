#pragma once
// Finding host files and folders by names compared without regard to case.
#include <QString>
#include <QStringList>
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

// What `path` is on the host. A missing entry or a missing folder on the way is `missing`; any
// other failure of the test raises RunError.
HostKind host_kind(const QString& path);

}  // namespace platform
