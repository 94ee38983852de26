#pragma once
// Qt's font dialog in Italian throughout. Qt's translation gives its labels; the style names it
// lists ("Bold Italic", "Regular") come from the fonts themselves and are shown in Italian here,
// while the dialog keeps working with the fonts' own names. Internal to the layer.
#include <QFont>
#include <QString>
#include <optional>

class QFontDialog;

namespace platform {

// The Italian of a font's style name, word by word ("Bold Italic" gives "Grassetto corsivo");
// words without an Italian form stay as they are.
QString italian_style_name(const QString& style);

// Shows the style names of `dialog` in Italian, in its list and in the field above it.
void show_italian_style_names(QFontDialog& dialog);

}  // namespace platform
