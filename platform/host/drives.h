#pragma once
// The drive table: which host folder stands for each drive letter, which drive is current and the
// current folder of every drive, as the Windows platform kept them for a process. Page files name
// their files with drive letters; this table decides where those names land on the host.
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// Maps drive `drive` (a letter, either case) to the host folder `host_folder`.
void set_drive_root(char drive, const QString& host_folder);

// Leaves drive `drive` with no host folder: every name on it raises "drive not ready".
void set_drive_not_ready(char drive);

// The host folder of drive `drive`, or nothing when the drive is not ready.
std::optional<QString> drive_root(char drive);

// Names the program folder by a host folder; an empty name goes back to the default: the folder
// named by the environment variable PELAGRIN_HOME, else the folder the running executable was
// started from (program_file_folder: a program file replaced while it runs changes nothing).
void set_program_folder_host(const QString& host_folder);

// The program folder as a host folder (absolute, no trailing slash).
QString program_folder_host();

// Back to the start state: every drive maps to the root of the program folder's file system
// ("/"), the program folder is the default one, and the current drive and folder are those of
// the host process's working folder.
void reset_host_paths();

// The current drive, an upper-case letter.
char current_drive();

// The current folder of drive `drive` as the folder names below the drive's root.
QStringList drive_folder(char drive);

// Records the current drive and its folder; callers check that the folder exists.
void set_current_drive_folder(char drive, const QStringList& folder);

}  // namespace platform
