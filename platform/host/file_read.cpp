#include "platform/host/files.h"

#include "pagedb/file_bytes.h"
#include "platform/host/host_errors.h"
#include "platform/host/host_kinds.h"
#include "platform/host/host_lookup.h"
#include "platform/host/paths.h"

#include <QFile>
#include <algorithm>

namespace platform {

std::string read_bytes(const std::string& name, std::size_t limit) {
    const KindedLookup found = host_lookup_of(name);
    const QString& path = found.found.path;
    const HostKind kind = host_kind(found);
    if (kind == HostKind::missing) raise_error(kErrFileNotFound, "file not found:", path);
    if (kind == HostKind::folder) raise_error(kErrAccessDenied, "cannot read a folder:", path);
    return pagedb::read_file_bytes(QFile::encodeName(path).toStdString(), limit);
}

std::string read_text(const std::string& name, std::size_t limit) {
    std::string text = read_bytes(name, limit);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

}  // namespace platform
