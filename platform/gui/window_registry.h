#pragma once
// The handle registry: the layer's record of every window. Internal to the layer.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/gui/event.h"
#include "platform/gui/resources.h"
#include "platform/gui/surface.h"

class QEventLoop;

namespace platform {

struct WinRec {
    Window handle;
    int type = w_Child;
    Window parent;
    Handler handler;
    std::int64_t data = 0;
    Surface surface{QSize(1, 1)};
    QPointer<QWidget> canvas;      // the client area on screen; null for picture windows
    QPointer<QWidget> frame;       // the widget that is moved and shown (sub-window, top-level or canvas)
    std::string text;              // title of a window without a frame widget
    std::optional<Rct> update;     // the queued update
    std::optional<MenuDesc> menu;  // the window's own menu with its enable and check state
    int icon = 0;
    int cursor = 1;
    bool destroying = false;
    int ctl_id = 0;                // controls: the id in their dialog
    int ctl_kind = -1;             // controls: the ControlKind; -1 for other windows
    bool hooked = false;           // native messages of controls reach the handler as e_native
    Handler subclass;              // controls: offered the control's input before the control
    bool bars_inside = false;      // child windows: the scroll bars shown take room from the client area
    QPointer<QEventLoop> modal_loop;  // dialogs shown modally on the desktop: ends when the window goes
};

// The record of a live window; raises RunError(kErrBadWindow) when there is none.
WinRec& win_rec(Window w);
WinRec* win_find(Window w);
Window win_register(std::unique_ptr<WinRec> rec);
void win_unregister(Window w);
// Live windows whose parent is `w`, oldest first.
std::vector<Window> win_children(Window w);
// The task window, or the empty handle before it exists.
Window task_window();
void set_task_window(Window w);

// Queues an update of `r` (client coordinates) for the window.
void queue_update(WinRec& rec, const Rct& r);
// Asks the event loop to deliver queued updates and posted events soon.
void schedule_flush();
// Runs `work` from the event loop once no delivery or modal interaction is in progress and every
// posted event and queued update is delivered, after the screen was told what they drew; works
// run one at a time, in their order, and wait while a pause blocks.
void run_when_idle(std::function<void()> work);

// Runs an event that comes from the screen (input, focus, scroll bars, control notifications,
// accelerators and menus, close box, resize, timer ticks, queued updates and posted events): the
// layer's single entry for them. Nothing reaches a window once its destruction has begun: keys
// go to the window that has the focus then, all else is dropped. During a blocking pause the
// event waits for the pause's end. Run-time errors that the handler does not trap go to the
// error report. True when a clause handled the event (or failed with such an error, or the event
// waits); false when it was dropped or no clause handled it.
bool deliver_from_screen(Window w, const Event& e);

// Queues an event from the screen for delivery from the event loop (through
// deliver_from_screen, so a window that has gone by then gets nothing).
void post_from_screen(Window w, const Event& e);

// Deletes a widget (or another Qt object) of the layer once none of its handlers can be running:
// from the event loop, when no event from the screen is being delivered and no modal interaction
// is open. Until then it stays as it is (the caller hides what the user must no longer see).
// Qt's own deferred delete is not enough: an object whose deletion is asked for inside a modal
// dialog's loop is deleted by that loop, while the handler that opened the dialog, which may be
// the object's own, is still running.
void dispose_later(QObject* object);
// Counts, for its life, a delivery from the screen or a modal interaction in progress: nothing is
// disposed of while one is.
class HandlerScope {
public:
    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};

// Asks the screen to show what drawing changed in the windows' backing images since the last
// call. Runs after every event from the screen and before every real-time pause, since handlers
// draw at any moment, not only in paint events.
void present_changes();

}  // namespace platform
