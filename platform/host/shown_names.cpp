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

}  // namespace platform
