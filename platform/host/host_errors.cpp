#include "platform/host/host_errors.h"

#include "pagedb/run_error.h"

#include <cerrno>
#include <cstring>

namespace platform {

int error_code_for_errno(int err, bool writing) {
    switch (err) {
    case ENOENT: return kErrFileNotFound;
    case ENOTDIR: return kErrPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return kErrAccessDenied;
    case ENOSPC:
    case EDQUOT: return kErrDiskFull;
    case ENAMETOOLONG: return kErrInvalidName;
    default: return writing ? kErrWriteFault : kErrReadFault;
    }
}

void raise_host_error(int err, bool writing, const char* what, const QString& path) {
    throw pagedb::RunError(error_code_for_errno(err, writing),
                           std::string(what) + " " + path.toStdString() + ": " + std::strerror(err));
}

void raise_error(int code, const char* what, const QString& path) {
    throw pagedb::RunError(code, std::string(what) + " " + path.toStdString());
}

}  // namespace platform
