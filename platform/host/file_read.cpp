#include "platform/host/files.h"

#include "pagedb/file_bytes.h"
#include "pagedb/text_lines.h"
#include "platform/host/host_errors.h"
#include "platform/host/host_kinds.h"
#include "platform/host/host_lookup.h"
#include "platform/host/paths.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The bytes of `name` opened as spelt on the host, the file the look-up would find (a page is
// read on every repaint, and the look-up's test of the path would come before the open); nothing
// when it does not open so, for the look-up to find it or tell why not.
std::optional<std::string> read_spelt(const std::string& name, std::size_t limit) {
    const std::optional<QString> spelt = spelt_host_path(name);
    if (!spelt) return std::nullopt;
    const std::string path = QFile::encodeName(*spelt).toStdString();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode)) {
        ::close(fd);
        raise_error(kErrAccessDenied, "cannot read a folder:", *spelt);
    }
    return pagedb::read_opened_file_bytes(fd, info, path, limit);
}

}  // namespace

std::string read_bytes(const std::string& name, std::size_t limit) {
    if (std::optional<std::string> spelt = read_spelt(name, limit)) return std::move(*spelt);
    const KindedLookup found = host_lookup_of(name);
    const QString& path = found.found.path;
    const HostKind kind = host_kind(found);
    if (kind == HostKind::missing) raise_error(kErrFileNotFound, "file not found:", path);
    if (kind == HostKind::folder) raise_error(kErrAccessDenied, "cannot read a folder:", path);
    return pagedb::read_file_bytes(QFile::encodeName(path).toStdString(), limit);
}

namespace {

// The bytes with every line ended by one line feed.
std::string lines_with_feeds(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size());
    pagedb::for_each_line(bytes, [&](std::string_view line, std::size_t) {
        text.append(line);
        text += '\n';
    });
    // A file whose last line has no line end gives a text without one.
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') text.pop_back();
    return text;
}

}  // namespace

std::string read_text(const std::string& name, std::size_t limit) { return lines_with_feeds(read_bytes(name, limit)); }

TextFile read_text_file(const std::string& name, std::size_t limit) {
    const std::string bytes = read_bytes(name, limit);
    const TextForm form = form_of(bytes);
    return {lines_with_feeds(form.byte_order_mark ? bytes.substr(kUtf8Mark.size()) : bytes), form};
}

}  // namespace platform
