// The lifetime rule at the layer's entry from the screen: once a window is destroyed, nothing
// from the screen reaches it, however late the window system hands the input over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include "gui_fixture.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/dialog.h"
#include "platform/gui/gui_errors.h"
#include "platform/gui/window_registry.h"

using namespace platform;

namespace {

ControlDesc button(int id, int kind, const char* text) {
    ControlDesc c;
    c.id = id;
    c.kind = kind;
    c.rect = {10, 10, 90, 35};
    c.text = text;
    return c;
}

}  // namespace

class LifetimeTest : public GuiTest {
protected:
    // A modeless dialog with one default OK button, as the "Nuova pagina" box has, whose handler
    // logs every event it gets after its creation. OK closes it through the default processing.
    Window note_dialog() {
        DialogDesc d;
        d.title = "Nuova pagina";
        d.rect = {0, 0, 100, 50};
        d.controls = {button(1, ctl_DefPushButton, "OK")};
        return win_CreateDynDialog(w_ModelessDialog, d, {}, Handler([this](Window, const Event& e) {
                                       if (e.kind != e_create) log.push_back("event " + std::to_string(e.kind));
                                       return false;
                                   }));
    }
};

// Return's key-down clicks the default button, which closes the dialog; the key-up of the same
// press arrives afterwards (on a busy machine in the same batch) and goes to the dialog's
// widgets, which are deleted only later.
TEST_F(LifetimeTest, KeyUpAfterTheKeyDownClosedTheDialogReachesNoDeadWindow) {
    const Window dlg = note_dialog();
    QPointer<QWidget> ok = win_rec(win_GetCtlHandle(dlg, 1)).frame.data();
    ASSERT_TRUE(ok);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(ok, &down);
    ASSERT_FALSE(win_Exists(dlg)) << "Return clicks the default button, which closes the dialog";
    ASSERT_TRUE(ok) << "the widgets go later, from the event loop";
    log.clear();
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(ok, &up);
    EXPECT_TRUE(errors.empty()) << errors.front().code << ": " << errors.front().message;
    EXPECT_TRUE(log.empty());
}

// Every kind of screen input that Qt may still hand to the widgets of a destroyed window.
TEST_F(LifetimeTest, ScreenInputForADestroyedWindowIsDropped) {
    const Window w = top(50, 50, Handler([this](Window, const Event& e) {
        log.push_back("event " + std::to_string(e.kind));
        return true;
    }));
    QPointer<QWidget> canvas = win_rec(w).canvas;
    win_Destroy(w);
    ASSERT_TRUE(canvas);
    log.clear();
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, canvas->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, at, canvas->mapToGlobal(at), Qt::LeftButton, {}, {});
    QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, {}, {});
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QFocusEvent focus_in(QEvent::FocusIn), focus_out(QEvent::FocusOut);
    for (QEvent* e : std::initializer_list<QEvent*>{&press, &release, &move, &key, &focus_in, &focus_out}) {
        SCOPED_TRACE(int(e->type()));
        QApplication::sendEvent(canvas, e);
    }
    EXPECT_TRUE(errors.empty()) << errors.front().code << ": " << errors.front().message;
    EXPECT_TRUE(log.empty());
}

// Posted events and queued updates wait in the layer's queue; if their window goes before they
// are delivered, they are dropped. Posting to a dead window stays a run-time error of the caller.
TEST_F(LifetimeTest, QueuedEventsOfAWindowDestroyedMeanwhileAreDropped) {
    const Window w = top(50, 50, Handler([this](Window, const Event& e) {
        log.push_back("event " + std::to_string(e.kind));
        return true;
    }));
    flush_events();
    win_PostEvent(w, ev_menu(7));
    post_from_screen(w, ev_menu(8));
    win_Invalidate(w);
    log.clear();
    win_Destroy(w);
    log.clear();
    flush_events();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(errors.empty());
    expect_run_errors({{"post to a dead window", [w] { win_PostEvent(w, ev_menu(7)); }, kErrBadWindow}});
}

// A window destroyed inside a modal dialog that its own mouse handler opened: its widget lives
// until the handler, and the widget's own mouse event that runs it, are over, however the
// dialog's loop runs the event loop meanwhile; then it goes.
TEST_F(LifetimeTest, AWindowDestroyedInsideItsOwnHandlersDialogKeepsItsWidgetUntilTheHandlerIsOver) {
    QPointer<QWidget> canvas;
    bool alive_after_dialog = false;
    const Window w = top(50, 50, Handler([&](Window self, const Event& e) {
        if (e.kind != e_mousedown) return false;
        modals->push([self](const ModalRequest&) {
            in_modal_loop([self] { win_Destroy(self); });
            return answer_button(0);
        });
        dlg_Note("Nuova pagina");
        alive_after_dialog = bool(canvas);
        return true;
    }));
    canvas = win_rec(w).canvas;
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, canvas->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(canvas, &press);
    EXPECT_FALSE(win_Exists(w));
    EXPECT_TRUE(alive_after_dialog) << "the widget went while its handler ran";
    QApplication::processEvents();
    EXPECT_FALSE(canvas) << "the widget goes once no handler runs";
}
