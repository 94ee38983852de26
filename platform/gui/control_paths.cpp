/*
 * Keeps the program's bytes beside the host path shown for them, so that reading can undo what
 * showing did. For a control both forms are recorded as properties, and a read compares the screen
 * text with them; for a list item the caller stores the program's bytes.
 */
#include "platform/gui/control_paths.h"

#include <QByteArray>
#include <QObject>
#include <optional>

#include "platform/host/codepage.h"
#include "platform/host/shown_names.h"

namespace platform {

namespace {

// Properties of a control that has been given a full file name.
constexpr const char* kProgramText = "pelagrin_program_text";  // the name as the program wrote it
constexpr const char* kShownText = "pelagrin_shown_text";      // the host path shown for it
constexpr const char* kHoldsNames = "pelagrin_holds_names";    // true once given a file name

QByteArray program_bytes(const std::string& text) { return QByteArray(text.data(), qsizetype(text.size())); }
std::string bytes_text(const QByteArray& b) { return std::string(b.constData(), std::size_t(b.size())); }

}  // namespace

QString show_control_text(QObject* control, const std::string& text) {
    const std::optional<QString> path = shown_field(text);
    // An invalid QVariant removes the property, so plain text leaves no earlier name to match.
    control->setProperty(kProgramText, path ? QVariant(program_bytes(text)) : QVariant());
    control->setProperty(kShownText, path ? QVariant(*path) : QVariant());
    // Plain text set later does not clear this flag, so a path typed after it is still converted.
    if (path) control->setProperty(kHoldsNames, true);
    return path ? *path : from_cp1252(text);
}

std::string read_control_text(const QObject* control, const QString& shown) {
    const QVariant shown_for = control->property(kShownText);
    // An untouched "/home/maria/corsi/sole.bmp" gives back "C:\corsi\sole.bmp"; any edit falls
    // through to the conversion below.
    if (shown_for.isValid() && shown_for.toString() == shown) return bytes_text(control->property(kProgramText).toByteArray());
    if (control->property(kHoldsNames).toBool())
        if (const std::optional<std::string> name = typed_field(shown)) return *name;
    return to_cp1252(shown);
}

QString show_item_text(const std::string& text, QVariant& kept) {
    const std::optional<QString> path = shown_field(text);
    kept = path ? QVariant(program_bytes(text)) : QVariant();
    return path ? *path : from_cp1252(text);
}

std::string read_item_text(const QString& shown, const QVariant& kept) {
    return kept.isValid() ? bytes_text(kept.toByteArray()) : to_cp1252(shown);
}

}  // namespace platform
