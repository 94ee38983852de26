#pragma once
// Whole-file reads and writes of raw bytes, failing with RunError and a file error code
// (see error_codes.h).
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace pagedb {

// The largest file of facts (a page, a list, marks, a tree) that is read: far above any real
// page, so that a damaged or hostile file is refused before it is read instead of exhausting
// memory (the facts of a text take several times its size).
inline constexpr std::size_t kMaxFactFileBytes = std::size_t{16} << 20;

// The file error code for errno `err` met while reading a file or, with `writing`, writing one:
// 2, 3, 5 or 112, else 29 for a write and 30 for a read.
int file_error_code(int err, bool writing);

// The whole content of the file. Raises RunError (2, 3, 5 or 30) when it cannot be read, and
// RunError(kErrFileTooLarge) before reading a file longer than `limit` bytes.
std::string read_file_bytes(const std::string& path, std::size_t limit = std::numeric_limits<std::size_t>::max());
// As read_file_bytes, from the file open on `fd` whose status `info` is (fstat), named `path` in
// errors; `fd` is closed.
std::string read_opened_file_bytes(int fd, const struct stat& info, const std::string& path,
                                   std::size_t limit = std::numeric_limits<std::size_t>::max());

// Creates the file or empties an existing one and writes `bytes`. The file is closed before an
// error is raised (2, 3, 5, 29 or 112).
void write_file_bytes(const std::string& path, std::string_view bytes);

}  // namespace pagedb
