/*
 * Tests for files and folders, reads and lifts write protection, and deletes files. The two
 * existence tests use the host look-up and answer false for a name that cannot be parsed, while
 * the other functions take the mode from stat and raise when it fails. Changes to a file drop the
 * kept host statuses before a failure is reported, so later look-ups do not rely on old ones.
 */
#include "platform/host/files.h"

#include "platform/host/host_errors.h"
#include "platform/host/host_kinds.h"
#include "platform/host/host_lookup.h"
#include "platform/host/paths.h"

#include <QFile>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The host path of an existing file or folder and its mode; a missing one raises 2.
struct Existing {
    QString path;
    mode_t mode;
};

Existing existing(const std::string& name) {
    const QString path = to_host_path(name);
    struct stat info {};
    // stat follows symbolic links, so the mode is that of the link's target.
    if (stat(QFile::encodeName(path).constData(), &info) != 0)
        raise_host_error(errno, false, "cannot find", path);
    return {path, info.st_mode};
}

}  // namespace

bool file_exists(const std::string& name) {
    const std::optional<WindowsPath> parsed = parse_windows_name(name);
    if (!parsed) return false;
    return host_kind(find_on_host_kinded(*parsed)) == HostKind::file;
}

bool folder_exists(const std::string& name) {
    const std::optional<WindowsPath> parsed = parse_windows_name(name);
    if (!parsed) return false;
    return host_kind(find_on_host_kinded(*parsed)) == HostKind::folder;
}

bool is_read_only(const std::string& name) {
    // Only the owner's bit counts: mode 0464 is read-only here although the group may write.
    return (existing(name).mode & S_IWUSR) == 0;
}

void clear_attributes(const std::string& name) {
    const Existing file = existing(name);
    // The mask removes the file type bits, so 0100444 becomes 0644. errno is saved at once because
    // the next call may overwrite it.
    const int failed = chmod(QFile::encodeName(file.path).constData(), (file.mode & 07777) | S_IWUSR) == 0 ? 0 : errno;
    forget_host_statuses();
    if (failed) raise_host_error(failed, true, "cannot change the attributes of", file.path);
}

void delete_file(const std::string& name) {
    const Existing file = existing(name);
    if (S_ISDIR(file.mode)) raise_error(kErrAccessDenied, "cannot delete a folder:", file.path);
    // unlink needs write permission on the folder, not on the file, so without this test a
    // read-only file could be deleted.
    if ((file.mode & S_IWUSR) == 0) raise_error(kErrAccessDenied, "file is read-only:", file.path);
    const int failed = unlink(QFile::encodeName(file.path).constData()) == 0 ? 0 : errno;
    forget_host_statuses();
    if (failed) raise_host_error(failed, true, "cannot delete", file.path);
}

}  // namespace platform
