#pragma once
// Windows names of pages and the host paths they stand for. Page files carry names such as
// "C:\corso\a.bmp", "c:/x", "foto.bmp" or "sub\foto.bmp", in Windows-1252 bytes. A name maps to
// the host through the drive table (drives.h): slashes for backslashes, the drive's host folder
// for its letter, each folder and file name matched without regard to case against what exists
// (an exact match preferred), and relative names resolved against the current folder of their
// drive, as the Windows platform resolved them.
#include "platform/host/host_lookup.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace platform {

// A name made absolute on its drive: the upper-case drive letter and the folder and file names
// below the drive's root, with "." and ".." already applied.
struct WindowsPath {
    char drive = 'C';
    QStringList parts;
};

// True when `name` begins with a drive letter and a colon ("X:...").
bool has_drive_letter(const std::string& name);

// Parses `name` against the current drive and the current folder of its drive. Gives nothing for
// a network name ("\\server\share..."), which the host cannot reach. Raises RunError 123 for a
// name that Windows refuses (a character of <>"|?* or below 32, or a colon after the drive).
std::optional<WindowsPath> parse_windows_name(const std::string& name);

// Where a parsed name lands on the host: lookup_host from its drive's host folder. Raises RunError
// 21 when the drive has no host folder and 5 when a folder on the way cannot be read.
HostLookup find_on_host(const WindowsPath& path);

// The host path that `name` stands for. Folder and file names that exist are given with their
// case on disk; the part from the first missing name on is kept as written. Raises RunError 21
// when the drive has no host folder, 53 for a network name, 123 for a refused name and 5 when a
// folder on the way cannot be read.
QString to_host_path(const std::string& name);
// The host path of `name` spelt as written (see spelt_path), without a look at the host: where it
// names an existing entry, to_host_path gives that very path. Nothing for a network name or a name
// of no parts; raises as to_host_path does for a refused name and a drive without a host folder.
std::optional<QString> spelt_host_path(const std::string& name);

// The drive and names under which the host path `host_path` is seen: the drive whose folder is the
// longest one holding the path, drive C first among equals, then A to Z. Nothing when no drive
// holds it.
std::optional<WindowsPath> windows_path_of(const QString& host_path);

// The Windows name the program keeps for `host_path` ("C:\corsi\a.pag"), for file dialogs' answers
// and window titles. Raises RunError 3 when no drive holds the path.
std::string to_windows_name(const QString& host_path);

// The Windows name of a parsed path; `folder` adds the trailing backslash.
std::string windows_name(const WindowsPath& path, bool folder);

// The program folder as a Windows name ending in a backslash ("C:\opt\pelagrin\"), since page code
// builds names by appending to it. Raises RunError 3 when no drive holds the program folder.
std::string program_folder();

// `name` below `folder`, joined by one backslash whatever separators (backslash or slash) the
// folder ends with and the name begins with: "C:\p\" and "\clipart\a.bmp" give
// "C:\p\clipart\a.bmp". Stored names hold one separator between folders, as typed names do. An
// empty folder gives the name as it is.
std::string join_windows_name(const std::string& folder, const std::string& name);

// `name` (a file or folder below the program folder, "clipart\a.bmp") joined to the program
// folder by join_windows_name. Raises as program_folder does.
std::string in_program_folder(const std::string& name);

// The current drive and its current folder, as GetCurrentDirectory gives them ("C:\corsi", or
// "C:\" at a root).
std::string current_folder();

// The folder the program was started in: the host process's working folder, which the program
// never changes, as a Windows name in the form current_folder gives; the current folder when no
// drive holds it.
std::string start_folder();

// Makes `folder` the current folder of its drive and that drive the current drive. "X:" alone
// makes drive X current with the folder it had. A relative folder counts from the current folder
// of its drive. Raises RunError (3 for a missing folder, 21 for a drive that is not ready) and
// then leaves the current drive and folders as they were.
void set_current_folder(const std::string& folder);

}  // namespace platform
