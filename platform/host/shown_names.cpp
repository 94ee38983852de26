#include "platform/host/shown_names.h"

#include <QDir>

#include "pagedb/run_error.h"
#include "platform/host/codepage.h"
#include "platform/host/paths.h"

namespace platform {

QString shown_name(const std::string& text) {
    const QString plain = from_cp1252(text);
    if (text.find('\\') == std::string::npos && !has_drive_letter(text)) return plain;
    try {
        return QDir::cleanPath(to_host_path(text));
    } catch (const pagedb::RunError&) {
        return QString(plain).replace(u'\\', u'/');  // no drive holds it: its names as written
    }
}

std::optional<QString> shown_path(const std::string& text) {
    if (!has_drive_letter(text) || text.size() < 3 || (text[2] != '\\' && text[2] != '/')) return std::nullopt;
    try {
        return QDir::cleanPath(to_host_path(text));
    } catch (const pagedb::RunError&) {
        return std::nullopt;  // refused characters (several lines), a drive that is not ready
    }
}

std::optional<std::string> typed_path(const QString& text) {
    if (!text.startsWith(u'/')) return std::nullopt;
    try {
        return to_windows_name(text);
    } catch (const pagedb::RunError&) {
        return std::nullopt;
    }
}

}  // namespace platform
