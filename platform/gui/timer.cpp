#include "platform/gui/timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>

#include "platform/gui/clock.h"
#include "platform/gui/gui_errors.h"
#include "platform/gui/window.h"
#include "platform/gui/window_registry.h"

namespace platform {

namespace {

// A timer may be stopped from its own tick, so its QTimer is deleted once no handler runs.
struct DeleteLater {
    void operator()(QTimer* t) const {
        t->stop();
        dispose_later(t);
    }
};

struct TimerRec {
    Window window;
    std::int64_t period = 0;
    std::int64_t due = 0;                        // virtual clock
    std::unique_ptr<QTimer, DeleteLater> qtimer;  // real clock
};

struct Clock {
    bool is_virtual = false;
    std::int64_t virtual_now = 0;
    QElapsedTimer real;
    std::map<int, TimerRec> timers;
    int next_id = 1;
    std::function<void()> sleep_watcher;
};

Clock& clock() {
    static Clock c;
    if (!c.real.isValid()) c.real.start();
    return c;
}

void fire(int id) {
    auto it = clock().timers.find(id);
    if (it == clock().timers.end()) return;
    Event e = ev_plain(e_timer);
    e.id = id;
    deliver_from_screen(it->second.window, e);
}

TimerRec& timer_rec(int id) {
    auto it = clock().timers.find(id);
    if (it == clock().timers.end()) raise_gui_error(kErrInvalidHandle, "timer " + std::to_string(id) + " does not exist");
    return it->second;
}

// The running timer that falls due first, not later than `limit`; 0 when none.
int next_due(std::int64_t limit) {
    int best = 0;
    std::int64_t best_due = limit + 1;
    for (const auto& [id, t] : clock().timers)
        if (t.due < best_due) best = id, best_due = t.due;
    return best;
}

}  // namespace

std::int64_t clock_Now() { return clock().is_virtual ? clock().virtual_now : clock().real.elapsed(); }

void clock_UseVirtual(bool on) {
    clock().is_virtual = on;
    clock().virtual_now = 0;
}

bool clock_IsVirtual() { return clock().is_virtual; }

void clock_Advance(std::int64_t ms) {
    Clock& c = clock();
    const std::int64_t target = c.virtual_now + std::max<std::int64_t>(ms, 0);
    while (const int id = next_due(target)) {
        TimerRec& t = c.timers.at(id);
        c.virtual_now = t.due;
        t.due += t.period;
        fire(id);
    }
    c.virtual_now = target;
}

void clock_WatchSleeps(std::function<void()> watcher) { clock().sleep_watcher = std::move(watcher); }

void vpi_Sleep(std::int64_t ms) {
    const ProgramPause pause;
    if (clock().is_virtual) {
        clock_Advance(ms);
        if (clock().sleep_watcher) clock().sleep_watcher();
        return;
    }
    if (!QCoreApplication::instance()) return;
    present_changes();
    // Qt's events are processed meanwhile, so the windows paint; input stays queued in the window
    // system, and the ticks and events that reach the layer wait for the pause's end. (Not a
    // nested event loop: once the application was asked to quit, such a loop would return at once.)
    const std::int64_t end = clock_Now() + std::max<std::int64_t>(ms, 0);
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    for (std::int64_t left = end - clock_Now(); left > 0; left = end - clock_Now()) {
        wake.start(std::chrono::milliseconds(left));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
}

int timer_Set(Window w, std::int64_t ms) {
    win_rec(w);
    Clock& c = clock();
    const int id = c.next_id++;
    TimerRec& t = c.timers[id];
    t.window = w;
    t.period = ms < 0 || ms > kTimerMaximumMs ? kTimerMaximumMs : std::max(ms, kTimerMinimumMs);
    t.due = c.virtual_now + t.period;
    if (!c.is_virtual) {
        t.qtimer.reset(new QTimer);
        t.qtimer->setInterval(std::chrono::milliseconds(t.period));
        QObject::connect(t.qtimer.get(), &QTimer::timeout, [id] { fire(id); });
        t.qtimer->start();
    }
    return id;
}

void timer_Kill(int id) {
    timer_rec(id);
    clock().timers.erase(id);
}

std::int64_t timer_Period(int id) { return timer_rec(id).period; }

void timers_KillWindow(Window w) {
    std::erase_if(clock().timers, [w](const auto& entry) { return entry.second.window == w; });
}

}  // namespace platform
