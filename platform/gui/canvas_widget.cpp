#include "platform/gui/canvas_widget.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>

#include "platform/gui/window.h"
#include "platform/gui/window_registry.h"
#include "platform/host/codepage.h"

namespace platform {

namespace {

int button_number(Qt::MouseButton b) {
    switch (b) {
    case Qt::RightButton: return mb_Right;
    case Qt::MiddleButton: return mb_Middle;
    default: return mb_Left;
    }
}

int button_bits(Qt::MouseButtons bs) {
    return (bs & Qt::LeftButton ? 1 : 0) | (bs & Qt::RightButton ? 2 : 0) | (bs & Qt::MiddleButton ? 4 : 0);
}

// The character code of a key press, or 0 when it gives none.
int char_code(QKeyEvent* e) {
    if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return e->key() - Qt::Key_A + 1;
    if (e->text().isEmpty()) return 0;
    const std::string bytes = to_cp1252(e->text().left(1));
    return bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]);
}

}  // namespace

Event mouse_event(EventKind kind, QMouseEvent* e) {
    Event ev = ev_mouse(kind, Pnt{e->position().toPoint().x(), e->position().toPoint().y()},
                        button_number(e->button()), shift_state(e->modifiers()));
    if (kind == e_mousemove) ev.buttons = button_bits(e->buttons());
    return ev;
}

int shift_state(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? ss_Shift : 0) | (m & Qt::ControlModifier ? ss_Ctrl : 0) |
           (m & Qt::AltModifier ? ss_Alt : 0);
}

namespace {

// The special keys and their Qt keys. Where two Qt keys give one code, the first is the one an
// accelerator of that code listens to.
struct SpecialKey {
    int code;
    int qt_key;
};
constexpr SpecialKey kSpecialKeys[] = {
    {k_Del, Qt::Key_Delete}, {k_Back, Qt::Key_Backspace}, {k_Tab, Qt::Key_Tab},
    {k_Enter, Qt::Key_Return}, {k_Enter, Qt::Key_Enter}, {k_Esc, Qt::Key_Escape},
    {k_Up, Qt::Key_Up}, {k_Down, Qt::Key_Down}, {k_Right, Qt::Key_Right}, {k_Left, Qt::Key_Left},
    {k_Home, Qt::Key_Home}, {k_End, Qt::Key_End}, {k_PgUp, Qt::Key_PageUp}, {k_PgDn, Qt::Key_PageDown},
    {k_Ins, Qt::Key_Insert},
};
constexpr int kFunctionKeys = 12;

}  // namespace

int key_code(int qt_key, Qt::KeyboardModifiers m) {
    if (m & Qt::ControlModifier) {
        if (qt_key == Qt::Key_Right) return k_CtrlRight;
        if (qt_key == Qt::Key_Left) return k_CtrlLeft;
    }
    for (const SpecialKey& k : kSpecialKeys)
        if (k.qt_key == qt_key) return k.code;
    if (qt_key >= Qt::Key_F1 && qt_key < Qt::Key_F1 + kFunctionKeys) return k_F1 + (qt_key - Qt::Key_F1);
    if (qt_key >= 0x20 && qt_key <= 0xFF) return qt_key;  // Qt letters are upper case
    return 0;
}

int qt_key_of(int key) {
    for (const SpecialKey& k : kSpecialKeys)
        if (k.code == key) return k.qt_key;
    if (key >= k_F1 && key < k_F1 + kFunctionKeys) return Qt::Key_F1 + (key - k_F1);
    return key;  // letters and digits: Qt uses the upper-case character
}

CanvasWidget::CanvasWidget(Window w, QWidget* parent) : QWidget(parent), window_(w) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasWidget::paintEvent(QPaintEvent* e) {
    WinRec* rec = win_find(window_);
    if (!rec) return;
    QPainter p(this);
    p.drawImage(e->rect(), rec->surface.image(), e->rect());
}

void CanvasWidget::mousePressEvent(QMouseEvent* e) { deliver_from_screen(window_, mouse_event(e_mousedown, e)); }
void CanvasWidget::mouseReleaseEvent(QMouseEvent* e) { deliver_from_screen(window_, mouse_event(e_mouseup, e)); }
void CanvasWidget::mouseDoubleClickEvent(QMouseEvent* e) { deliver_from_screen(window_, mouse_event(e_mousedbl, e)); }
void CanvasWidget::mouseMoveEvent(QMouseEvent* e) { deliver_from_screen(window_, mouse_event(e_mousemove, e)); }
// The window is told when the pointer leaves it: its last move may have come from inside, and
// what the pointer had entered there is left all the same.
void CanvasWidget::leaveEvent(QEvent*) { deliver_from_screen(window_, ev_plain(e_mouseleave)); }

namespace {

// A window that lays out controls (a dialog) moves the focus among them with Tab, as the window
// system's dialogs do; every other window gets Tab as a key, like any other key.
bool tab_is_a_key(Window w, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    if ((k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) ||
        (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const WinRec* rec = win_find(w);
    return rec && rec->type != w_ModalDialog && rec->type != w_ModelessDialog;
}

}  // namespace

bool CanvasWidget::event(QEvent* e) {
    if (!tab_is_a_key(window_, e)) return QWidget::event(e);
    keyPressEvent(static_cast<QKeyEvent*>(e));
    return true;
}

void CanvasWidget::keyPressEvent(QKeyEvent* e) {
    const int shift = shift_state(e->modifiers());
    bool handled = false;
    if (const int key = key_code(e->key(), e->modifiers()))
        handled = deliver_from_screen(window_, ev_key(e_keydown, key, shift));
    if (const int c = char_code(e)) handled = deliver_from_screen(window_, ev_key(e_char, c, shift)) || handled;
    // A key that a child window leaves goes on to the window it stands in, as a key of the
    // window below the focus: a click on a child (a video, a chart) gives it the focus, and the
    // keys of the page behind it must keep working.
    // The key goes straight to the canvas of the window below: the frame of a bordered or titled
    // child stands between them and would take Tab to move the focus.
    e->accept();
    const WinRec* rec = win_find(window_);
    if (handled || !rec || rec->type != w_Child || isWindow()) return;
    const WinRec* below = win_find(rec->parent);
    if (below && below->canvas) QCoreApplication::sendEvent(below->canvas, e);
}

void CanvasWidget::keyReleaseEvent(QKeyEvent* e) {
    if (const int key = key_code(e->key(), e->modifiers()))
        deliver_from_screen(window_, ev_key(e_keyup, key, shift_state(e->modifiers())));
}

void CanvasWidget::focusInEvent(QFocusEvent*) {
    Event ev = ev_plain(e_focus);
    ev.gained = true;
    deliver_from_screen(window_, ev);
}

void CanvasWidget::focusOutEvent(QFocusEvent*) { deliver_from_screen(window_, ev_plain(e_focus)); }

void sync_client_size(Window w, QSize size) {
    WinRec* rec = win_find(w);
    if (!rec || rec->surface.size() == size.expandedTo(QSize(1, 1))) return;
    rec->surface.resize(size);
    Event ev = ev_plain(e_size);
    ev.width = size.width();
    ev.height = size.height();
    deliver_from_screen(w, ev);
    if (WinRec* again = win_find(w)) queue_update(*again, Rct{0, 0, size.width(), size.height()});
}

namespace {

// A title bar drawn by the frame itself (a titled child window) learns which box lies under the
// pointer from the pointer's moves, and a press counts only on the box it last saw. The pointer
// may rest on a box without a move (the window opened under it): the frame is shown the
// pointer's place, as a move with no button held, right before the press.
void show_pointer_before_press(QObject* frame, QEvent* e) {
    if (e->type() != QEvent::MouseButtonPress || !qobject_cast<QMdiSubWindow*>(frame)) return;
    const auto* press = static_cast<QMouseEvent*>(e);
    QMouseEvent move(QEvent::MouseMove, press->position(), press->globalPosition(), Qt::NoButton, Qt::NoButton,
                     press->modifiers());
    QCoreApplication::sendEvent(frame, &move);
}

}  // namespace

bool FrameWatcher::eventFilter(QObject* watched, QEvent* e) {
    WinRec* rec = win_find(window_);
    if (!rec) return false;
    if (watched == rec->frame) show_pointer_before_press(watched, e);
    if (e->type() == QEvent::Close && watched == rec->frame) {
        e->ignore();
        deliver_from_screen(window_, ev_plain(e_closerequest));
        return true;
    }
    if (e->type() == QEvent::Resize && watched == rec->canvas) {
        sync_client_size(window_, static_cast<QResizeEvent*>(e)->size());
    } else if (e->type() == QEvent::Move && watched == rec->frame) {
        Event ev = ev_plain(e_move);
        ev.point = Pnt{rec->frame->x(), rec->frame->y()};
        deliver_from_screen(window_, ev);
    }
    return false;
}

}  // namespace platform
