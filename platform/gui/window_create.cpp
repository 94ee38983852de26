// Creating and destroying windows, and running their handlers.
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <algorithm>

#include "pagedb/run_error.h"
#include "platform/gui/canvas_widget.h"
#include "platform/gui/dialog_defaults.h"
#include "platform/gui/gui_errors.h"
#include "platform/gui/menu.h"
#include "platform/gui/timer.h"
#include "platform/gui/window.h"
#include "platform/gui/window_frames.h"
#include "platform/gui/window_registry.h"

namespace platform {

namespace {

// What the layer does with an event that no clause handled.
void default_processing(Window w, const Event& e) {
    if (e.kind == e_closerequest) {
        win_Destroy(w);
        return;
    }
    dialog_default(w, e);
}

// A child window that its top-level window holds as the focus hands the focus to its parent, as
// the window system leaves the focus with the window that stays: without it Qt gives the focus,
// on the frame's next activation, to the first window of the frame that takes it, which may be
// another page, and makes that page the active one.
void hand_focus_to_parent(const WinRec& rec) {
    const auto* sub = qobject_cast<QMdiSubWindow*>(rec.frame.data());
    if (rec.frame->isWindow() || (sub && sub->mdiArea())) return;
    QWidget* focus = rec.frame->window()->focusWidget();
    if (!focus || (focus != rec.frame && !rec.frame->isAncestorOf(focus))) return;
    const WinRec* parent = win_find(rec.parent);
    if (!parent || parent->destroying || !parent->canvas || parent->canvas->window() != rec.frame->window()) return;
    parent->canvas->setFocus(Qt::OtherFocusReason);
}

// Widgets go once no handler runs: the window may be destroyed from one of its own Qt events,
// or inside a modal dialog that one of them opened.
void release_widgets(WinRec& rec) {
    if (!rec.frame) return;
    hand_focus_to_parent(rec);
    rec.frame->hide();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(rec.frame.data()); sub && sub->mdiArea())
        sub->mdiArea()->removeSubWindow(sub);
    dispose_later(rec.frame);
}

QWidget* make_canvas(Window w, QWidget* parent_widget) { return new CanvasWidget(w, parent_widget); }

}  // namespace

Window create_window(int type, const Rct& client, const std::string& title, const MenuDesc* menu, Window parent,
                     const StyleFlags& flags, Handler handler, std::int64_t data, const ClientMaker& make_client,
                     bool bars_inside) {
    if (type != w_TopLevel && type != w_Child)
        raise_gui_error(kErrInvalidParameter, "window type " + std::to_string(type) + " cannot be created here");
    if (parent) win_rec(parent);
    else if (type == w_Child) raise_gui_error(kErrBadWindow, "a child window needs a parent");
    auto rec = std::make_unique<WinRec>();
    rec->type = type;
    rec->parent = parent ? parent : task_window();
    rec->handler = std::move(handler);
    rec->data = data;
    rec->bars_inside = bars_inside;
    rec->text = title;
    rec->surface.resize(QSize(client.width(), client.height()));
    const Window w = win_register(std::move(rec));
    WinRec& made = win_rec(w);
    build_frame(made, flags, make_client);
    place_client(made, client);
    if (has_flag(flags, wsf_Disabled)) made.frame->setEnabled(false);
    if (type == w_TopLevel && menu) menu_SetDesc(w, *menu);
    win_SendEvent(w, ev_plain(e_create));
    if (WinRec* live = win_find(w); live && !has_flag(flags, wsf_Invisible)) {
        show_frame(*live, flags);
        // A titled child's caption gets its height when it shows: placed again, its client area
        // covers the rectangle asked for and the caption stands above it.
        if (const auto* sub = qobject_cast<QMdiSubWindow*>(live->frame.data()); sub && !sub->mdiArea())
            place_client(*live, client);
        queue_update(*live, win_GetClientRect(w));
    }
    return w;
}

Window win_Create(int type, const Rct& client, const std::string& title, int menu_id, Window parent,
                  const StyleFlags& flags, Handler handler, std::int64_t creation_data) {
    const MenuDesc* menu = menu_id && type == w_TopLevel ? &res_Menu(menu_id) : nullptr;
    return create_window(type, client, title, menu, parent, flags, std::move(handler), creation_data, make_canvas);
}

Window win_CreateCovering(const Rct& outer, const std::string& title, Window parent, const StyleFlags& flags,
                          Handler handler) {
    // The bars start hidden, so the client area is first what the border leaves.
    const int b = border_width(flags);
    const Rct client{outer.left + b, outer.top + b, std::max(outer.left + b, outer.right - b),
                     std::max(outer.top + b, outer.bottom - b)};
    return create_window(w_Child, client, title, nullptr, parent, flags, std::move(handler), 0, make_canvas, true);
}

void win_Destroy(Window w) {
    WinRec& rec = win_rec(w);
    if (rec.destroying) return;
    rec.destroying = true;
    timers_KillWindow(w);
    const bool was_task = w == task_window();
    // Only a document window's going can change which menu the task window's bar shows.
    const bool was_document = rec.type == w_TopLevel;
    try {
        win_SendEvent(w, ev_plain(e_destroy));
    } catch (const pagedb::RunError& err) {
        report_error(err.code(), err.what());
    }
    for (Window child : win_children(w)) win_Destroy(child);
    release_widgets(win_rec(w));
    win_unregister(w);
    if (was_document) refresh_menu_bar();
    if (was_task && QCoreApplication::instance()) QCoreApplication::exit(0);
}

bool win_SendEvent(Window w, const Event& e) {
    Handler handler = win_rec(w).handler;
    if (handler.run(w, e)) return true;
    if (win_Exists(w)) default_processing(w, e);
    return false;
}

}  // namespace platform
