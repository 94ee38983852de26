#include "platform/gui/editor.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "platform/gui/canvas_widget.h"
#include "platform/gui/draw.h"
#include "platform/gui/font.h"
#include "platform/gui/gui_errors.h"
#include "platform/gui/window.h"
#include "platform/gui/window_frames.h"
#include "platform/gui/window_registry.h"
#include "platform/host/codepage.h"

namespace platform {

namespace {

// Offers key presses to the window's handler before the editor sees them, and keeps the
// indentation of the line before when the handler leaves Enter alone.
class EditorKeys : public QObject {
public:
    EditorKeys(Window w, bool indent, QObject* parent) : QObject(parent), window_(w), indent_(indent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const int key = key_code(k->key(), k->modifiers());
        if (!key) return false;
        const EventKind kind = e->type() == QEvent::KeyPress ? e_keydown : e_keyup;
        const bool handled = deliver_from_screen(window_, ev_key(kind, key, shift_state(k->modifiers())));
        if (handled || kind != e_keydown || key != k_Enter || !indent_) return handled;
        auto* edit = static_cast<QPlainTextEdit*>(watched);
        const QString line = edit->textCursor().block().text();
        int blanks = 0;
        while (blanks < line.size() && (line[blanks] == ' ' || line[blanks] == '\t')) ++blanks;
        edit->insertPlainText("\n" + line.left(blanks));
        return true;
    }

private:
    Window window_;
    bool indent_;
};

// The editor of a window, with the encoding of the texts it is given and gives.
class EncodedEditor : public QPlainTextEdit {
public:
    EncodedEditor(TextEncoding encoding, QWidget* parent) : QPlainTextEdit(parent), encoding_(encoding) {}
    TextEncoding encoding() const { return encoding_; }

private:
    TextEncoding encoding_;
};

EncodedEditor* editor_of(Window w) {
    auto* edit = dynamic_cast<EncodedEditor*>(win_rec(w).canvas.data());
    if (!edit) raise_gui_error(kErrInvalidParameter, "window " + std::to_string(w.id) + " is not an editor");
    return edit;
}

// The document's characters with a line feed between paragraphs. QPlainTextEdit::toPlainText
// would also turn every no-break space into a plain space, which a file written back must keep.
QString text_as_typed(const QPlainTextEdit& edit) {
    QString text = edit.document()->toRawText();
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u'\n';
    return text;
}

}  // namespace

Window edit_Create(int type, const Rct& client, const std::string& title, const MenuDesc& menu, Window parent,
                   const StyleFlags& flags, const EditOptions& options, Handler handler) {
    auto make_editor = [&options](Window w, QWidget* parent_widget) -> QWidget* {
        auto* edit = new EncodedEditor(options.encoding, parent_widget);
        edit->setPlainText(decoded(options.text, options.encoding));
        edit->setReadOnly(options.read_only);
        edit->setLineWrapMode(options.wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        QTextCursor c = edit->textCursor();
        c.setPosition(std::clamp(options.caret - 1, 0, int(edit->document()->characterCount()) - 1));
        edit->setTextCursor(c);
        edit->installEventFilter(new EditorKeys(w, options.indent, edit));
        return edit;
    };
    const Window w = create_window(type, client, title, menu.items.empty() ? nullptr : &menu, parent, flags,
                                   std::move(handler), 0, make_editor);
    if (!win_Exists(w)) return w;
    if (!options.font.empty()) win_SetFont(w, options.font);
    // A new editor is where the user types next: it takes the keyboard focus from the window it
    // was opened over (a box opened on a page by a press or a double click there), so no key
    // typed right after it goes to that window instead.
    if (!has_flag(flags, wsf_Invisible)) win_SetFocus(w);
    return w;
}

std::string edit_GetText(Window w) {
    const EncodedEditor* edit = editor_of(w);
    return encoded(text_as_typed(*edit), edit->encoding());
}

void edit_SetText(Window w, const std::string& text) {
    EncodedEditor* edit = editor_of(w);
    edit->setPlainText(decoded(text, edit->encoding()));
}

void edit_SetSelection(Window w, int from, int to) {
    QPlainTextEdit* edit = editor_of(w);
    QTextCursor c = edit->textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    edit->setTextCursor(c);
}

void edit_Cut(Window w) { editor_of(w)->cut(); }

}  // namespace platform
