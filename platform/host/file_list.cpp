/*
 * Lists the files of one host folder whose names fit a wildcard pattern, in a fixed order and as
 * Windows-1252 names. Pattern and names are case-folded for the match only; the result keeps the
 * host's spelling.
 */
#include "platform/host/files.h"

#include "platform/host/codepage.h"
#include "platform/host/host_errors.h"
#include "platform/host/host_lookup.h"
#include "platform/host/paths.h"

#include <QDir>
#include <algorithm>

namespace platform {
namespace {

// Matches `name` against the wildcard `pattern`; both already case-folded.
bool matches(QStringView name, QStringView pattern) {
    // star is the index of the last '*' met, resume the first character of the name it has not
    // taken. On a mismatch that star takes one more character and matching restarts behind it: for
    // "abcbd" and "a*bd" it ends up taking "bc".
    qsizetype n = 0, p = 0, star = -1, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            resume = n;
        } else if (star >= 0) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    // With the name used up, only stars may be left in the pattern, as they match nothing too.
    return p == pattern.size();
}

bool by_name(const QString& a, const QString& b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    // Names that differ only in case can stand side by side on the host; the exact comparison
    // gives them a fixed order.
    return folded != 0 ? folded < 0 : a < b;
}

}  // namespace

std::vector<std::string> list_files(const std::string& folder, const std::string& pattern) {
    const QString path = to_host_path(folder);
    if (host_kind(path) != HostKind::folder) raise_error(kErrPathNotFound, "folder not found:", path);
    QString wanted = from_cp1252(pattern).toCaseFolded();
    // Taken literally, "*.*" would demand a dot and leave out a name such as "README".
    if (wanted == u"*.*") wanted = QStringLiteral("*");
    QStringList names;
    for (const QString& name : QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (matches(name.toCaseFolded(), wanted)) names.append(name);
    std::sort(names.begin(), names.end(), by_name);
    std::vector<std::string> result;
    result.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names) result.push_back(to_cp1252(name));
    return result;
}

}  // namespace platform
