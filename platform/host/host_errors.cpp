/*
 * Turns a failed host call's errno, or a code already chosen, into a thrown pagedb::RunError whose
 * text names the action and the path and, for an errno, adds the system's message.
 */
#include "platform/host/host_errors.h"

#include "pagedb/file_bytes.h"
#include "pagedb/run_error.h"

#include <cerrno>
#include <cstring>

namespace platform {

int error_code_for_errno(int err, bool writing) {
    // An overlong name gives 123 here; every other errno goes to the mapping shared with pagedb.
    return err == ENAMETOOLONG ? kErrInvalidName : pagedb::file_error_code(err, writing);
}

void raise_host_error(int err, bool writing, const char* what, const QString& path) {
    throw pagedb::RunError(error_code_for_errno(err, writing),
                           std::string(what) + " " + path.toStdString() + ": " + std::strerror(err));
}

void raise_error(int code, const char* what, const QString& path) {
    throw pagedb::RunError(code, std::string(what) + " " + path.toStdString());
}

}  // namespace platform
