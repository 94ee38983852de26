// Windows, handlers, events and the update queue of the window layer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include "gui_fixture.h"
#include "pagedb/run_error.h"
#include "platform/gui/canvas_widget.h"
#include "platform/gui/dialog.h"
#include "platform/gui/draw.h"
#include "platform/gui/gui_errors.h"
#include "platform/gui/picture.h"
#include "platform/gui/scroll.h"
#include "platform/gui/timer.h"
#include "platform/gui/window_registry.h"

using namespace platform;

namespace {

// Only the kind is set and the other fields keep what Event's own initialisation gives them, which
// is enough for e_closerequest, the one kind built this way here.
Event plain(EventKind kind) {
    Event e;
    e.kind = kind;
    return e;
}

}  // namespace

// Clauses are asked in the order they were added, and the first that returns true ends the run and
// makes win_SendEvent return true. If none does, every clause has been asked and the call returns
// false.
TEST_F(GuiTest, ClausesRunInOrderUntilOneHandles) {
    std::vector<std::string>& calls = log;
    auto clause = [&calls](const char* name, int takes) {
        return [&calls, name, takes](Window, const Event& e) {
            // Other kinds of event are passed over unrecorded, so whatever else the window
            // receives cannot add names to the expected lists.
            if (e.kind != e_menu) return false;
            calls.push_back(name);
            return e.command == takes;
        };
    };
    Handler h;
    h.add_clause(clause("a", 1));
    h.add_clause(clause("b", 2));
    h.add_clause(clause("c", -1));
    const Window w = top(50, 50, h);

    // Command 2: "a" takes 1 and returns false, "b" takes 2 and returns true, so "c" is not asked.
    EXPECT_TRUE(win_SendEvent(w, ev_menu(2)));
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    calls.clear();
    // Command 9 matches none of 1, 2 and -1, so all three names are logged and the result is
    // false.
    EXPECT_FALSE(win_SendEvent(w, ev_menu(9)));
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
}

// A handler's false result lets the window layer apply its default: a close request then destroys
// the window, while a menu command has no default effect. A true result suppresses the default, so
// the same close request leaves the window standing.
TEST_F(GuiTest, DefaultProcessingWhenNoClauseHandles) {
    struct Case {
        const char* name;
        Event event;
        // The child's handler returns this value for each event it gets, whatever the kind.
        bool handled_by_clause;
        bool window_survives;
    };
    const Case cases[] = {
        {"unhandled close request closes", plain(e_closerequest), false, false},
        {"handled close request keeps the window", plain(e_closerequest), true, true},
        {"unhandled menu command does nothing", ev_menu(10601), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int parent_menus = 0;
        // The parent counts menu events to show that a command the child leaves is not handed up
        // to it. Keys behave differently: a child's unhandled keys do reach its parent, as a later
        // test checks.
        const Window parent = top(100, 100, Handler([&](Window, const Event& e) {
            if (e.kind == e_menu) ++parent_menus;
            return true;
        }));
        // A local copy gives the lambda a plain bool to capture by value, so the handler holds no
        // reference to the loop's case.
        const bool handled = c.handled_by_clause;
        const Window child = make(win_Create(w_Child, {0, 0, 20, 20}, "", 0, parent, {1},
                                             Handler([handled](Window, const Event&) { return handled; })));
        win_SendEvent(child, c.event);
        EXPECT_EQ(win_Exists(child), c.window_survives);
        EXPECT_EQ(parent_menus, 0);
    }
}

// The handler runs inside win_SendEvent, on the caller's stack, and may send to its own window
// again. The inner call completes before the outer one goes on, which gives the nested order in 1,
// in 2, out 2, out 1; a queued event would give in 1, out 1, in 2, out 2.
TEST_F(GuiTest, SendEventIsSynchronousAndReentrant) {
    Handler h([&](Window w, const Event& e) {
        if (e.kind != e_menu) return false;
        log.push_back("in " + std::to_string(e.command));
        // Command 2 sends nothing further, so the nesting stops at two levels.
        if (e.command == 1) win_SendEvent(w, ev_menu(2));
        log.push_back("out " + std::to_string(e.command));
        return true;
    });
    const Window w = top(50, 50, h);
    win_SendEvent(w, ev_menu(1));
    EXPECT_EQ(log, (std::vector<std::string>{"in 1", "in 2", "out 2", "out 1"}));
}

// A false result normally passes the event to the next clause, but once the window is gone no
// further clause may run for that event. The handle is dead by the time win_SendEvent returns
// false.
TEST_F(GuiTest, ClauseThatDestroysItsWindowEndsTheRun) {
    // With static storage the flag needs no capture and outlives the test body, so the second
    // clause can write to it at any point of the window's life.
    static bool later_clause_ran;
    // A static is initialised once per process, so a repeated run of the test needs this reset.
    later_clause_ran = false;
    Handler h;
    h.add_clause([](Window w, const Event& e) {
        if (e.kind == e_menu) win_Destroy(w);
        return false;
    });
    // Only a menu event can raise the flag; other events may pass through this clause without
    // spoiling the check.
    h.add_clause([&](Window, const Event& e) { later_clause_ran |= e.kind == e_menu; return false; });
    const Window w = top(50, 50, h);
    EXPECT_FALSE(win_SendEvent(w, ev_menu(1)));
    EXPECT_FALSE(win_Exists(w));
    EXPECT_FALSE(later_clause_ran);
}

// Invalid areas gather in one pending rectangle per window, and a single e_update carries it when
// the queue is flushed. Validating an area that covers the pending rectangle cancels the update
// altogether.
TEST_F(GuiTest, InvalidationsQueueOneUpdateWithTheUnitedRectangle) {
    std::vector<Rct> updates;
    const Window w = top(200, 100, Handler([&updates](Window, const Event& e) {
        if (e.kind == e_update) updates.push_back(e.rect);
        return e.kind == e_update;
    }));
    // The first drawing of the new window has to be taken out of the queue here, or its full
    // rectangle would swallow the smaller areas invalidated below.
    flush_events();
    ASSERT_EQ(updates, (std::vector<Rct>{{0, 0, 200, 100}})) << "a new visible window is drawn once";

    updates.clear();
    // The union takes the smallest left and top, 10 and 5, and the largest right and bottom. The
    // third rectangle is cut from 400,400 to 200,100, so the single update is {10, 5, 200, 100}.
    win_Invalidate(w, {10, 10, 20, 20});
    win_Invalidate(w, {50, 5, 60, 15});
    win_Invalidate(w, {190, 90, 400, 400});  // clipped to the client area
    EXPECT_TRUE(updates.empty()) << "updates wait for the loop";
    flush_events();
    EXPECT_EQ(updates, (std::vector<Rct>{{10, 5, 200, 100}}));

    updates.clear();
    win_Invalidate(w, {10, 10, 20, 20});
    // {0, 0, 30, 30} covers the whole pending {10, 10, 20, 20}, so nothing is left to update.
    win_ValidateRect(w, {0, 0, 30, 30});
    flush_events();
    EXPECT_TRUE(updates.empty());
}

// The error code follows the kind of handle: calls that take a window report kErrBadWindow, those
// that take a picture or a timer id report kErrInvalidHandle. So timer_Set on a dead window is a
// window error, while timer_Kill with an unknown id is a handle error.
TEST_F(GuiTest, CallsOnDestroyedHandlesRaiseRunErrors) {
    const Window w = top(30, 30);
    win_Destroy(w);
    const Picture p = pict_Empty();
    pict_Destroy(p);
    expect_run_errors({
        {"destroy twice", [&] { win_Destroy(w); }, kErrBadWindow},
        {"send event", [&] { win_SendEvent(w, ev_menu(1)); }, kErrBadWindow},
        {"client rect", [&] { win_GetClientRect(w); }, kErrBadWindow},
        {"draw", [&] { draw_Rect(w, {0, 0, 5, 5}); }, kErrBadWindow},
        {"invalidate", [&] { win_Invalidate(w); }, kErrBadWindow},
        {"timer", [&] { timer_Set(w, 100); }, kErrBadWindow},
        {"picture size", [&] { pict_GetSize(p); }, kErrInvalidHandle},
        {"destroy picture twice", [&] { pict_Destroy(p); }, kErrInvalidHandle},
        {"kill unknown timer", [&] { timer_Kill(987654); }, kErrInvalidHandle},
    });
}

// Destroying a parent takes its children with it. The parent's handler hears e_destroy first, so
// it gets the event before its child does, and timers set on the child end too.
TEST_F(GuiTest, DestroyReachesChildrenAfterTheParent) {
    auto logger = [this](const char* name) {
        return Handler([this, name](Window, const Event& e) {
            if (e.kind == e_destroy) log.push_back(name);
            return false;
        });
    };
    const Window parent = top(100, 100, logger("parent"));
    const Window child = win_Create(w_Child, {10, 10, 50, 50}, "", 0, parent, {1}, logger("child"));
    // The timer belongs to the child, which is destroyed only through its parent, so this also
    // checks that the indirect path releases timers.
    const int timer = timer_Set(child, 50);
    win_Destroy(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "child"}));
    EXPECT_FALSE(win_Exists(child));
    EXPECT_THROW(timer_Kill(timer), pagedb::RunError) << "a destroyed window's timers stop";
}

// A RunError thrown while an update is handled does not leave flush_events. It is recorded once
// with its code and message, and the window lives on.
TEST_F(GuiTest, UntrappedErrorsOfHandlersGoToTheErrorReport) {
    const Window w = top(40, 40, Handler([](Window, const Event& e) -> bool {
        if (e.kind == e_update) throw pagedb::RunError(1401, "bad term");
        return false;
    }));
    flush_events();
    // The size is asserted, not merely expected, because the next lines read errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, 1401);
    EXPECT_EQ(errors[0].message, "bad term");
    EXPECT_TRUE(win_Exists(w));
}

// The rectangle given to win_Create is the child's client area measured in the parent's client
// area. {40, 30, 140, 90} thus gives a client area of 100 by 60 that starts at 0,0 in the child's
// own coordinates, and the border adds one unit on each side around it.
TEST_F(GuiTest, ChildWindowsUseTheParentsClientCoordinates) {
    const Window parent = top(300, 200);
    const Window child = make(win_Create(w_Child, {40, 30, 140, 90}, "scorri", 0, parent, {1, 18, 17}, {}));
    EXPECT_EQ(win_GetClientRect(child), (Rct{0, 0, 100, 60}));
    EXPECT_EQ(win_GetOuterRect(child), (Rct{39, 29, 141, 91})) << "the border lies outside the client area";
    EXPECT_EQ(win_GetParent(child), parent);
    EXPECT_EQ(win_GetText(child), "scorri");
    // Mapping to the parent adds the child's origin 40,30, so 5,7 becomes 45,37.
    EXPECT_EQ(win_MapPoints(child, parent, {{0, 0}, {5, 7}}), (std::vector<Pnt>{{40, 30}, {45, 37}}));
}

TEST_F(GuiTest, ResizingKeepsWhatIsDrawnAndSendsSize) {
    const Window w = top(60, 40, Handler([this](Window, const Event& e) {
        if (e.kind == e_size) log.push_back(std::to_string(e.width) + "x" + std::to_string(e.height));
        return false;
    }));
    // Colours hold red in the low byte, so 255 is red and 0xFFFFFF is white. Pen and brush share
    // the colour so that the rectangle is red up to its edge.
    win_SetBrush(w, {pat_Solid, 255});
    win_SetPen(w, {1, ps_Solid, 255});
    draw_Rect(w, {0, 0, 10, 10});
    win_Move(w, {0, 0, 120, 80});
    EXPECT_EQ(win_GetClientRect(w), (Rct{0, 0, 120, 80}));
    EXPECT_EQ(win_GetPixel(w, {5, 5}), 255u);
    // The point 100,70 lies outside the old 60 by 40 area, so it shows that the area gained by
    // growing is filled with the background.
    EXPECT_EQ(win_GetPixel(w, {100, 70}), 0xFFFFFFu);
    ASSERT_FALSE(log.empty());
    // The last size is the one that counts; earlier e_size events, if the window got them on the
    // way, do not matter.
    EXPECT_EQ(log.back(), "120x80");
}

// A window nobody drew on is its background everywhere, on the screen and to every reading,
// whatever sizes it went through and after an erase; drawing after that lands on that background.
TEST_F(GuiTest, AWindowNeverDrawnOnIsItsBackgroundAtEverySize) {
    const Window w = top(60, 40);
    // Shrinking to 30 by 20 before growing to 120 by 80 checks that neither the area cut off nor
    // the area gained comes back with anything but the background.
    win_Move(w, {0, 0, 30, 20});
    win_Move(w, {0, 0, 120, 80});
    win_Erase(w);
    QWidget* canvas = win_rec(w).canvas;
    QApplication::processEvents();
    // The conversion to RGB32 gives opaque pixels, so they can be compared directly with qRgb
    // values.
    const QImage shown = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(120, 80));
    // The points are the first pixel, the last one of the original 60 by 40 size, which the
    // shrinking cut off, and the last one of the final size.
    for (const QPoint p : {QPoint(0, 0), QPoint(59, 39), QPoint(119, 79)}) EXPECT_EQ(shown.pixel(p), qRgb(255, 255, 255));
    EXPECT_EQ(win_GetPixel(w, {119, 79}), 0xFFFFFFu);
    win_SetBrush(w, {pat_Solid, 255});
    win_SetPen(w, {1, ps_Solid, 255});
    draw_Rect(w, {100, 60, 110, 70});
    EXPECT_EQ(win_GetPixel(w, {105, 65}), 255u);
    EXPECT_EQ(win_GetPixel(w, {50, 30}), 0xFFFFFFu);
    const Picture captured = pict_GetFromWin(w, Rct{0, 0, 120, 80});
    // The picture is read through Qt, whose qRgb takes red first: window colour 255 comes back as
    // qRgb(255, 0, 0).
    EXPECT_EQ(pict_Image(captured).pixel(105, 65), qRgb(255, 0, 0));
    EXPECT_EQ(pict_Image(captured).pixel(10, 10), qRgb(255, 255, 255));
    pict_Destroy(captured);
}

// A document window in the task window follows the same rule as a child: the rectangle from 20,40
// to 420,340 is its client area, 400 by 300, and its origin maps to 20,40 in the task window.
TEST_F(GuiTest, DocumentWindowsOfTheTaskWindowGetTheirClientRectangle) {
    const Window task = make(task_Create({9, 4}, {}, 0, "Pelagrin"));
    EXPECT_EQ(vpi_GetTaskWin(), task);
    const Window doc = make(win_Create(w_TopLevel, {20, 40, 420, 340}, "pagina.pag", 0, task, {3, 9, 4, 17}, {}));
    EXPECT_EQ(win_GetParent(doc), task);
    EXPECT_EQ(win_GetClientRect(doc), (Rct{0, 0, 400, 300}));
    EXPECT_EQ(win_MapPoints(doc, task, {{0, 0}}), (std::vector<Pnt>{{20, 40}}));
}

// A bar is shown only while its range is not empty. A user's action is reported to the handler
// with the position it asks for, but the bar keeps its own position until the program sets it.
TEST_F(GuiTest, ScrollBarsShowWithARangeAndReportWhatTheUserDoes) {
    const Window parent = top(300, 200);
    const Window w = make(win_Create(w_Child, {10, 10, 110, 60}, "scroll_img", 0, parent, {1, 18, 17, 8},
                                     Handler([this](Window, const Event& e) {
                                         if (e.kind != e_vscroll) return false;
                                         log.push_back(std::to_string(e.scroll_code) + "@" + std::to_string(e.scroll_pos));
                                         return true;
                                     })));
    EXPECT_EQ(win_GetClientRect(w), (Rct{0, 0, 100, 50})) << "bars lie outside the client area";
    EXPECT_FALSE(win_ScrollBarShown(w, sb_Vert));
    win_SetScrollRange(w, sb_Vert, 0, 80);
    EXPECT_TRUE(win_ScrollBarShown(w, sb_Vert));
    win_SetScrollPos(w, sb_Vert, 5);
    // From position 5 a line down asks for 6, logged as code 1 at position 6; win_GetScrollPos
    // still gives 5.
    win_ScrollAction(w, sb_Vert, sc_LineDown);
    EXPECT_EQ(log, (std::vector<std::string>{"1@6"}));
    EXPECT_EQ(win_GetScrollPos(w, sb_Vert), 5) << "the program moves the bar";
    // A range from 0 to 0 leaves nothing to scroll, so the bar goes away again.
    win_SetScrollRange(w, sb_Vert, 0, 0);
    EXPECT_FALSE(win_ScrollBarShown(w, sb_Vert));
    win_SetScrollRange(w, sb_Horz, 0, 10);  // no horizontal bar: nothing happens
    EXPECT_EQ(win_GetScrollRange(w, sb_Horz).max, 0);
}

TEST_F(GuiTest, ChildrenOfTheDesktopStandOnTheScreen) {
    const Rct screen = vpi_GetScreenRect();
    // The rectangle is built around the middle of the screen and reaches 109 and 77 units to each
    // side, hence the client area of 218 by 154.
    const int cx = (screen.left + screen.right) / 2, cy = (screen.top + screen.bottom) / 2;
    const Window desktop = vpi_GetDesktopWin();
    EXPECT_EQ(win_GetClientRect(desktop).width(), screen.width());
    const Window splash = make(win_Create(w_Child, {cx - 109, cy - 77, cx + 109, cy + 77}, "", 0, desktop, {1}, {}));
    EXPECT_EQ(win_GetClientRect(splash), (Rct{0, 0, 218, 154}));
    // The desktop's client coordinates serve as screen coordinates, so the child's origin maps
    // back to the very corner it was created with.
    EXPECT_EQ(win_MapPoints(splash, desktop, {{0, 0}}), (std::vector<Pnt>{{cx - 109, cy - 77}}));
}

// Plain keys and their Ctrl forms may have different codes: Left is 304 alone and 313 with Ctrl.
// Function keys are numbered on from k_F1, so F7 is k_F1 + 6. Ctrl with a letter gives the letter
// itself, and a modifier pressed alone gives 0, no key.
TEST(KeyCodes, QtKeysBecomeTheProgramsKeyCodes) {
    struct Case {
        int qt_key;
        Qt::KeyboardModifiers mods;
        int code;
    };
    const Case cases[] = {
        {Qt::Key_Delete, {}, k_Del},          {Qt::Key_Up, {}, 301},
        {Qt::Key_Down, {}, 302},              {Qt::Key_Right, {}, 303},
        {Qt::Key_Left, {}, 304},              {Qt::Key_Left, Qt::ControlModifier, 313},
        {Qt::Key_Right, Qt::ControlModifier, 314}, {Qt::Key_F7, {}, k_F1 + 6},
        {Qt::Key_Escape, {}, k_Esc},          {Qt::Key_N, Qt::ControlModifier, 'N'},
        {Qt::Key_Shift, {}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(key_code(c.qt_key, c.mods), c.code) << c.qt_key;
    // Shift with Alt gives 5, and Shift with Ctrl gives 3 in the mouse test below, which fits a
    // mask of 1 for Shift, 2 for Ctrl and 4 for Alt.
    EXPECT_EQ(shift_state(Qt::ShiftModifier | Qt::AltModifier), 5);
}

// Accelerators listen to the Qt key of their code: that key must give the code back.
TEST(KeyCodes, EveryKeyCodeHasAQtKeyThatGivesItBack) {
    const int codes[] = {k_Back, k_Tab, k_Enter, k_Esc, k_Del, k_Up, k_Down, k_Right, k_Left, k_Home,
                         k_End, k_PgUp, k_PgDn, k_Ins, k_F1, k_F1 + 11, 'N', '5'};
    // The way back uses no modifiers, so the code of 'N' must come from the bare key as well as
    // from Ctrl+N.
    for (int code : codes) EXPECT_EQ(key_code(qt_key_of(code), {}), code) << code;
    // Qt has separate keys for the main Return and the keypad's Enter. The round trip does not
    // tell which was chosen, so it is pinned here.
    EXPECT_EQ(qt_key_of(k_Enter), Qt::Key_Return);
}

// Qt events are sent straight to the canvas, the widget that takes a window's input, and must come
// out as the window layer's own events with button, shift state, position and key code translated.
TEST_F(GuiTest, ScreenInputReachesTheHandlerAsEvents) {
    const Window w = top(100, 100, Handler([this](Window, const Event& e) {
        if (e.kind == e_mousedown) log.push_back("down " + std::to_string(e.button) + " " + std::to_string(e.shift) + " " +
                                                 std::to_string(e.point.x) + "," + std::to_string(e.point.y));
        if (e.kind == e_char || e.kind == e_keydown)
            log.push_back((e.kind == e_char ? "char " : "key ") + std::to_string(e.key));
        return false;
    }));
    QWidget* canvas = win_rec(w).canvas;
    // The right button is reported as 1, and Shift with Ctrl as 3, at the same 12,34 that the
    // canvas received.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(12, 34), canvas->mapToGlobal(QPointF(12, 34)), Qt::RightButton,
                      Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
    QApplication::sendEvent(canvas, &press);
    // One key press yields two events: e_keydown with the key's code, 67 for C, then e_char with
    // the text's character, which for Ctrl+C is 3.
    QKeyEvent ctrl_c(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "\x03");
    QApplication::sendEvent(canvas, &ctrl_c);
    EXPECT_EQ(log, (std::vector<std::string>{"down 1 3 12,34", "key 67", "char 3"}));
}

// Handlers draw outside paint events (on a click, a key, a timer tick); the screen copy must
// follow, or the desktop keeps showing the page as it was before.
TEST_F(GuiTest, DrawingDoneOnAScreenEventIsRepaintedOnTheScreen) {
    const Window w = top(60, 60, Handler([](Window w, const Event& e) {
        if (e.kind != e_mousedown) return false;
        win_SetBrush(w, {pat_Solid, 255});
        // The handler draws without calling win_Invalidate, so a repaint can come only from the
        // drawing call itself.
        draw_Rect(w, {0, 0, 20, 20});
        return true;
    }));
    QWidget* canvas = win_rec(w).canvas;
    // Paints still due from the window's creation are used up before the counter is installed;
    // otherwise they could pass for the repaint after the click.
    QApplication::processEvents();
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++paints;
            // Returning false lets the event through to the canvas, so counting does not stop the
            // painting.
            return false;
        }
    } counter;
    canvas->installEventFilter(&counter);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), canvas->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &press);
    QApplication::processEvents();
    // The counter lives on this stack frame, so it is taken off before the canvas can outlast it.
    // How many paints arrive is up to Qt; one is enough.
    canvas->removeEventFilter(&counter);
    EXPECT_GT(counter.paints, 0);
}

// A child window with a title bar answers a click on its boxes, also when the pointer already
// rested there before the press (the window opened under it): the close box asks it to close
// (with no handler, it goes), the others maximise and minimise it.
TEST_F(GuiTest, TheBoxesOfATitledChildAnswerAClickWhereThePointerRests) {
    const struct {
        QStyle::SubControl box;
        const char* name;
    } cases[] = {{QStyle::SC_TitleBarCloseButton, "close"},
                 {QStyle::SC_TitleBarMaxButton, "maximise"},
                 {QStyle::SC_TitleBarMinButton, "minimise"}};
    const Window parent = top(400, 300);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Window child = make(win_Create(w_Child, {20, 40, 320, 240}, "grafici", 0, parent,
                                             {wsf_TitleBar, wsf_Close, wsf_Maximize, wsf_Minimize, wsf_Border}, {}));
        flush_events();
        // A child with a title bar is framed by a QMdiSubWindow, which handles clicks on the
        // caption, so the mouse events go to the frame and not to the canvas.
        auto* sub = qobject_cast<QMdiSubWindow*>(win_rec(child).frame.data());
        ASSERT_TRUE(sub);
        QStyleOptionTitleBar bar;
        bar.initFrom(sub);
        // The style places the boxes according to the window flags. Without them the rectangle
        // asked for below would not match the boxes this frame really has.
        bar.titleBarFlags = sub->windowFlags();
        bar.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, sub));
        const QPointF at = sub->style()->subControlRect(QStyle::CC_TitleBar, &bar, c.box, sub).center();
        // No mouse move is sent before the press, which stands for a pointer that was already
        // resting on the box. The release reports no button as held any more.
        QMouseEvent press(QEvent::MouseButtonPress, at, sub->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent release(QEvent::MouseButtonRelease, at, sub->mapToGlobal(at), Qt::LeftButton, {}, {});
        QApplication::sendEvent(sub, &press);
        QApplication::sendEvent(sub, &release);
        flush_events();
        if (c.box == QStyle::SC_TitleBarCloseButton) {
            EXPECT_FALSE(win_Exists(child));
            // After the close box the frame may be gone with the window, so sub must not be
            // touched again.
            continue;
        }
        ASSERT_TRUE(win_Exists(child));
        // Each box must set its own state and leave the other alone: after the maximise box
        // isMaximized is true and isMinimized false, and the reverse after the minimise box.
        EXPECT_EQ(sub->isMaximized(), c.box == QStyle::SC_TitleBarMaxButton);
        EXPECT_EQ(sub->isMinimized(), c.box == QStyle::SC_TitleBarMinButton);
        win_Destroy(child);
    }
}

// Of two titled children that overlap, the one pressed (on its caption or in its client area)
// comes in front of the other, as the screen shows the parent.
TEST_F(GuiTest, APressedTitledChildComesInFront) {
    const Window parent = top(400, 300);
    const StyleFlags titled{wsf_TitleBar, wsf_Close, wsf_Border};
    const Window lower = make(win_Create(w_Child, {20, 40, 220, 240}, "a", 0, parent, titled, {}));
    const Window upper = make(win_Create(w_Child, {120, 60, 320, 260}, "b", 0, parent, titled, {}));
    // The low byte is red and the high one blue, so lower is red and upper is blue, and the colour
    // at a shared point tells which one is in front.
    win_Clear(lower, 255);
    win_Clear(upper, 0xFF0000);
    flush_events();
    // Reads one pixel of the parent as shown, with its children on it, and destroys the picture
    // before returning, so repeated calls leave no pictures behind.
    const auto front_at = [&](Pnt p) {
        const Picture shown = pict_GetShownFromWin(parent, {0, 0, 400, 300});
        const QRgb colour = pict_Image(shown).pixel(p.x, p.y);
        pict_Destroy(shown);
        return colour;
    };
    // The children share the area from 120,60 to 220,240, and this is its middle.
    const Pnt overlap{170, 150};
    ASSERT_EQ(front_at(overlap), qRgb(0, 0, 255)) << "the newer child stands in front";
    const auto press = [](QWidget* target, QPointF at) {
        QMouseEvent down(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QMouseEvent up(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, {}, {});
        QApplication::sendEvent(target, &down);
        QApplication::sendEvent(target, &up);
        flush_events();
    };
    // The canvas receives this press, not the frame, so the raising must also work when the click
    // lands in the client area.
    press(win_rec(lower).canvas, {10, 10});
    EXPECT_EQ(front_at(overlap), qRgb(255, 0, 0)) << "a press in the client area";
    auto* upper_frame = qobject_cast<QMdiSubWindow*>(win_rec(upper).frame.data());
    ASSERT_TRUE(upper_frame);
    // This press goes to the frame at a point on its caption, and brings upper back over lower.
    press(upper_frame, {60, 5});
    EXPECT_EQ(front_at(overlap), qRgb(0, 0, 255)) << "a press on the caption";
}

namespace {

// The keys a window's handler is given, as "key N" and "char N".
Handler key_log(std::vector<std::string>& log, bool handles) {
    // The log is held by reference, so the vector must outlive the window's last key event. Other
    // kinds return false before the log is touched.
    return Handler([&log, handles](Window, const Event& e) {
        if (e.kind != e_char && e.kind != e_keydown) return false;
        log.push_back((e.kind == e_char ? "char " : "key ") + std::to_string(e.key));
        return handles;
    });
}

// Sends the press without a release. The character event comes from the text: with an empty one,
// as for F4, the window gets only "key N".
void press_key(QWidget* target, Qt::Key key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
}

}  // namespace

// Tab is a key of the window that has the focus, as any other: it reaches the handler and the
// focus stays (Qt would move it on to the next widget). In a dialog it moves among the controls.
TEST_F(GuiTest, TabIsAKeyOfAWindowAndMovesTheFocusOnlyInADialog) {
    std::vector<std::string> log;
    const Window w = top(200, 100, key_log(log, true));
    // The child gives Qt another widget the focus could move to, without which a Tab that wrongly
    // moved it might go unnoticed.
    const Window child = make(win_Create(w_Child, {10, 10, 60, 60}, "c", 0, w, {}, {}));
    QWidget* canvas = win_rec(w).canvas;
    canvas->activateWindow();
    win_SetFocus(w);
    QApplication::processEvents();
    // Without the focus at the start the check after Tab would prove nothing, so the test stops
    // here if it was not given.
    ASSERT_EQ(win_GetFocus(), w);
    press_key(canvas, Qt::Key_Tab, "\t");
    QApplication::processEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"key " + std::to_string(k_Tab), "char 9"}));
    EXPECT_EQ(win_GetFocus(), w) << "the focus moved on to " << win_GetFocus().id << " (child " << child.id << ")";

    DialogDesc d;
    d.rect = {0, 0, 200, 100};
    d.controls = {dialog_control(101, ctl_Edit, {10, 10, 90, 30}), dialog_control(102, ctl_Edit, {10, 40, 90, 60})};
    const Window dialog = make(win_CreateDynDialog(w_ModelessDialog, d, {}, {}, 0));
    QWidget* first = win_rec(win_GetCtlHandle(dialog, 101)).frame;
    QWidget* second = win_rec(win_GetCtlHandle(dialog, 102)).frame;
    win_rec(dialog).canvas->activateWindow();
    first->setFocus();
    QApplication::processEvents();
    // The focus is read per window through focusWidget(), which does not depend on whether the
    // dialog is the active window on the desktop.
    ASSERT_EQ(first->window()->focusWidget(), first);
    press_key(first, Qt::Key_Tab, "\t");
    QApplication::processEvents();
    EXPECT_EQ(second->window()->focusWidget(), second) << "Tab did not move to the next field";
}

// A child window that leaves a key (a video, a chart: their handlers take no key) hands it on to
// the window it stands in, so the page's keys work while the child has the focus after a click on
// it; a key the child takes stays with it.
TEST_F(GuiTest, AKeyAChildWindowLeavesGoesToTheWindowItStandsIn) {
    for (const bool child_handles : {false, true}) {
        SCOPED_TRACE(child_handles ? "the child takes its keys" : "the child leaves its keys");
        std::vector<std::string> page_keys, child_keys;
        const Window page = top(300, 200, key_log(page_keys, true));
        // One child is plain and the other has a title bar and border, since the two are framed
        // differently and a key has to get through to the page from both.
        const Window video = make(win_Create(w_Child, {10, 10, 110, 90}, "video", 0, page, {}, key_log(child_keys, child_handles)));
        const Window chart = make(win_Create(w_Child, {120, 10, 280, 190}, "grafici", 0, page,
                                             {wsf_TitleBar, wsf_Close, wsf_Border}, key_log(child_keys, child_handles)));
        for (const Window child : {video, chart}) {
            page_keys.clear();
            child_keys.clear();
            press_key(win_rec(child).canvas, Qt::Key_F4);
            press_key(win_rec(child).canvas, Qt::Key_Escape, "\x1b");
            // F4 carries no text and gives one entry; Escape carries character 27 and gives two.
            // Each child must log these three, and the page gets the same three only when the
            // child returned false.
            const std::vector<std::string> keys{"key " + std::to_string(k_F1 + 3), "key " + std::to_string(k_Esc), "char 27"};
            EXPECT_EQ(child_keys, keys);
            EXPECT_EQ(page_keys, child_handles ? std::vector<std::string>{} : keys);
            // Tab as well, which the frame of a bordered or titled child would take to move the focus.
            page_keys.clear();
            press_key(win_rec(child).canvas, Qt::Key_Tab);
            // Only the key entry is looked for, so the check does not depend on what else the page
            // may be sent with Tab.
            const bool tab_reached_page =
                std::find(page_keys.begin(), page_keys.end(), "key " + std::to_string(k_Tab)) != page_keys.end();
            EXPECT_EQ(tab_reached_page, !child_handles);
        }
    }
}

// A chart over a page's links can be moved off them: a drag of its caption moves it in its
// parent, and the window hears of its move.
TEST_F(GuiTest, ATitledChildMovesWithADragOfItsCaption) {
    std::vector<Pnt> moves;
    const Window parent = top(640, 480);
    const Window child = make(win_Create(w_Child, {60, 30, 600, 470}, "grafici", 0, parent,
                                         {wsf_Border, wsf_TitleBar, wsf_Maximize, wsf_Minimize, wsf_Close},
                                         Handler([&](Window, const Event& e) {
                                             if (e.kind == e_move) moves.push_back(e.point);
                                             return false;
                                         })));
    flush_events();
    auto* sub = qobject_cast<QMdiSubWindow*>(win_rec(child).frame.data());
    ASSERT_TRUE(sub);
    // The position is taken after the flush, once the frame has been laid out, so the difference
    // below comes from the drag alone.
    const QPoint before = sub->pos();
    // Half the title bar's height puts the grip on the caption, clear of the top border, where a
    // drag would resize.
    const QPointF grip(100, sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub) / 2);
    // As in real input, a move names no button of its own and reports the held ones separately.
    // The global position is worked out at each call, so it follows the frame when it has already
    // moved.
    const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        QMouseEvent e(type, at, sub->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
        QApplication::sendEvent(sub, &e);
    };
    send(QEvent::MouseMove, grip, Qt::NoButton);
    send(QEvent::MouseButtonPress, grip, Qt::LeftButton);
    // The sub-window follows the pointer's moves in its own coordinates, which move with it.
    send(QEvent::MouseMove, grip + QPointF(0, 100), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, grip + QPointF(0, 100), Qt::NoButton);
    flush_events();
    EXPECT_EQ(sub->pos(), before + QPoint(0, 100));
    ASSERT_FALSE(moves.empty());
    // The handler hears the new place in the parent's coordinates; the last move counts, as a drag
    // may send several.
    EXPECT_EQ(moves.back().y, before.y() + 100);
}
