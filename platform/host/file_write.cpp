#include "platform/host/files.h"

#include "platform/host/host_errors.h"
#include "platform/host/host_lookup.h"
#include "platform/host/paths.h"
#include "platform/host/write_leftovers.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

std::optional<std::size_t>& pending_fault() {
    static std::optional<std::size_t> after;
    return after;
}

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

// A new file beside the target that takes the target's name only when it is complete; until then
// a failure removes it and the target keeps its old content.
class NewContent {
public:
    NewContent(const QString& folder, const QString& target_name) {
        for (int attempt = 0; fd_ < 0 && attempt < 100; ++attempt) {
            path_ = folder + QStringLiteral("/") +
                    write_temporary_name(target_name, QRandomGenerator::global()->generate());
            fd_ = open(encoded(path_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        if (fd_ < 0) raise_host_error(errno, true, "cannot create a file in", folder);
    }
    NewContent(const NewContent&) = delete;
    NewContent& operator=(const NewContent&) = delete;
    ~NewContent() {
        if (fd_ >= 0) close(fd_);
        if (!placed_) unlink(encoded(path_).constData());
    }

    void write_all(const std::string& bytes) {
        std::size_t limit = bytes.size();
        const std::optional<std::size_t> fault = std::exchange(pending_fault(), std::nullopt);
        if (fault) limit = std::min(*fault, limit);
        for (std::size_t done = 0; done < limit;) {
            const ssize_t wrote = ::write(fd_, bytes.data() + done, limit - done);
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote < 0) raise_host_error(errno, true, "cannot write", path_);
            done += static_cast<std::size_t>(wrote);
        }
        if (fault) raise_error(kErrWriteFault, "write fault on", path_);
    }

    // Gives the new file the mode of the file it replaces and makes it durable.
    void finish(std::optional<mode_t> mode) {
        if (mode && fchmod(fd_, *mode) != 0) raise_host_error(errno, true, "cannot set mode of", path_);
        if (fsync(fd_) != 0) raise_host_error(errno, true, "cannot write", path_);
        const int fd = std::exchange(fd_, -1);
        if (close(fd) != 0) raise_host_error(errno, true, "cannot write", path_);
    }

    void place_as(const QString& target) {
        if (rename(encoded(path_).constData(), encoded(target).constData()) != 0)
            raise_host_error(errno, true, "cannot replace", target);
        placed_ = true;
    }

private:
    QString path_;
    int fd_ = -1;
    bool placed_ = false;
};

// The mode of the existing target, or nothing for a new file. Refuses a folder and a read-only file.
std::optional<mode_t> writable_target(const QString& target) {
    struct stat info {};
    if (stat(encoded(target).constData(), &info) != 0) {
        if (errno == ENOENT) return std::nullopt;
        raise_host_error(errno, true, "cannot write", target);
    }
    if (S_ISDIR(info.st_mode)) raise_error(kErrAccessDenied, "cannot write a folder:", target);
    if ((info.st_mode & S_IWUSR) == 0) raise_error(kErrAccessDenied, "file is read-only:", target);
    return info.st_mode & 07777;
}

// The ".BAK" name of `target`: its extension replaced, matching an existing file of any case.
QString backup_name(const QString& target) {
    const QFileInfo info(target);
    return lookup_host(info.absolutePath(), {info.completeBaseName() + QStringLiteral(".BAK")}).path;
}

// Moves the existing target to `backup`, replacing an older backup.
void move_to_backup(const QString& target, const QString& backup) {
    if (unlink(encoded(backup).constData()) != 0 && errno != ENOENT)
        raise_host_error(errno, true, "cannot replace the backup", backup);
    if (rename(encoded(target).constData(), encoded(backup).constData()) != 0)
        raise_host_error(errno, true, "cannot back up", target);
}

void write_whole_file(const std::string& name, const std::string& bytes, bool backup) {
    const QString target = to_host_path(name);
    const std::optional<mode_t> mode = writable_target(target);
    const QFileInfo info(target);
    if (host_kind(info.absolutePath()) != HostKind::folder)
        raise_error(kErrPathNotFound, "folder not found:", info.absolutePath());
    // What an interrupted write of this file left goes first, so that its space is free again.
    remove_write_leftovers_in(info.absolutePath(), info.fileName());
    NewContent content(info.absolutePath(), info.fileName());
    content.write_all(bytes);
    content.finish(mode);
    const QString saved = backup && mode ? backup_name(target) : target;
    if (saved == target) {  // no backup wanted, nothing to back up, or a ".BAK" file itself
        content.place_as(target);
        return;
    }
    move_to_backup(target, saved);
    try {
        content.place_as(target);
    } catch (...) {
        rename(encoded(saved).constData(), encoded(target).constData());
        throw;
    }
}

}  // namespace

void fail_next_write_after(std::size_t bytes) {
    pending_fault() = bytes;
}

void write_bytes(const std::string& name, const std::string& bytes, bool backup) {
    write_whole_file(name, bytes, backup);
}

namespace {

// The text with every line feed preceded by a carriage return.
std::string with_crlf(const std::string& text) {
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n') bytes.push_back('\r');
        bytes.push_back(c);
    }
    return bytes;
}

}  // namespace

void write_text(const std::string& name, const std::string& text, bool backup) {
    write_whole_file(name, with_crlf(text), backup);
}

void write_text(const std::string& name, const std::string& text, const TextForm& form) {
    std::string bytes = form.line_ends == LineEnds::lf ? text : with_crlf(text);
    if (form.byte_order_mark) bytes.insert(0, kUtf8Mark);
    write_whole_file(name, bytes, false);
}

}  // namespace platform
