// Editing the rich-text control at its caret: what the link dialog does to write a link.
#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/host/codepage.h"
#include "platform/richtext/rtf_qt.h"
#include "platform/richtext/ter.h"
#include "platform/richtext/ter_widget.h"

namespace platform {

namespace {

// The format of text inserted in the styles and colour switched on, over the caret's format.
QTextCharFormat insert_format(const TerWidget& widget, QTextCharFormat base) {
    const int style = widget.insert_style;
    // Each attribute is written whether its style is on or off, so a style that is off also
    // removes bold, italic or underline taken over from the caret's format.
    base.setFontWeight(style & ter_Bold ? QFont::Bold : QFont::Normal);
    base.setFontItalic(style & ter_Italic);
    base.setFontUnderline(style & ter_Underline);
    if (widget.insert_colour) {
        const Colour c = *widget.insert_colour;
        // Red sits in the lowest byte: 0x0000FF gives pure red and 0xFF0000 pure blue.
        base.setForeground(QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF)));
    }
    // Written as false too, so that plain text inserted beside a link does not become part of its
    // phrase in hypertext_at.
    base.setProperty(rtf::kLinkPhrase, bool(style & ter_HyperLink));
    // The caret may stand next to a hidden object. Without these two clears, ordinary text would
    // inherit its object type and hidden text.
    base.clearProperty(QTextFormat::ObjectType);
    base.clearProperty(rtf::kHiddenText);
    return base;
}

// The caret moved to line `line`, column `column`, or where it is for -1, -1.
QTextCursor cursor_at(TerWidget& widget, int line, int column) {
    // The copy carries the caret's selection, which insertText replaces. Moving to a given line
    // below drops the selection.
    QTextCursor c = widget.textCursor();
    if (line < 0) return c;
    const QTextBlock block = widget.text_document()->findBlockByNumber(line);
    if (!block.isValid()) return c;
    // A block's length counts its separator, so length less 1 is the end of the text: in "abc", of
    // length 4, column 9 becomes 3.
    c.setPosition(block.position() + std::clamp(column, 0, block.length() - 1));
    return c;
}

}  // namespace

bool TerDeleteBlock(Window control, bool) {
    TerWidget& widget = ter_widget(control);
    QTextCursor c = widget.textCursor();
    if (!c.hasSelection()) return false;
    c.removeSelectedText();
    widget.setTextCursor(c);
    return true;
}

// Changes only the styles for later insertions; text already in the document keeps its format.
bool SetTerCharStyle(Window control, int style, bool on, bool) {
    TerWidget& widget = ter_widget(control);
    widget.insert_style = on ? widget.insert_style | style : widget.insert_style & ~style;
    return true;
}

bool SetTerColor(Window control, Colour colour, bool) {
    ter_widget(control).insert_colour = colour;
    return true;
}

bool TerInsertText(Window control, const std::string& text, int line, int column, bool) {
    TerWidget& widget = ter_widget(control);
    QTextCursor c = cursor_at(widget, line, column);
    QTextCharFormat format = insert_format(widget, c.charFormat());
    if (widget.insert_style & ter_Hidden) {
        if (text.empty()) return true;
        // Hidden text takes up one placeholder character, whatever its length, and travels in a
        // property of that character's format. The hypertext_at method reads it back as the link's
        // code when it stands directly before a link phrase.
        format.setObjectType(rtf::kHiddenObject);
        format.setProperty(rtf::kHiddenText, from_cp1252(text));
        c.insertText(QString(QChar::ObjectReplacementCharacter), format);
    } else {
        c.insertText(from_cp1252(text), format);
    }
    // The caret ends after the new text, so a following call with line -1 carries on from there.
    widget.setTextCursor(c);
    return true;
}

}  // namespace platform
