#pragma once
// Run-time error codes of host file and program calls. They are the Windows system error codes
// that the program's traps were written against, so a code means the same on every platform.
#include <QString>
#include <string>

namespace platform {

inline constexpr int kErrFileNotFound = 2;
inline constexpr int kErrPathNotFound = 3;
inline constexpr int kErrAccessDenied = 5;
inline constexpr int kErrNotReady = 21;
inline constexpr int kErrWriteFault = 29;
inline constexpr int kErrReadFault = 30;
inline constexpr int kErrDiskFull = 112;
inline constexpr int kErrInvalidName = 123;

// The run-time error code for a host errno value (2, 3, 5, 29, 30 or 112).
int error_code_for_errno(int err, bool writing);

// Raises pagedb::RunError for errno `err` met while doing `what` on `path`.
[[noreturn]] void raise_host_error(int err, bool writing, const char* what, const QString& path);

// Raises pagedb::RunError(code) with a message naming `what` and `path`.
[[noreturn]] void raise_error(int code, const char* what, const QString& path);

}  // namespace platform
