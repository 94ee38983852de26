#include "pagedb/file_bytes.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "pagedb/error_codes.h"
#include "pagedb/run_error.h"

namespace pagedb {

namespace {

struct Descriptor {
    int fd;
    ~Descriptor() { ::close(fd); }
};

// The room to add when a read has filled the text: as much as it holds (64 KB at least), but no
// more than one byte past the limit, which is enough to see that the file goes past it.
std::size_t next_piece(std::size_t used, std::size_t limit) {
    const std::size_t room = std::max<std::size_t>(used, 65536);
    return room > limit - used ? limit - used + 1 : room;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

[[noreturn]] void raise(int err, bool writing, const char* what, const std::string& path) {
    throw RunError(file_error_code(err, writing), std::string(what) + " " + path + ": " + std::strerror(err));
}

[[noreturn]] void refuse_size(const std::string& path, std::size_t size, std::size_t limit) {
    throw RunError(kErrFileTooLarge, "file too large: " + path + ": " + std::to_string(size) + " bytes or more, over the limit of " +
                                         std::to_string(limit) + " bytes");
}

}  // namespace

int file_error_code(int err, bool writing) {
    switch (err) {
    case ENOENT: return kErrFileNotFound;
    case ENOTDIR: return kErrPathNotFound;
    case EACCES: case EPERM: case EROFS: case EISDIR: return kErrAccessDenied;
    case ENOSPC: case EDQUOT: return kErrDiskFull;
    default: return writing ? kErrWriteFault : kErrReadFault;
    }
}

// One open, one status call and a read of one byte more than the size the file says it has: a
// plain file that gives exactly its size to it has been read to its end (a file that grew gives
// more). A file that reports no size (a device, a pipe), that gives less, or that grows while it
// is read is read on in larger pieces up to a read that gives nothing, held to the limit all the same.
std::string read_file_bytes(const std::string& path, std::size_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) raise(errno, false, "cannot open", path);
    struct stat info {};
    if (fstat(fd, &info) != 0) info = {};
    return read_opened_file_bytes(fd, info, path, limit);
}

std::string read_opened_file_bytes(int fd, const struct stat& info, const std::string& path, std::size_t limit) {
    const Descriptor closer{fd};
    std::size_t expected = 0;
    if (info.st_size > 0) {
        expected = static_cast<std::size_t>(info.st_size);
        if (static_cast<std::uintmax_t>(info.st_size) > limit) refuse_size(path, expected, limit);
    }
    const bool sized = S_ISREG(info.st_mode) && expected > 0;
    std::string bytes(expected + 1, '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) bytes.resize(used + next_piece(used, limit));
        const std::size_t asked = bytes.size() - used;
        const ssize_t n = ::read(fd, bytes.data() + used, asked);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) raise(errno, false, "cannot read", path);
        if (n == 0) break;
        if (static_cast<std::size_t>(n) > limit - used) refuse_size(path, used + static_cast<std::size_t>(n), limit);
        used += static_cast<std::size_t>(n);
        if (sized && used == expected && static_cast<std::size_t>(n) < asked) break;
    }
    bytes.resize(used);
    return bytes;
}

void write_file_bytes(const std::string& path, std::string_view bytes) {
    File f(std::fopen(path.c_str(), "wb"));
    if (!f) raise(errno, true, "cannot create", path);
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
    int err = written ? 0 : errno;
    bool closed = std::fclose(f.release()) == 0;
    if (!closed && err == 0) err = errno;
    if (!written || !closed) raise(err ? err : EIO, true, "cannot write", path);
}

}  // namespace pagedb
