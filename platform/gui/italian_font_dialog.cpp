#include "platform/gui/italian_font_dialog.h"

#include <QCoreApplication>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyledItemDelegate>

namespace platform {

namespace {

// Style words that Qt's Italian translation leaves out; the rest ("Bold", "Italic", "Light") are
// asked of it.
QString own_italian(const QString& word) {
    static const struct {
        const char* english;
        const char* italian;
    } words[] = {
        {"Regular", "Normale"},        {"Normal", "Normale"},         {"Book", "Normale"},
        {"Roman", "Normale"},          {"Condensed", "Condensato"},   {"Expanded", "Espanso"},
        {"SemiBold", "Semigrassetto"}, {"Semibold", "Semigrassetto"}, {"DemiBold", "Semigrassetto"},
        {"ExtraBold", "Nerissimo"},    {"ExtraLight", "Chiarissimo"}, {"Heavy", "Nero"},
    };
    for (const auto& w : words)
        if (word.compare(QLatin1String(w.english), Qt::CaseInsensitive) == 0) return QString::fromUtf8(w.italian);
    return {};
}

QString italian_word(const QString& word) {
    const QString own = own_italian(word);
    if (!own.isEmpty()) return own;
    return QCoreApplication::translate("QFontDatabase", word.toUtf8().constData());
}

// The style list shows each style's Italian name; its items keep the font's own name.
class ItalianStyles : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override {
        return QStyledItemDelegate::displayText(italian_style_name(value.toString()), locale);
    }
};

}  // namespace

QString italian_style_name(const QString& style) {
    QStringList words = style.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size(); ++i) {
        QString word = italian_word(words[i]);
        if (i > 0 && word != words[i]) word = word.toLower();
        words[i] = word;
    }
    return words.join(u' ');
}

// The dialog's lists are, in order, the families, the styles and the sizes, each with its field
// above it.
void show_italian_style_names(QFontDialog& dialog) {
    const auto lists = dialog.findChildren<QListView*>(Qt::FindDirectChildrenOnly);
    const auto fields = dialog.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
    if (lists.size() < 2 || fields.size() < 2) return;
    lists[1]->setItemDelegate(new ItalianStyles(lists[1]));
    QLineEdit* field = fields[1];
    const auto translate = [field] {
        const QSignalBlocker quiet(field);
        field->setText(italian_style_name(field->text()));
    };
    QObject::connect(field, &QLineEdit::textChanged, field, translate);
    translate();
}

}  // namespace platform
