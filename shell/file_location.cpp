#include "shell/file_location.h"

#include "pagedb/error_codes.h"
#include "pagedb/run_error.h"
#include "platform/host/drives.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "shell/error_sink.h"

#include <QDir>
#include <QFileInfo>
#include <set>

namespace shell {

void se_temporanea(const std::string& file) {
    if (!platform::file_exists(file)) return;
    try {
        platform::clear_attributes(file);
    } catch (const pagedb::RunError& error) {
        // A medium that refuses the change (read-only media, a file of another owner) keeps the
        // attribute: a read goes on, and a write that follows is refused by the write itself,
        // whose failure its caller tells.
        if (error.code() != pagedb::kErrAccessDenied) throw;
    }
}
namespace {

// The drive letters tried after the program's own, in their order (the letter a is never tried).
constexpr const char* kOtherDrives = "dcbefghilmnopqrstuvzjkywx";

constexpr const char* kResourceFolders[] = {"sfondi", "pulsanti", "clipart", "toolbar"};

std::size_t after_last_separator(const std::string& name) {
    const std::size_t at = name.find_last_of("\\/:");
    return at == std::string::npos ? 0 : at + 1;
}

}  // namespace

std::string bare_name(const std::string& name) {
    return name.substr(after_last_separator(name));
}

std::string folder_part(const std::string& name) {
    return name.substr(0, after_last_separator(name));
}

std::vector<Candidate> eccomi_candidates(const std::string& name, const std::string& rest,
                                         const DriveSearch& search) {
    const std::string program = platform::program_folder();
    std::vector<Candidate> candidates;
    if (platform::has_drive_letter(name)) {
        if (search.own_drive_first) candidates.push_back({program.substr(0, 1) + rest, Candidate::Test::trapped});
        for (const char* letter = kOtherDrives; *letter; ++letter)
            candidates.push_back({*letter + rest, Candidate::Test::trapped});
    }
    const std::string bare = bare_name(name);
    for (const char* folder : kResourceFolders)
        candidates.push_back({program + folder + "\\" + bare, Candidate::Test::raised});
    if (search.cache_folder) candidates.push_back({program + "cache\\" + bare, Candidate::Test::raised});
    candidates.push_back({bare, Candidate::Test::untested});
    return candidates;
}

std::string eccomi(const std::string& name, const std::string& rest, const DriveSearch& search) {
    // The drive tries differ only in their letter. When `rest` is a path from the drive's root,
    // letters of one host root name one host file, so a root whose try found the file missing is
    // not tried again (by default every letter stands for the host's root, and a page of
    // thousands of missing pictures tried each of them two dozen times).
    const bool from_root = rest.size() > 1 && rest[0] == ':' && (rest[1] == '\\' || rest[1] == '/');
    std::set<QString> missing_roots;
    for (const Candidate& candidate : eccomi_candidates(name, rest, search)) {
        if (candidate.test == Candidate::Test::untested) return candidate.name;
        std::optional<QString> root;
        if (from_root && candidate.test == Candidate::Test::trapped) root = platform::drive_root(candidate.name[0]);
        if (root && missing_roots.count(*root)) continue;
        bool answered = false;
        const auto exists = [&] {
            const bool found = platform::file_exists(candidate.name);
            answered = true;
            return found;
        };
        if (candidate.test == Candidate::Test::trapped ? trap(exists) : exists()) return candidate.name;
        if (root && answered) missing_roots.insert(*root);
    }
    return bare_name(name);
}

std::optional<std::string> cerca_su_disco(const std::string& name, const DriveSearch& search) {
    if (name.empty()) return name;
    // A test that answered "missing" is not made again; one that raised is, as its own clause.
    bool answered = false;
    if (trap([&] {
            const bool found = platform::file_exists(name);
            answered = true;
            return found;
        }))
        return name;
    if (answered || trap([&] { return !platform::file_exists(name); })) return eccomi(name, name.substr(1), search);
    return std::nullopt;
}

std::optional<std::string> shared::tentativi(const std::string& name) { return cerca_su_disco(name, {}); }

void camb_dir(const std::string& file) {
    const std::string folder = folder_part(file);
    if (!folder.empty()) platform::set_current_folder(folder);
}

bool cartella_del_programma(const std::string& folder) {
    const QString chosen = QFileInfo(platform::to_host_path(folder)).canonicalFilePath();
    const QString program = QFileInfo(platform::program_folder_host()).canonicalFilePath();
    if (chosen.isEmpty() || program.isEmpty()) return false;
    if (chosen == program) return true;
    const QString inside = QDir(program).relativeFilePath(chosen);
    if (inside.startsWith(QStringLiteral(".."))) return false;
    const QString first = inside.section(u'/', 0, 0);
    for (const char* resources : kResourceFolders)
        if (first.compare(QLatin1String(resources), Qt::CaseInsensitive) == 0) return true;
    return false;
}

void camb_dir_scelta(const std::string& file) {
    const std::string folder = folder_part(file);
    if (folder.empty() || cartella_del_programma(folder)) return;
    platform::set_current_folder(folder);
}

std::optional<std::string> full_name(const std::string& name) {
    return trap([&]() -> std::optional<std::string> {
        const auto path = platform::parse_windows_name(name);
        if (!path) return std::nullopt;
        return platform::windows_name(*path, false);
    });
}

bool nome_registrato(const std::string& stored, const std::string& registered) {
    if (stored == registered) return true;
    const auto found = trap([&] { return tentativi(stored); });
    if (!found) return false;
    if (*found == registered) return true;
    // A file of the current folder is found by its bare name: the same file as its full name.
    const auto a = full_name(*found), b = full_name(registered);
    return a && b && *a == *b;
}

}  // namespace shell
