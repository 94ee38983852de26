#include "platform/host/write_leftovers.h"

#include "pagedb/run_error.h"
#include "platform/host/files.h"
#include "platform/host/host_lookup.h"
#include "platform/host/paths.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int kMaxHexDigits = 8;

bool is_lower_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

QByteArray temporary_prefix(const QString& target_name) {
    return "." + QFile::encodeName(target_name) + ".~";
}

// Whether the host file name `entry` is `prefix` followed by one to eight lower-case hex digits.
bool matches(const char* entry, const QByteArray& prefix) {
    if (std::strncmp(entry, prefix.constData(), prefix.size()) != 0) return false;
    const char* digits = entry + prefix.size();
    int count = 0;
    for (; digits[count] != '\0'; ++count)
        if (count == kMaxHexDigits || !is_lower_hex(digits[count])) return false;
    return count > 0;
}

}  // namespace

QString write_temporary_name(const QString& target_name, std::uint32_t random) {
    return QStringLiteral(".") + target_name + QStringLiteral(".~") + QString::number(random, 16);
}

bool is_write_temporary_of(const QString& entry, const QString& target_name) {
    return matches(QFile::encodeName(entry).constData(), temporary_prefix(target_name));
}

void remove_write_leftovers_in(const QString& folder, const QString& target_name) {
    const QByteArray prefix = temporary_prefix(target_name);
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir) return;
    const int folder_fd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        if (!matches(entry->d_name, prefix)) continue;
        // Only a plain file is a leftover: a folder or a link of that name is someone else's.
        struct stat info {};
        if (fstatat(folder_fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            unlinkat(folder_fd, entry->d_name, 0);
    }
    closedir(dir);
}

void remove_write_leftovers(const std::string& name) {
    try {
        const QFileInfo target(to_host_path(name));
        remove_write_leftovers_in(target.absolutePath(), target.fileName());
        forget_host_statuses();
    } catch (const pagedb::RunError&) {
        // A name the host cannot take has no leftovers to remove.
    }
}

}  // namespace platform
