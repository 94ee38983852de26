#include "pagedb/file_bytes.h"

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <memory>
#include <sys/stat.h>

#include "pagedb/error_codes.h"
#include "pagedb/run_error.h"

namespace pagedb {

namespace {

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

std::string read_file_bytes(const std::string& path, std::size_t limit) {
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) raise(errno, false, "cannot open", path);
    struct stat info {};
    if (fstat(fileno(f.get()), &info) == 0 && info.st_size > 0 && static_cast<std::uintmax_t>(info.st_size) > limit)
        refuse_size(path, static_cast<std::size_t>(info.st_size), limit);
    std::string bytes;
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) {
        // A file that grows while it is read, or a device, is held to the limit too.
        if (n > limit - bytes.size()) refuse_size(path, bytes.size() + n, limit);
        bytes.append(buffer, n);
    }
    if (std::ferror(f.get())) raise(errno ? errno : EIO, false, "cannot read", path);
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
