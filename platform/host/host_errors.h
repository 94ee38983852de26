#pragma once
// Run-time error codes of host file and program calls: the Windows system error codes that the
// program's traps were written against (the file codes shared with pagedb), so a code means the
// same on every platform.
#include "pagedb/error_codes.h"

#include <QString>
#include <string>

namespace platform {

using pagedb::kErrAccessDenied;
using pagedb::kErrDiskFull;
using pagedb::kErrFileNotFound;
using pagedb::kErrPathNotFound;
using pagedb::kErrReadFault;
using pagedb::kErrWriteFault;
inline constexpr int kErrNotReady = 21;       // a drive with no host folder
inline constexpr int kErrBadNetPath = 53;     // a network name: the host reaches none
inline constexpr int kErrInvalidName = 123;   // a name that Windows refuses

// The run-time error code for a host errno value (2, 3, 5, 29, 30, 112 or 123).
int error_code_for_errno(int err, bool writing);

// Raises pagedb::RunError for errno `err` met while doing `what` on `path`.
[[noreturn]] void raise_host_error(int err, bool writing, const char* what, const QString& path);

// Raises pagedb::RunError(code) with a message naming `what` and `path`.
[[noreturn]] void raise_error(int code, const char* what, const QString& path);

}  // namespace platform
