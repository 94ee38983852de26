/*
 * Translates between Windows names in code page 1252 and host paths, in both directions. Inwards,
 * parse_windows_name makes a drive letter and a list of parts, and the host lookup then walks
 * those parts down from the drive's root. Outwards, windows_path_of picks the drive whose root
 * holds the host path, and windows_name spells the result. Relative names start from the current
 * drive and the folder kept for each drive, which set_current_folder changes.
 */
#include "platform/host/paths.h"

#include "platform/host/codepage.h"
#include "platform/host/drives.h"
#include "platform/host/host_errors.h"
#include "platform/host/host_kinds.h"
#include "platform/host/host_lookup.h"

#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {

bool is_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Expects a letter: other characters above 'z' would be shifted as well.
char upper(char letter) {
    return letter >= 'a' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

bool refused_character(QChar c) {
    return c.unicode() < 32 || QStringLiteral("<>\"|?*:").contains(c);
}

// Applies the names of `text` (separated by backslashes) to the folder `parts`.
void apply_names(QStringList& parts, const QString& text) {
    // Empty parts are skipped, so doubled and trailing backslashes change nothing. A ".." at the
    // root stays there: {"A"} with "..\..\B" gives {"B"}.
    for (const QString& name : text.split(u'\\', Qt::SkipEmptyParts)) {
        if (name == u"..") {
            if (!parts.isEmpty()) parts.removeLast();
        } else if (name != u".") {
            parts.append(name);
        }
    }
}

QString host_root_of(char drive) {
    const std::optional<QString> root = drive_root(drive);
    if (!root) raise_error(kErrNotReady, "drive not ready:", QString(QChar(drive)) + u':');
    return *root;
}

}  // namespace

HostLookup find_on_host(const WindowsPath& path) { return find_on_host_kinded(path).found; }

KindedLookup find_on_host_kinded(const WindowsPath& path) {
    return lookup_host_kinded(host_root_of(path.drive), path.parts);
}

bool has_drive_letter(const std::string& name) {
    return name.size() >= 2 && is_letter(name[0]) && name[1] == ':';
}

std::optional<WindowsPath> parse_windows_name(const std::string& name) {
    QString text = from_cp1252(name).replace(u'/', u'\\');
    // Tested after the slashes are turned, so "//host/x" counts as a network name too.
    if (text.startsWith(QStringLiteral("\\\\"))) return std::nullopt;
    WindowsPath path;
    path.drive = current_drive();
    if (has_drive_letter(name)) {
        path.drive = upper(name[0]);
        // The drive prefix must go before the character test, which refuses a colon: "C:a" passes,
        // "C:a:b" raises 123.
        text = text.mid(2);
    }
    for (QChar c : text)
        if (refused_character(c)) raise_error(kErrInvalidName, "name refused:", from_cp1252(name));
    // Without a leading backslash the name continues from its drive's own folder. With that folder
    // at {"A"}, "C:x" gives {"A", "x"}, while "C:\x" gives {"x"}.
    if (!text.startsWith(u'\\')) path.parts = drive_folder(path.drive);
    apply_names(path.parts, text);
    return path;
}

KindedLookup host_lookup_of(const std::string& name) {
    const std::optional<WindowsPath> path = parse_windows_name(name);
    if (!path) raise_error(kErrBadNetPath, "network path not found:", from_cp1252(name));
    return find_on_host_kinded(*path);
}

QString to_host_path(const std::string& name) { return host_lookup_of(name).found.path; }

std::optional<QString> spelt_host_path(const std::string& name) {
    const std::optional<WindowsPath> path = parse_windows_name(name);
    if (!path) return std::nullopt;
    return spelt_path(host_root_of(path->drive), path->parts);
}

std::optional<WindowsPath> windows_path_of(const QString& host_path) {
    const QString clean = QDir::cleanPath(QFileInfo(host_path).absoluteFilePath());
    std::optional<WindowsPath> best;
    qsizetype best_length = -1;
    // C comes first because a later drive must have a strictly longer root to replace the best
    // one: where C and D share a root, the path is named on C.
    const std::string order = "CABDEFGHIJKLMNOPQRSTUVWXYZ";
    for (char drive : order) {
        const std::optional<QString> root = drive_root(drive);
        // The longest matching root wins. With roots "/d" and "/d/e", the path "/d/e/f" belongs to
        // the second drive, as "f".
        if (!root || root->size() <= best_length) continue;
        // The closing slash keeps a root "/data" from claiming "/database/x".
        const QString prefix = root->endsWith(u'/') ? *root : *root + u'/';
        if (clean != *root && !clean.startsWith(prefix)) continue;
        best = WindowsPath{drive, clean.mid(prefix.size()).split(u'/', Qt::SkipEmptyParts)};
        best_length = root->size();
    }
    return best;
}

std::string windows_name(const WindowsPath& path, bool folder) {
    QString text = QString(QChar(path.drive)) + QStringLiteral(":\\") + path.parts.join(u'\\');
    // A drive's root already ends in a backslash, as "C:\", and gets no second one.
    if (folder && !text.endsWith(u'\\')) text += u'\\';
    return to_cp1252(text);
}

std::string to_windows_name(const QString& host_path) {
    const std::optional<WindowsPath> path = windows_path_of(host_path);
    if (!path) raise_error(kErrPathNotFound, "no drive holds", host_path);
    return windows_name(*path, false);
}

std::string program_folder() {
    const QString host = program_folder_host();
    const std::optional<WindowsPath> path = windows_path_of(host);
    if (!path) raise_error(kErrPathNotFound, "no drive holds the program folder", host);
    return windows_name(*path, true);
}

std::string join_windows_name(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    const auto separator = [](char c) { return c == '\\' || c == '/'; };
    std::size_t end = folder.size();
    while (end > 0 && separator(folder[end - 1])) --end;
    std::size_t begin = 0;
    while (begin < name.size() && separator(name[begin])) ++begin;
    // Exactly one backslash joins the two, whatever separators stood at the seam: "C:\A\" and "/b"
    // give "C:\A\b".
    return folder.substr(0, end) + '\\' + name.substr(begin);
}

std::string in_program_folder(const std::string& name) { return join_windows_name(program_folder(), name); }

std::string current_folder() {
    return windows_name(WindowsPath{current_drive(), drive_folder(current_drive())}, false);
}

std::string start_folder() {
    const std::optional<WindowsPath> path = windows_path_of(QDir::currentPath());
    return path ? windows_name(*path, false) : current_folder();
}

void set_current_folder(const std::string& folder) {
    if (folder.size() == 2 && has_drive_letter(folder)) {
        const char drive = upper(folder[0]);
        // Called only for its error: a drive without a host folder raises 21 before any state
        // changes.
        host_root_of(drive);
        set_current_drive_folder(drive, drive_folder(drive));
        return;
    }
    const std::optional<WindowsPath> path = parse_windows_name(folder);
    if (!path) raise_error(kErrBadNetPath, "network path not found:", from_cp1252(folder));
    const HostLookup found = find_on_host(*path);
    if (!found.complete || host_kind(found.path) != HostKind::folder)
        raise_error(kErrPathNotFound, "folder not found:", from_cp1252(folder));
    // The parts are kept as the caller spelt them, not with the case on disk that the lookup
    // found.
    set_current_drive_folder(path->drive, path->parts);
}

}  // namespace platform
