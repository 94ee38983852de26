#include "platform/host/files.h"

#include "platform/host/host_errors.h"
#include "platform/host/host_lookup.h"
#include "platform/host/paths.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace platform {

std::string read_bytes(const std::string& name) {
    const QString path = to_host_path(name);
    const HostKind kind = host_kind(path);
    if (kind == HostKind::missing) raise_error(kErrFileNotFound, "file not found:", path);
    if (kind == HostKind::folder) raise_error(kErrAccessDenied, "cannot read a folder:", path);
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(QFile::encodeName(path).constData(), "rb"),
                                              std::fclose);
    if (!file) raise_host_error(errno, false, "cannot open", path);
    std::string bytes;
    char chunk[65536];
    while (const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get()))
        bytes.append(chunk, got);
    if (std::ferror(file.get())) raise_host_error(errno, false, "cannot read", path);
    return bytes;
}

std::string read_text(const std::string& name) {
    std::string text = read_bytes(name);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

}  // namespace platform
