#include "platform/host/shown_names.h"

#include <QDir>
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <functional>
#include <vector>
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

// The marks a link puts before its page's name, as the program's single bytes read them.
bool is_link_mark(QChar c) {
    return QStringView(u"#-*+|\u00B0!\u00E7&@").contains(c);
}

// The characters after which a field's next word starts.
bool ends_field_word(QChar c) { return c == u' ' || c == u';' || c == u'='; }

// The lengths a name that starts at `at` of `text` may have, longest first: the rest of the text
// (only for a name at the text's start, after its mark if any), up to a ".pag" that ends a word
// within the same part of the text (no ';' or '=' before it), and up to the end of its word.
std::vector<qsizetype> field_name_lengths(const QString& text, qsizetype at, bool text_start) {
    std::vector<qsizetype> lengths;
    if (text_start) lengths.push_back(text.size() - at);
    for (qsizetype pag = text.indexOf(u".pag", at, Qt::CaseInsensitive); pag >= 0;
         pag = text.indexOf(u".pag", pag + 1, Qt::CaseInsensitive)) {
        const qsizetype end = pag + 4;
        const QStringView part = QStringView(text).mid(at, end - at);
        if (part.contains(u';') || part.contains(u'=')) break;
        if (end == text.size() || text[end] == u' ' || text[end] == u';') {
            lengths.push_back(end - at);
            break;
        }
    }
    qsizetype word_end = at;
    while (word_end < text.size() && !ends_field_word(text[word_end])) ++word_end;
    lengths.push_back(word_end - at);
    return lengths;
}

using FieldNameConversion = std::function<std::optional<QString>(const QString& name)>;

struct FieldName {
    QString converted;
    qsizetype length = 0;
};

// The longest name at `at` of `text` that `convert` takes, converted.
std::optional<FieldName> field_name_at(const QString& text, qsizetype at, bool text_start,
                                       const FieldNameConversion& convert) {
    for (const qsizetype length : field_name_lengths(text, at, text_start))
        if (length > 0)
            if (std::optional<QString> name = convert(text.mid(at, length))) return FieldName{*name, length};
    return std::nullopt;
}

// `text` with each name that `convert` takes converted by it, found where shown_field says; nothing
// when `convert` takes none.
std::optional<QString> convert_field_names(const QString& text, const FieldNameConversion& convert) {
    QString out;
    bool converted = false;
    qsizetype i = 0;
    while (i < text.size()) {
        if (i == 0 || ends_field_word(text[i - 1])) {
            const qsizetype at = i + (is_link_mark(text[i]) ? 1 : 0);
            if (const std::optional<FieldName> name = field_name_at(text, at, i == 0, convert)) {
                out += QStringView(text).mid(i, at - i);
                out += name->converted;
                i = at + name->length;
                converted = true;
                continue;
            }
        }
        out += text[i++];
    }
    if (!converted) return std::nullopt;
    return out;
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

namespace platform {

std::optional<QString> shown_field(const std::string& text) {
    return convert_field_names(from_cp1252(text), [](const QString& name) { return shown_path(to_cp1252(name)); });
}

std::optional<std::string> typed_field(const QString& text) {
    const std::optional<QString> field = convert_field_names(text, [](const QString& name) -> std::optional<QString> {
        const std::optional<std::string> typed = typed_path(name);
        if (!typed) return std::nullopt;
        return from_cp1252(*typed);
    });
    if (!field) return std::nullopt;
    return to_cp1252(*field);
}

}  // namespace platform
