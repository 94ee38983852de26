#pragma once
// The on-screen client area of a window: paints the backing image and turns Qt input into the
// layer's events. Internal to the layer.
#include <QObject>
#include <QWidget>

#include "platform/gui/event.h"
#include "platform/gui/gui_types.h"

namespace platform {

class CanvasWidget : public QWidget {
public:
    CanvasWidget(Window w, QWidget* parent);
    Window window() const { return window_; }

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    Window window_;
};

// Watches a window's frame and client widgets: a close request from the close box becomes
// e_closerequest, a resize of the client resizes the backing image and sends e_size, a move of
// the frame sends e_move.
class FrameWatcher : public QObject {
public:
    FrameWatcher(Window w, QObject* parent) : QObject(parent), window_(w) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Window window_;
};

// The layer's event of kind `kind` for a Qt mouse event, its point in the widget's coordinates.
Event mouse_event(EventKind kind, QMouseEvent* e);

// The layer's shift state and key code for Qt modifiers and keys.
int shift_state(Qt::KeyboardModifiers m);
int key_code(int qt_key, Qt::KeyboardModifiers m);
// The Qt key that gives key code `key` (the inverse of key_code without modifiers).
int qt_key_of(int key);

// Brings the backing image to the client widget's size; sends e_size and queues an update
// when the size changed.
void sync_client_size(Window w, QSize size);

}  // namespace platform
