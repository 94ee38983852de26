// Blocking pauses of the program: while one runs, no handler of the program runs; what comes
// from the screen meanwhile is delivered after it, from the event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "gui_fixture.h"
#include "platform/gui/clock.h"
#include "platform/gui/common_dialogs.h"
#include "platform/gui/modal.h"
#include "platform/gui/timer.h"
#include "platform/gui/window_registry.h"

using namespace platform;

class PauseTest : public GuiTest {
protected:
    // A window whose handler logs clicks and ticks, marked with whether a pause was running.
    Window logging_window() {
        return top(50, 50, Handler([this](Window, const Event& e) {
            const char* when = sleeping ? " during" : " after";
            if (e.kind == e_mousedown) log.push_back(std::string("click") + when);
            if (e.kind == e_timer) log.push_back(std::string("tick") + when);
            return e.kind == e_mousedown || e.kind == e_timer;
        }));
    }

    static void post_click(Window w) {
        QWidget* canvas = win_rec(w).canvas;
        const QPointF at(5, 5);
        QApplication::postEvent(canvas, new QMouseEvent(QEvent::MouseButtonPress, at, canvas->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::LeftButton, {}));
    }

    void sleep(std::int64_t ms) {
        sleeping = true;
        vpi_Sleep(ms);
        sleeping = false;
    }

    bool sleeping = false;
};

// On the real clock the sleep runs Qt's event loop to keep the windows painted; a click that Qt
// hands over meanwhile and the ticks of a running timer wait, the ticks falling together into one.
TEST_F(PauseTest, ClickAndTicksDuringARealTimeSleepAreHandledAfterIt) {
    clock_UseVirtual(false);
    const Window w = logging_window();
    const int timer = timer_Set(w, 10);
    post_click(w);
    sleep(60);
    EXPECT_TRUE(log.empty()) << log.front();
    flush_events();
    timer_Kill(timer);
    QCoreApplication::processEvents();  // Qt deletes the killed timer's QTimer from its event loop
    EXPECT_EQ(log, (std::vector<std::string>{"click after", "tick after"}));
    clock_UseVirtual(true);
}

TEST_F(PauseTest, TicksOfAVirtualSleepComeOncePerTimerAfterIt) {
    const Window a = logging_window(), b = logging_window();
    timer_Set(a, 10);
    timer_Set(b, 25);
    sleep(100);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(clock_Now(), 100);
    flush_events();
    EXPECT_EQ(log, (std::vector<std::string>{"tick after", "tick after"}));
}

// A pause may begin inside another; only the end of the outer one releases what waited.
TEST_F(PauseTest, NestedPausesReleaseAtTheOuterEnd) {
    const Window w = logging_window();
    {
        const ProgramPause outer;
        deliver_from_screen(w, ev_mouse(e_mousedown, {1, 1}, 0));
        sleep(5);
        flush_events();
        EXPECT_TRUE(log.empty());
        EXPECT_TRUE(in_program_pause());
    }
    EXPECT_FALSE(in_program_pause());
    flush_events();
    EXPECT_EQ(log, (std::vector<std::string>{"click after"}));
}

// A note that the program gives once the event in hand has ended (dlg_NoteLater) comes, one at a
// time and in order, whatever the notes before it and the pauses and ticks around it do: a note
// raised by a tick while another note is open comes once that note is answered, and a note raised
// inside a blocking pause comes once the pause ends, also when no handler of the program runs
// then.
TEST_F(PauseTest, EveryNoteGivenLaterComesInItsTurn) {
    const Window w = top(50, 50, Handler([](Window, const Event& e) {
        if (e.kind != e_timer) return false;
        dlg_NoteLater("tick");
        return true;
    }));
    std::vector<std::string> shown;
    int timer = 0;
    // The first note stays open while a tick of the page raises the next.
    modals->push([&](const ModalRequest& r) {
        shown.push_back(r.text);
        timer = timer_Set(w, 10);
        clock_Advance(10);
        timer_Kill(timer);
        flush_events();
        EXPECT_EQ(shown.size(), 1u) << "a note came over the open one";
        return answer_button(0);
    });
    for (int note = 0; note < 2; ++note)
        modals->push([&](const ModalRequest& r) {
            shown.push_back(r.text);
            return answer_button(0);
        });
    dlg_NoteLater("suoni");
    flush_events();
    EXPECT_EQ(shown, (std::vector<std::string>{"suoni", "tick"}));

    {
        const ProgramPause pause;
        dlg_NoteLater("video");
        QCoreApplication::processEvents();  // the flush that the event loop runs during the pause
        EXPECT_EQ(shown.size(), 2u) << "a note came during a pause";
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, (std::vector<std::string>{"suoni", "tick", "video"})) << "the note raised in a pause never came";
}
