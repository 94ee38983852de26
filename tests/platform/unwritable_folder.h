#pragma once
// Making a host folder refuse new files for a test, as a read-only folder does for its user. A
// mode without write permission stops an ordinary user; root passes it, so where the file system
// allows the folder is also made immutable. Both are taken back by set_folder_writable(true).
#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace test_support {

// Sets or clears the immutable flag of a folder or file, where this system lets the user do so.
inline void set_immutable(const QString& path, bool on) {
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    int flags = 0;
    if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        (void)ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    close(fd);
}

// True when a new file can be made in the folder now.
inline bool folder_takes_files(const QString& folder) {
    const QByteArray probe = QFile::encodeName(folder + "/.probe-unwritable");
    const int fd = open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    close(fd);
    unlink(probe.constData());
    return true;
}

// Makes the folder refuse (false) or take (true) new files. Making it refuse gives false when this
// system cannot (neither the mode nor the immutable flag holds for this user).
inline bool set_folder_writable(const QString& folder, bool writable) {
    const QByteArray path = QFile::encodeName(folder);
    if (writable) {
        set_immutable(folder, false);
        chmod(path.constData(), 0755);
        return true;
    }
    chmod(path.constData(), 0555);
    if (!folder_takes_files(folder)) return true;
    set_immutable(folder, true);
    return !folder_takes_files(folder);
}

}  // namespace test_support
