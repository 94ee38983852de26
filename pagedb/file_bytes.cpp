#include "pagedb/file_bytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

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

std::string read_file_bytes(const std::string& path) {
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) raise(errno, false, "cannot open", path);
    std::string bytes;
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) bytes.append(buffer, n);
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
