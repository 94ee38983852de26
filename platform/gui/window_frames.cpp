/*
 * Builds, places and shows the Qt widgets behind a window record. build_frame picks the widgets
 * from the record's type, parent and style flags and stores them as rec.frame (the outer widget)
 * and rec.canvas (the client area), which are the same widget where nothing surrounds the client.
 * place_client then works from the frame's class, so that the canvas and not the frame covers the
 * rectangle asked for. create_window registers the record first, because the client maker and the
 * watcher take its handle, and then builds, places and shows in that order.
 */
#include "platform/gui/window_frames.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

#include "platform/gui/canvas_widget.h"
#include "platform/gui/window_stacking.h"
#include "platform/host/shown_names.h"

namespace platform {

bool has_flag(const StyleFlags& flags, int flag) {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

// CustomizeWindowHint switches off Qt's default decorations, so a window gets just those its flags
// name: wsf_TitleBar with wsf_Close gives a caption, a system menu and a close button, but no
// maximize box.
Qt::WindowFlags window_hints(const StyleFlags& flags) {
    Qt::WindowFlags hints = Qt::CustomizeWindowHint;
    if (has_flag(flags, wsf_TitleBar)) hints |= Qt::WindowTitleHint;
    else hints |= Qt::FramelessWindowHint;
    if (has_flag(flags, wsf_Close)) hints |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (has_flag(flags, wsf_Maximize)) hints |= Qt::WindowMaximizeButtonHint;
    if (has_flag(flags, wsf_Minimize)) hints |= Qt::WindowMinimizeButtonHint;
    if (has_flag(flags, wsf_TopMost)) hints |= Qt::WindowStaysOnTopHint;
    return hints;
}

namespace {

// Places a laid-out frame (the task window) so that its client widget covers `r`: what lies
// around the client now (menu bar, toolbars) keeps its size.
void place_frame_around(WinRec& rec, const QRect& r) {
    QWidget* frame = rec.frame;
    // Layout changes still waiting in the event queue are applied first; otherwise the offset and
    // extra size below would be measured from an outdated arrangement.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (frame->layout()) frame->layout()->activate();
    // With the client at (0, 50) in an 800x600 frame and 800x550 itself, extra is 0x50. A request
    // for 640x480 at (100, 100) then puts the frame at (100, 50) with size 640x530.
    const QPoint offset = rec.canvas->mapTo(frame, QPoint(0, 0));
    const QSize extra = frame->size() - rec.canvas->size();
    frame->setGeometry(QRect(r.topLeft() - offset, r.size() + extra));
    if (frame->layout()) frame->layout()->activate();
}

}  // namespace

// The sizing and dialog borders win over the plain one: wsf_Border together with wsf_SizeBorder
// gives 2.
int border_width(const StyleFlags& flags) {
    if (has_flag(flags, wsf_SizeBorder) || has_flag(flags, wsf_DlgBorder)) return 2;
    return has_flag(flags, wsf_Border) ? 1 : 0;
}

// Needs rec.frame and rec.canvas already set, so build_frame calls it last. One watcher serves
// both widgets.
void watch_frame(WinRec& rec) {
    auto* watcher = new FrameWatcher(rec.handle, rec.frame);
    rec.frame->installEventFilter(watcher);
    if (rec.canvas && rec.canvas != rec.frame) rec.canvas->installEventFilter(watcher);
}

QMainWindow* task_frame() {
    WinRec* task = win_find(task_window());
    return task ? qobject_cast<QMainWindow*>(task->frame.data()) : nullptr;
}

// Also null when the central widget is no QMdiArea; build_frame then gives a top-level window a
// frame of its own.
QMdiArea* mdi_area() {
    QMainWindow* main = task_frame();
    return main ? qobject_cast<QMdiArea*>(main->centralWidget()) : nullptr;
}

QMdiSubWindow* add_document_window(QMdiArea* area, QWidget* content, Qt::WindowFlags hints) {
    auto* sub = new QMdiSubWindow(nullptr, hints);
    sub->setWidget(content);
    // Closing must not delete the widget while the record still points to it: win_Destroy releases
    // the frame through dispose_later.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    area->addSubWindow(sub);
    return sub;
}

// Null both for an unknown window and for one without a client widget, such as the desktop.
QWidget* client_widget(Window w) {
    WinRec* rec = win_find(w);
    return rec ? rec->canvas.data() : nullptr;
}

void build_frame(WinRec& rec, const StyleFlags& flags, const ClientMaker& make_client) {
    // create_window replaces a missing parent with the task window, so a top-level window created
    // without a parent becomes a document window here. One whose parent is the desktop stands
    // free.
    QMdiArea* area = rec.type == w_TopLevel && rec.parent == task_window() ? mdi_area() : nullptr;
    QWidget* parent_client = rec.type == w_Child ? client_widget(rec.parent) : nullptr;
    const bool child = rec.type == w_Child;
    // A child window with a title bar stands in its parent's client area with its own caption and
    // boxes, as the window system draws such a child, and its close box asks it to close.
    if (child && parent_client && has_flag(flags, wsf_TitleBar)) {
        auto* sub = new QMdiSubWindow(parent_client, window_hints(flags));
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        rec.canvas = make_client(rec.handle, sub);
        sub->setWidget(rec.canvas);
        rec.frame = sub;
        rec.frame->setWindowTitle(shown_name(rec.text));
        watch_frame(rec);
        return;
    }
    const bool hbar = child && has_flag(flags, wsf_HScroll), vbar = child && has_flag(flags, wsf_VScroll);
    const int border = child ? border_width(flags) : 0;
    QFrame* box = nullptr;
    if (border || hbar || vbar) {
        box = new QFrame(parent_client);
        box->setFrameStyle(border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        box->setLineWidth(border);
        add_scroll_bars(rec, box, hbar, vbar);
        // The canvas is now made inside the box, which takes its place in the parent's client
        // area.
        parent_client = box;
    }
    QWidget* canvas = make_client(rec.handle, parent_client);
    rec.canvas = canvas;
    if (area) {
        rec.frame = add_document_window(area, canvas, window_hints(flags));
    } else if (rec.type == w_TopLevel) {
        canvas->setWindowFlags(Qt::Window | window_hints(flags));
        rec.frame = canvas;
    } else {
        rec.frame = box ? static_cast<QWidget*>(box) : canvas;
        // A child of the desktop stands on the screen by itself.
        if (!client_widget(rec.parent)) rec.frame->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    }
    rec.frame->setWindowTitle(shown_name(rec.text));
    watch_frame(rec);
}

void place_client(WinRec& rec, const Rct& client) {
    // An empty or inverted rectangle still gives a widget of 1x1 pixel.
    const QRect r(client.left, client.top, std::max(client.width(), 1), std::max(client.height(), 1));
    // A client widget may itself be a QFrame; comparing it with the frame keeps it from being
    // taken for a border box.
    if (auto* box = qobject_cast<QFrame*>(rec.frame.data()); box && rec.frame != rec.canvas) {
        const int b = box->frameWidth();
        if (rec.bars_inside) {
            box->setGeometry(r.adjusted(-b, -b, b, b));
            lay_out_bars_inside(rec);
            return;
        }
        // The box holds the border and room for the scroll bars beside the client area.
        const int right = box->findChild<QWidget*>("vscroll", Qt::FindDirectChildrenOnly) ? scroll_bar_size() : 0;
        // Direct children only: the bars of child windows deeper inside the canvas carry the same
        // names.
        const int bottom = box->findChild<QWidget*>("hscroll", Qt::FindDirectChildrenOnly) ? scroll_bar_size() : 0;
        // With a border of 1, a vertical bar of 16 and a 100x80 client at (10, 10), the box goes
        // to (9, 9) with size 118x82, and the canvas to (1, 1) inside it, which is (10, 10) in the
        // parent.
        box->setGeometry(r.adjusted(-b, -b, b + right, b + bottom));
        rec.canvas->setGeometry(b, b, r.width(), r.height());
        place_scroll_bars(box, rec.canvas->geometry());
        return;
    }
    if (qobject_cast<QMainWindow*>(rec.frame.data())) {
        place_frame_around(rec, r);
        return;
    }
    auto* sub = qobject_cast<QMdiSubWindow*>(rec.frame.data());
    if (!sub) {
        rec.frame->setGeometry(r);
        return;
    }
    // The sub-window's contents margins are its frame and title bar.
    sub->ensurePolished();
    // Read afresh on each call, since the margins can change once the window is shown.
    const QMargins m = sub->contentsMargins();
    sub->setGeometry(r.marginsAdded(m));
    keep_beside_others(sub);
}

void show_frame(WinRec& rec, const StyleFlags& flags) {
    if (has_flag(flags, wsf_Invisible)) return;
    // Maximized wins when both state flags are given.
    if (has_flag(flags, wsf_Maximized)) rec.frame->showMaximized();
    else if (has_flag(flags, wsf_Minimized)) rec.frame->showMinimized();
    else rec.frame->show();
}

}  // namespace platform
