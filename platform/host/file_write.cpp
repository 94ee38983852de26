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
#include <functional>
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

std::function<int(WriteStep)>& step_watcher() {
    static std::function<int(WriteStep)> watcher;
    return watcher;
}

// The system error the test hook gives for `step`, or 0 to run it.
int injected_fault(WriteStep step) {
    return step_watcher() ? step_watcher()(step) : 0;
}

// Runs the system call of `step` (0 on success), or fails it with the test hook's error; true
// when it succeeded, else errno tells why.
template <class Call>
bool step_ran(WriteStep step, Call call) {
    if (const int fault = injected_fault(step)) {
        errno = fault;
        return false;
    }
    return call() == 0;
}

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

// A file beside the target under a temporary name of the target's (write_leftovers.h), removed
// again unless it was renamed to a name of its own.
class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!path_.isEmpty() && !placed_) unlink(encoded(path_).constData());
    }

    // Makes the file under a fresh temporary name of `target_name` in `folder` by `make`(name),
    // which gives false with errno set when it failed, EEXIST for a name in use; false when no
    // name could be had, errno saying why.
    template <class Make>
    bool take_name(const QString& folder, const QString& target_name, Make make) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QString path = folder + QStringLiteral("/") +
                                 write_temporary_name(target_name, QRandomGenerator::global()->generate());
            if (make(encoded(path))) {
                path_ = path;
                return true;
            }
            if (errno != EEXIST) return false;
        }
        return false;
    }

    const QString& path() const { return path_; }

    // Renames the file to `name`, replacing a file of that name; false, errno set, when it failed.
    bool rename_to(const QString& name) {
        if (rename(encoded(path_).constData(), encoded(name).constData()) != 0) return false;
        placed_ = true;
        return true;
    }

    // rename_to as the write's step `step`, raising when it failed.
    void place_as(const QString& name, WriteStep step, const char* what) {
        if (!step_ran(step, [&] { return rename_to(name) ? 0 : -1; })) raise_host_error(errno, true, what, name);
    }

private:
    QString path_;
    bool placed_ = false;
};

// A new file beside the target that takes the target's name only when it is complete; until then
// a failure removes it and the target keeps its old content.
class NewContent {
public:
    NewContent(const QString& folder, const QString& target_name) {
        const bool made = file_.take_name(folder, target_name, [&](const QByteArray& path) {
            fd_ = open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return fd_ >= 0;
        });
        if (!made) raise_host_error(errno, true, "cannot create a file in", folder);
    }
    NewContent(const NewContent&) = delete;
    NewContent& operator=(const NewContent&) = delete;
    ~NewContent() {
        if (fd_ >= 0) close(fd_);
    }

    void write_all(const std::string& bytes, WriteStep step = WriteStep::content) {
        if (const int fault = injected_fault(step)) raise_host_error(fault, true, "cannot write", file_.path());
        std::size_t limit = bytes.size();
        const std::optional<std::size_t> fault = std::exchange(pending_fault(), std::nullopt);
        if (fault) limit = std::min(*fault, limit);
        write_out(bytes.data(), limit);
        if (fault) raise_error(kErrWriteFault, "write fault on", file_.path());
    }

    // Writes the whole content of the file `source` (for a copy of it).
    void copy_from(const QString& source) {
        if (const int fault = injected_fault(WriteStep::copy)) raise_host_error(fault, true, "cannot copy", source);
        const int in = open(encoded(source).constData(), O_RDONLY | O_CLOEXEC);
        if (in < 0) raise_host_error(errno, false, "cannot read", source);
        char buffer[1 << 16];
        for (;;) {
            const ssize_t got = ::read(in, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                const int err = errno;
                close(in);
                if (got < 0) raise_host_error(err, false, "cannot read", source);
                return;
            }
            try {
                write_out(buffer, static_cast<std::size_t>(got));
            } catch (...) {
                close(in);
                throw;
            }
        }
    }

    // Gives the new file the mode of the file it replaces and makes it durable.
    void finish(std::optional<mode_t> mode) {
        if (const int fault = injected_fault(WriteStep::durable)) raise_host_error(fault, true, "cannot write", file_.path());
        if (mode && fchmod(fd_, *mode) != 0) raise_host_error(errno, true, "cannot set mode of", file_.path());
        if (fsync(fd_) != 0) raise_host_error(errno, true, "cannot write", file_.path());
        const int fd = std::exchange(fd_, -1);
        if (close(fd) != 0) raise_host_error(errno, true, "cannot write", file_.path());
    }

    TemporaryFile& file() { return file_; }

private:
    void write_out(const char* data, std::size_t size) {
        for (std::size_t done = 0; done < size;) {
            const ssize_t wrote = ::write(fd_, data + done, size - done);
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote < 0) raise_host_error(errno, true, "cannot write", file_.path());
            done += static_cast<std::size_t>(wrote);
        }
    }

    TemporaryFile file_;
    int fd_ = -1;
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

// The errors of a link that the folder's file system cannot make at all.
bool links_impossible(int err) {
    return err == EPERM || err == EOPNOTSUPP || err == EMLINK || err == ENOSYS;
}

// The old content of the target kept beside it under a temporary name while the new content
// takes the target's name, and then named as the backup: a second link to the target where the
// file system takes links, else a copy with the target's mode. The target's name holds the old
// content or the new one all the while. A failure before it is named removes it.
class KeptOld {
public:
    KeptOld(const QString& target, const QFileInfo& info, mode_t mode) {
        const QByteArray old = encoded(target);
        const bool linked = link_.take_name(info.absolutePath(), info.fileName(), [&](const QByteArray& path) {
            return step_ran(WriteStep::link, [&] { return linkat(AT_FDCWD, old.constData(), AT_FDCWD, path.constData(), 0); });
        });
        if (linked) return;
        if (!links_impossible(errno)) raise_host_error(errno, true, "cannot back up", target);
        copy_.emplace(info.absolutePath(), info.fileName());
        copy_->copy_from(target);
        copy_->finish(mode);
    }

    // Gives the kept content the backup's name, replacing an older backup.
    void name_as(const QString& backup) { kept().place_as(backup, WriteStep::backup, "cannot replace the backup"); }

    // Puts the kept content back under the target's name (best effort), after its name was
    // given to content that is not to stay.
    void put_back_as(const QString& target) { kept().rename_to(target); }

private:
    TemporaryFile& kept() { return copy_ ? copy_->file() : link_; }

    TemporaryFile link_;
    std::optional<NewContent> copy_;
};

void write_whole_file(const std::string& name, const std::string& bytes, bool backup) {
    // However the write ends, the statuses kept of the files it touched are no longer true.
    struct Forget {
        ~Forget() { forget_host_statuses(); }
    } const forget;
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
        content.file().place_as(target, WriteStep::place, "cannot replace");
        return;
    }
    KeptOld old(target, info, *mode);
    content.file().place_as(target, WriteStep::place, "cannot replace");
    try {
        old.name_as(saved);
    } catch (...) {
        // A save that fails changes nothing: the old content takes the target's name again.
        old.put_back_as(target);
        throw;
    }
}

}  // namespace

void fail_next_write_after(std::size_t bytes) {
    pending_fault() = bytes;
}

void watch_write_steps(std::function<int(WriteStep)> hook) {
    step_watcher() = std::move(hook);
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
