#include "platform/host/shown_names.h"

#include <QDir>
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string_view>

#include "pagedb/run_error.h"
#include "platform/host/codepage.h"
#include "platform/host/paths.h"

namespace platform {

namespace {

// True when the last name of `text` ends in an extension: a dot and one to four letters or digits.
bool ends_in_extension(const std::string& text, char separator) {
    const std::size_t dot = text.rfind('.');
    if (dot == std::string::npos || dot + 1 == text.size() || text.size() - dot > 5) return false;
    if (text.find(separator, dot) != std::string::npos) return false;
    return std::all_of(text.begin() + std::ptrdiff_t(dot) + 1, text.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// True when `text` is a relative file name whose folders are parted by `separator`: one line
// that holds none of the characters that file names refuse nor a colon (a drive, an address),
// and that begins with "." or ".." and the separator, or begins with a name's character (a
// letter, a digit or '_'; not a link's or an action's mark) and holds the separator and ends in
// an extension. A text such as "Titolo\uno" is no file name.
bool is_relative_name(const std::string& text, char separator) {
    if (text.empty() || text.find(separator) == std::string::npos) return false;
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 32 || std::string_view("<>\"|?*:").find(c) != std::string_view::npos)
            return false;
    const std::string here = std::string(".") + separator, up = std::string("..") + separator;
    if (text.rfind(here, 0) == 0 || text.rfind(up, 0) == 0) return true;
    const auto first = static_cast<unsigned char>(text.front());
    const bool name_start = std::isalnum(first) || first == '_' || first >= 0xC0;
    return name_start && ends_in_extension(text, separator);
}

}  // namespace

QString shown_name(const std::string& text) {
    const QString plain = from_cp1252(text);
    if (text.find('\\') == std::string::npos && !has_drive_letter(text)) return plain;
    try {
        return QDir::cleanPath(to_host_path(text));
    } catch (const pagedb::RunError&) {
        return QString(plain).replace(u'\\', u'/');  // no drive holds it: its names as written
    }
}

std::string shown_in_text(const std::string& name) { return to_cp1252(shown_name(name)); }

std::optional<QString> shown_path(const std::string& text) {
    if (is_relative_name(text, '\\')) return from_cp1252(text).replace(u'\\', u'/');
    if (!has_drive_letter(text) || text.size() < 3 || (text[2] != '\\' && text[2] != '/')) return std::nullopt;
    try {
        return QDir::cleanPath(to_host_path(text));
    } catch (const pagedb::RunError&) {
        return std::nullopt;  // refused characters (several lines), a drive that is not ready
    }
}

std::optional<std::string> typed_path(const QString& text) {
    const std::string bytes = to_cp1252(text);
    if (is_relative_name(bytes, '/')) {
        std::string name = bytes;
        std::replace(name.begin(), name.end(), '/', '\\');
        return name;
    }
    if (!text.startsWith(u'/')) return std::nullopt;
    try {
        return to_windows_name(text);
    } catch (const pagedb::RunError&) {
        return std::nullopt;
    }
}

}  // namespace platform
