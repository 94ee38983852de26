// Window timers on the virtual clock.
#include <gtest/gtest.h>

#include "gui_fixture.h"
#include "platform/gui/timer.h"

using namespace platform;

// Drives window timers by moving the virtual clock by hand and compares the ticks the window's
// handler logs with the expected ones. Each entry joins the timer's id and the clock as the
// handler reads it, so one comparison covers which timer fired, when, and in what order.
class TimerTest : public GuiTest {
protected:
    // A window whose handler logs "<timer id>@<clock>" for every tick.
    Window ticking() {
        return top(10, 10, Handler([this](Window, const Event& e) {
            if (e.kind != e_timer) return false;
            log.push_back(std::to_string(e.id) + "@" + std::to_string(clock_Now()));
            return true;
        }));
    }
    static std::string tick(int id, int at) { return std::to_string(id) + "@" + std::to_string(at); }
};

TEST_F(TimerTest, PeriodsAreBoundedBelowByTenMilliseconds) {
    const Window w = ticking();
    struct Case {
        std::int64_t asked, period;
    };
    // 0, 1 and 9 are raised to 10, 10 and 200 stay as asked, and -1 gives the maximum.
    const Case cases[] = {{0, 10}, {1, 10}, {9, 10}, {10, 10}, {200, 200}, {-1, kTimerMaximumMs}};
    for (const Case& c : cases) {
        const int id = timer_Set(w, c.asked);
        EXPECT_EQ(timer_Period(id), c.period) << c.asked;
        timer_Kill(id);
    }
}

TEST_F(TimerTest, AdvancingFiresDueTicksInTimeOrder) {
    const Window w = ticking();
    const int fast = timer_Set(w, 1);  // runs at 10 ms
    const int slow = timer_Set(w, 25);
    clock_Advance(9);
    EXPECT_TRUE(log.empty());
    clock_Advance(21);
    // The slow tick reads 25, not 30: the clock stops at each due time on its way.
    EXPECT_EQ(log, (std::vector<std::string>{tick(fast, 10), tick(fast, 20), tick(slow, 25), tick(fast, 30)}));
    timer_Kill(fast);
    log.clear();
    vpi_Sleep(25);  // a sleep moves the same clock; the tick that fell due comes after it
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(clock_Now(), 55);
    flush_events();
    EXPECT_EQ(log, (std::vector<std::string>{tick(slow, 55)}));
}

TEST_F(TimerTest, ATickMayStopItsOwnTimer) {
    // Captured by reference, since the handler must exist before timer_Set can return the id.
    int id = 0;
    const Window w = top(10, 10, Handler([&id, this](Window, const Event& e) {
        if (e.kind != e_timer) return false;
        log.push_back("tick");
        timer_Kill(id);
        return true;
    }));
    id = timer_Set(w, 10);
    clock_Advance(100);
    EXPECT_EQ(log.size(), 1u);
}
