// Geometry, text, state and focus of windows.
#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "pagedb/run_error.h"
#include "platform/gui/app.h"
#include "platform/gui/canvas_widget.h"
#include "platform/gui/control_widgets.h"
#include "platform/gui/dialog.h"
#include "platform/gui/gui_errors.h"
#include "platform/gui/menu.h"
#include "platform/gui/resources.h"
#include "platform/gui/window.h"
#include "platform/gui/window_frames.h"
#include "platform/gui/window_registry.h"
#include "platform/gui/window_stacking.h"
#include "platform/host/shown_names.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/gui/rect_ops.h"

namespace platform {

// An empty rectangle adds nothing, so queue_update can start from Rct{} without stretching the
// result to the origin. Otherwise the result is the bounding box: {10, 10, 20, 20} with {30, 5,
// 40, 15} gives {10, 5, 40, 20}.
Rct rect_Union(const Rct& a, const Rct& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return Rct{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
               std::max(a.bottom, b.bottom)};
}

namespace {

// Adds in 64 bits and clamps, so an edge near the limit of int stops there instead of wrapping:
// 2147483640 moved by 100 gives 2147483647.
int moved_edge(int edge, int by) {
    const std::int64_t sum = std::int64_t{edge} + by;
    return int(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// Negative amounts shrink the rectangle, and the edges may cross: {0, 0, 10, 10} with dx -6 gets
// left 6 and right 4.
Rct rect_Inflate(const Rct& r, int dx, int dy) {
    return Rct{moved_edge(r.left, -dx), moved_edge(r.top, -dy), moved_edge(r.right, dx), moved_edge(r.bottom, dy)};
}

Rct rect_Intersect(const Rct& a, const Rct& b) {
    const Rct r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
    // Rectangles that lie apart would give crossed edges; they become Rct{} instead.
    return r.empty() ? Rct{} : r;
}

// Points on all four edges count as inside: (10, 10) lies in {0, 0, 10, 10}, (11, 10) does not.
bool rect_PntInside(const Rct& r, Pnt p) {
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

// The size comes from the drawing surface, not from a widget, so it also works for a window
// without one, such as the desktop.
Rct win_GetClientRect(Window w) {
    const QSize s = win_rec(w).surface.size();
    return Rct{0, 0, s.width(), s.height()};
}

Rct win_GetOuterRect(Window w) {
    WinRec& rec = win_rec(w);
    if (!rec.frame) return win_GetClientRect(w);
    const QRect g = rec.frame->frameGeometry();
    // Computed from the width because QRect::right() is one less than left plus width: left 10 and
    // width 100 give 110 here, not 109.
    return Rct{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

void win_Move(Window w, const Rct& client) {
    WinRec& rec = win_rec(w);
    if (rec.frame) place_client(rec, client);
    // Runs for a window without a frame too, and passes on the size asked for, without the 1x1
    // minimum that place_client applies to the widget.
    sync_client_size(w, QSize(client.width(), client.height()));
}

void win_SetText(Window w, const std::string& text) {
    WinRec& rec = win_rec(w);
    // For a control the text lives in its widget and rec.text stays untouched; win_GetText makes
    // the same distinction.
    if (rec.ctl_kind >= 0) {
        set_control_text(rec.frame, text);
        return;
    }
    // The record keeps the text as given, so win_GetText returns it even where shown_name makes
    // the caption differ.
    rec.text = text;
    if (rec.frame) rec.frame->setWindowTitle(shown_name(text));
}

// A control's text is what its widget shows (the user may have typed it).
std::string win_GetText(Window w) {
    WinRec& rec = win_rec(w);
    return rec.ctl_kind >= 0 ? control_text(rec.frame) : rec.text;
}

// Flags are applied in the order given, so of two that conflict the later one wins. Flags outside
// the switch are ignored.
void win_SetState(Window w, const StyleFlags& flags) {
    WinRec& rec = win_rec(w);
    if (!rec.frame) return;
    for (int f : flags) {
        switch (f) {
        case wsf_Visible:
            rec.frame->show();
            break;
        case wsf_Invisible: rec.frame->hide(); break;
        case wsf_Disabled: rec.frame->setEnabled(false); break;
        case wsf_Enabled: rec.frame->setEnabled(true); break;
        case wsf_Maximized: rec.frame->showMaximized(); break;
        case wsf_Minimized: rec.frame->showMinimized(); break;
        case wsf_Restored: rec.frame->showNormal(); break;
        default: break;
        }
    }
}

bool win_IsVisible(Window w) {
    WinRec& rec = win_rec(w);
    // isHidden tells the frame's own state, so a shown child counts as visible even while its
    // parent is hidden.
    return rec.frame && !rec.frame->isHidden();
}

// Qt also reports a widget as disabled while one of its ancestors is. A window without a frame
// counts as enabled.
bool win_IsEnabled(Window w) {
    WinRec& rec = win_rec(w);
    return !rec.frame || rec.frame->isEnabled();
}

Window win_GetParent(Window w) { return win_rec(w).parent; }
int win_GetType(Window w) { return win_rec(w).type; }
std::int64_t win_GetData(Window w) { return win_rec(w).data; }

// Goes through screen coordinates: with client areas at (100, 100) and (150, 120) on the screen,
// (60, 30) in the first becomes (160, 130) and then (10, 10) in the second. The order of the
// points is kept.
std::vector<Pnt> win_MapPoints(Window from, Window to, const std::vector<Pnt>& points) {
    QWidget* a = win_rec(from).canvas;
    QWidget* b = win_rec(to).canvas;
    std::vector<Pnt> out;
    out.reserve(points.size());
    // A window without a client widget (the desktop, a picture window) has screen coordinates.
    for (Pnt p : points) {
        QPoint q(p.x, p.y);
        if (a) q = a->mapToGlobal(q);
        if (b) q = b->mapFromGlobal(q);
        out.push_back(Pnt{q.x(), q.y()});
    }
    return out;
}

void win_BringToTop(Window w) {
    WinRec& rec = win_rec(w);
    if (!rec.frame) return;
    raise_frame(rec.frame);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(rec.frame.data()); sub && sub->mdiArea()) {
        // Raising a document window also makes it the current one, which win_GetActiveWindow then
        // reports.
        sub->mdiArea()->setActiveSubWindow(sub);
        keep_on_top(sub->parentWidget());
    }
    refresh_menu_bar();
}

void win_SetFocus(Window w) {
    WinRec& rec = win_rec(w);
    if (rec.canvas) rec.canvas->setFocus(Qt::OtherFocusReason);
}

// Climbs from the focused Qt widget to the nearest canvas around it. The result is a null Window
// when nothing in the application has the focus or no canvas encloses it.
Window win_GetFocus() {
    QWidget* focus = QApplication::focusWidget();
    for (QWidget* f = focus; f; f = f->parentWidget()) {
        auto* c = dynamic_cast<CanvasWidget*>(f);
        if (!c) continue;
        // A control that has the keyboard is the window that has it, not the dialog it stands in.
        for (Window child : win_children(c->window())) {
            const WinRec& rec = win_rec(child);
            if (rec.type == w_Control && rec.frame && (rec.frame == focus || rec.frame->isAncestorOf(focus))) return child;
        }
        return c->window();
    }
    return Window{};
}

Window win_GetActiveWindow() {
    QMdiArea* area = mdi_area();
    // The current sub-window counts even while the frame itself is not the active window.
    QMdiSubWindow* sub = area ? area->currentSubWindow() : nullptr;
    // Without a document area or a current document, the task window counts as the active one.
    if (!sub) return task_window();
    // The document window whose frame it is, whatever its client: a page's canvas or an editor.
    for (Window w : win_children(task_window()))
        if (win_rec(w).frame == sub) return w;
    return task_window();
}

void win_SetIcon(Window w, int icon_id) {
    WinRec& rec = win_rec(w);
    // Stored even when no such picture exists, so win_GetIcon returns the id while the frame keeps
    // its present icon.
    rec.icon = icon_id;
    if (rec.frame && res_HasIcon(icon_id)) rec.frame->setWindowIcon(QIcon(QPixmap::fromImage(res_IconImage(icon_id))));
}
int win_GetIcon(Window w) { return win_rec(w).icon; }

void win_EnableHook(Window w, bool on) { win_rec(w).hooked = on; }
bool win_HookEnabled(Window w) { return win_rec(w).hooked; }

void win_SetSubClassHandler(Window w, Handler handler) { win_rec(w).subclass = std::move(handler); }

bool win_RunSubClassHandler(Window w, const Event& e) {
    // Runs a copy, since the handler may replace the subclass handler or destroy the window, and
    // the record with it, while it runs.
    const Handler handler = win_rec(w).subclass;
    try {
        return handler.run(w, e);
    } catch (const pagedb::RunError& error) {
        report_error(error.code(), error.what());
        // An event whose handler failed counts as handled.
        return true;
    }
}

Window vpi_GetDesktopWin() {
    static Window desktop;
    // The handle starts out null and ids are given from 1, so the first call registers the record;
    // later calls reuse it while it exists. It gets neither frame nor canvas, which is why
    // build_frame makes its children windows of their own.
    if (win_Exists(desktop)) return desktop;
    auto rec = std::make_unique<WinRec>();
    rec->type = w_Desktop;
    const Rct screen = vpi_GetScreenRect();
    rec->surface.resize(QSize(screen.width(), screen.height()));
    desktop = win_register(std::move(rec));
    return desktop;
}

void cursor_Set(Window w, int cursor_id) {
    WinRec& rec = win_rec(w);
    rec.cursor = cursor_id;
    if (!rec.canvas) return;
    if (res_HasCursor(cursor_id)) {
        const Pnt hot = res_CursorHotSpot(cursor_id);
        rec.canvas->setCursor(QCursor(QPixmap::fromImage(res_CursorImage(cursor_id)), hot.x, hot.y));
    } else {
        rec.canvas->setCursor(Qt::ArrowCursor);  // 1 and the standard cursors without a picture here
    }
}

int cursor_Get(Window w) { return win_rec(w).cursor; }

// queue_update clips to the client area and merges with what is already waiting, so several calls
// before the next flush lead to one update event for their bounding box.
void win_Invalidate(Window w) { queue_update(win_rec(w), win_GetClientRect(w)); }
void win_Invalidate(Window w, const Rct& r) { queue_update(win_rec(w), r); }

void win_ValidateRect(Window w, const Rct& r) {
    WinRec& rec = win_rec(w);
    // The union equals r just when r covers the whole waiting area. With {0, 0, 50, 50} waiting,
    // {0, 0, 60, 60} clears it, while {0, 0, 50, 25} leaves all of it.
    if (rec.update && rect_Union(r, *rec.update) == r) rec.update.reset();
}

// The window may still stand in the update queue; flush_events passes over it when it finds no
// update area.
void win_Validate(Window w) { win_rec(w).update.reset(); }

// flush_events clears the area before it sends the update event, so a handler takes the area from
// the event; here it finds just what was queued since.
Rct win_GetUpdateRect(Window w) { return win_rec(w).update.value_or(Rct{}); }

}  // namespace platform
