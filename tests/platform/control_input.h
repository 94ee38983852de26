#pragma once
// Screen input for the native controls that stand on windows and the rich-text control: what a
// user's click, typing and double click send to the control's widget.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTextCursor>
#include <QPointer>

#include "platform/gui/window_registry.h"
#include "platform/richtext/ter_widget.h"
#include "platform/host/codepage.h"

namespace control_input {

inline QWidget* widget_of(platform::Window control) { return platform::win_rec(control).frame.data(); }

// The widget that takes the control's mouse input, and the point in it.
inline QWidget* mouse_target(platform::Window control) {
    QWidget* w = widget_of(control);
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) return view->viewport();
    return w;
}

inline void mouse(QWidget* target, QEvent::Type type, QPoint at = {4, 4}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton, held, {});
    QApplication::sendEvent(target, &e);
}

// A left click: press and release. The press may destroy the control; its widget goes later.
inline void click(platform::Window control, QPoint at = {4, 4}) {
    QPointer<QWidget> target = mouse_target(control);
    mouse(target, QEvent::MouseButtonPress, at);
    if (target) mouse(target, QEvent::MouseButtonRelease, at);
}

// The Enter key pressed in the control.
inline void enter(platform::Window control) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(widget_of(control), &e);
}

// Types `text` (cp1252) into an edit field, then presses Enter.
inline void answer(platform::Window control, const std::string& text) {
    qobject_cast<QLineEdit*>(widget_of(control))->setText(platform::from_cp1252(text));
    enter(control);
}

// Selects row `row` of a list box (none for -1), then double-clicks on the list.
inline void double_click_row(platform::Window control, int row) {
    auto* list = qobject_cast<QListWidget*>(widget_of(control));
    list->setCurrentRow(row);
    mouse(mouse_target(control), QEvent::MouseButtonDblClick);
}

// A left click on the character at `position` of a rich-text control's text.
inline void click_at_text(platform::Window control, int position) {
    platform::TerWidget& widget = platform::ter_widget(control);
    QTextCursor c(widget.text_document());
    c.setPosition(position);
    const QPoint at = widget.cursorRect(c).center() + QPoint(2, 0);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, widget.viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget.viewport(), &e);
    }
}

}  // namespace control_input
