/*
 * Keeps one process-wide table of drive roots, current folders, the current drive and the chosen
 * program folder. The drive functions reach it through ready_table(), which on first use fills the
 * roots and takes the start position from the host working folder. The program folder functions
 * read the table directly and do not set off that step.
 */
#include "platform/host/drives.h"

#include "platform/host/paths.h"
#include "platform/host/program_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <cctype>
#include <cstdlib>

namespace platform {
namespace {

struct DriveTable {
    std::array<std::optional<QString>, 26> roots;
    std::array<QStringList, 26> folders;
    char current = 'C';
    QString program_folder;  // empty: the default
    bool ready = false;
};

DriveTable& table() {
    static DriveTable drives;
    return drives;
}

// Either case gives the same index, 'd' and 'D' both 3. A character outside A to Z counts as C,
// index 2, so the result always fits the arrays.
std::size_t slot(char drive) {
    const int letter = std::toupper(static_cast<unsigned char>(drive));
    return static_cast<std::size_t>(letter >= 'A' && letter <= 'Z' ? letter - 'A' : 'C' - 'A');
}

QString absolute_folder(const QString& host_folder) {
    return QDir::cleanPath(QFileInfo(host_folder).absoluteFilePath());
}

QString default_program_folder() {
    const QString home = qEnvironmentVariable("PELAGRIN_HOME");
    if (!home.isEmpty()) return absolute_folder(home);
    return QFile::decodeName(program_file_folder().c_str());
}

// The current drive and folder start as the host working folder seen through the drive table.
void start_in_working_folder(DriveTable& drives) {
    // Set before the working folder is translated: if that translation asks for a drive root, it
    // finds the table ready instead of starting this step again. The roots must be filled by then.
    drives.ready = true;
    const std::optional<WindowsPath> cwd = windows_path_of(QDir::currentPath());
    // Without a Windows path for the working folder, the current drive stays C with an empty
    // folder list.
    if (!cwd) return;
    drives.current = cwd->drive;
    drives.folders[slot(cwd->drive)] = cwd->parts;
}

DriveTable& ready_table() {
    DriveTable& drives = table();
    if (!drives.ready) {
        drives.roots.fill(QDir::rootPath());
        start_in_working_folder(drives);
    }
    return drives;
}

}  // namespace

void set_drive_root(char drive, const QString& host_folder) {
    ready_table().roots[slot(drive)] = absolute_folder(host_folder);
}

void set_drive_not_ready(char drive) {
    // Only the root goes; the drive's recorded folder and the current drive stay as they are.
    ready_table().roots[slot(drive)].reset();
}

std::optional<QString> drive_root(char drive) {
    return ready_table().roots[slot(drive)];
}

void set_program_folder_host(const QString& host_folder) {
    // Made absolute now, so a later change of the host working folder does not move it.
    table().program_folder = host_folder.isEmpty() ? QString() : absolute_folder(host_folder);
}

QString program_folder_host() {
    const QString& chosen = table().program_folder;
    return chosen.isEmpty() ? default_program_folder() : chosen;
}

void reset_host_paths() {
    DriveTable& drives = table();
    // The fresh table has ready false, so the next call builds it again from the working folder of
    // this moment; roots and a program folder set earlier are lost.
    drives = DriveTable{};
    ready_table();
}

char current_drive() {
    return ready_table().current;
}

QStringList drive_folder(char drive) {
    return ready_table().folders[slot(drive)];
}

void set_current_drive_folder(char drive, const QStringList& folder) {
    DriveTable& drives = ready_table();
    // Going through slot() stores an upper-case letter: 'd' is kept as 'D'.
    drives.current = static_cast<char>('A' + slot(drive));
    drives.folders[slot(drive)] = folder;
}

}  // namespace platform
