#pragma once
// Whole-file operations on Windows names (see paths.h for how a name reaches the host). Every
// failure raises pagedb::RunError with a code of host_errors.h; "not found" from the existence
// test is an answer, not an error.
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "pagedb/file_bytes.h"
#include "platform/host/text_form.h"

namespace platform {

// True when a file (not a folder) of that name exists. A missing file, a missing folder on the way
// and a network name all give false. A drive that is not ready (21), a refused name (123) and a
// folder that cannot be searched (5) raise.
bool file_exists(const std::string& name);

// True when a folder of that name exists; the same answers and errors as file_exists.
bool folder_exists(const std::string& name);

// The whole file as bytes, unchanged. A file longer than `limit` bytes is refused before it is
// read (pagedb::kErrFileTooLarge).
std::string read_bytes(const std::string& name, std::size_t limit = std::numeric_limits<std::size_t>::max());

// The whole file as one string whose lines end in LF, whatever ended them in the file: LF, CR LF
// or a lone CR (pagedb/text_lines.h); a last line without a line end keeps none. Text
// files are files of facts (pages, lists, marks, trees), so one longer than `limit` bytes is
// refused before it is read (pagedb::kErrFileTooLarge).
std::string read_text(const std::string& name, std::size_t limit = pagedb::kMaxFactFileBytes);

// A text file as read_text reads it (its bytes unchanged but for the line ends and a UTF-8 byte
// order mark, which the form records), with the form it was found in, for writing it back so.
struct TextFile {
    std::string text;
    TextForm form;
};
TextFile read_text_file(const std::string& name, std::size_t limit = pagedb::kMaxFactFileBytes);

// Creates the file or replaces its content with `bytes`, unchanged. The bytes go to a new file in
// the same folder, which then takes the name in one rename, so a failed write leaves the old
// content whole. A read-only file (5) and a missing folder (3) are refused before anything is
// written. With `backup`, the old content of an existing file is kept under the same name with
// its extension replaced by ".BAK" ("a.pag" to "a.BAK"), an older file of that name being
// replaced: it is kept first under a temporary name (a second link to the file, or a copy where
// the file system takes no links), the new file takes the file's name in one rename, and the
// kept content then takes the backup's name. The file's name holds the old content or the new
// one at every moment; a failure at any step leaves the file and its backup as they were, and a
// write killed part way leaves only temporary files, which remove_write_leftovers removes.
void write_bytes(const std::string& name, const std::string& bytes, bool backup = false);

// As write_bytes, writing the text as a text file: every line feed becomes CR LF.
void write_text(const std::string& name, const std::string& text, bool backup = false);
// The same in the form `form`: its line ends, and its byte order mark in front. The text's bytes
// are already in the form's encoding.
void write_text(const std::string& name, const std::string& text, const TextForm& form);

// Removes the temporary files that interrupted writes of the file left in its folder (see
// write_leftovers.h); every write does so before it starts. Only that file's leftovers go. Best
// effort: never raises, and what cannot be removed stays.
void remove_write_leftovers(const std::string& name);

// Test hook: the next write stops with a write fault (29) after `bytes` bytes, as a full disk or a
// failing device would stop it.
void fail_next_write_after(std::size_t bytes);

// The steps of a whole-file write, in their order; link (or copy) and backup only when a backup
// is kept.
enum class WriteStep {
    content,  // the new content written to its temporary file
    durable,  // that file given the old file's mode, flushed to the disk and closed
    link,     // the old file given a second, temporary name
    copy,     // or, where the file system takes no links, copied to a temporary file
    place,    // the new content's file renamed over the file
    backup,   // the old content's temporary name renamed to the backup's name
};

// Test hook: `hook` runs before each step of every whole-file write, until it is replaced by an
// empty one. A system error number it gives (not 0) fails the step as the system would fail it
// with that error; a hook may also end the process there, as a kill would.
void watch_write_steps(std::function<int(WriteStep)> hook);

// The read-only attribute of an existing file or folder: the owner may not write it.
bool is_read_only(const std::string& name);

// Sets the file's attributes to archive only: the owner may write it again. Hidden and system
// attributes have no host form, so there is nothing more to clear.
void clear_attributes(const std::string& name);

// Deletes the file. A missing file (2), a folder (5) and a read-only file (5) raise.
void delete_file(const std::string& name);

// The names (without folder) of the files of `folder` that match `pattern`, whose "*" and "?"
// stand for any run of characters and any one character, compared without regard to case
// ("*.*" matches every name). Sorted by name without regard to case. A missing folder raises 3.
std::vector<std::string> list_files(const std::string& folder, const std::string& pattern);

}  // namespace platform
