/*
 * Puts a note before the user when a file is refused for its size, and lets the error go on to the
 * caller. The two readers share one wrapper that catches the refusal, while the third entry point
 * goes by the file's size alone.
 */
#include "platform/gui/too_large_files.h"

#include <QFileInfo>
#include <cstdint>

#include "pagedb/error_codes.h"
#include "pagedb/run_error.h"
#include "platform/gui/common_dialogs.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "platform/host/shown_names.h"

namespace platform {

namespace {

template <class Read>
std::string read_or_tell(Read read, const std::string& file, std::size_t limit, const TooLargeNote& note, bool quiet) {
    try {
        return read(file, limit);
    } catch (const pagedb::RunError& e) {
        // Told before the rethrow, so the caller handles the error only after dlg_Note has
        // returned.
        if (e.code() == pagedb::kErrFileTooLarge && !quiet) dlg_Note(too_large_text(file, limit, note));
        throw;
    }
}

}  // namespace

std::string too_large_text(const std::string& file, std::size_t limit, const TooLargeNote& note) {
    // The shift divides by 1048576, rounding down: a limit of 16777216 gives 16.
    return std::string("Il file ") + note.of_what + " " + shown_in_text(file) + " \xE8 pi\xF9 grande di " + std::to_string(limit >> 20) +
           " MB: " + note.not_shown;
}

bool too_large_told(const std::string& file, std::size_t limit, const TooLargeNote& note) {
    QFileInfo info;
    try {
        info = QFileInfo(to_host_path(file));
    } catch (const pagedb::RunError&) {
        // A path that cannot be turned into a host path counts as not too large.
        return false;
    }
    // Directories and missing files fail isFile; a file of exactly `limit` bytes passes.
    if (!info.isFile() || static_cast<std::uintmax_t>(info.size()) <= limit) return false;
    dlg_Note(too_large_text(file, limit, note));
    return true;
}

std::string read_bytes_or_tell(const std::string& file, std::size_t limit, const TooLargeNote& note, bool quiet) {
    return read_or_tell([](const std::string& f, std::size_t l) { return read_bytes(f, l); }, file, limit, note, quiet);
}

std::string read_text_or_tell(const std::string& file, std::size_t limit, const TooLargeNote& note, bool quiet) {
    return read_or_tell([](const std::string& f, std::size_t l) { return read_text(f, l); }, file, limit, note, quiet);
}

}  // namespace platform
