// A page that repaints for a long time keeps what its first repaint made: its banner, its
// scrolling picture window and its page timer are each one, and the registry and the picture
// records of the page do not pile up.
#include <gtest/gtest.h>

#include "pagedb/run_error.h"
#include "platform/gui/timer.h"
#include "platform/gui/window.h"
#include "platform/gui/window_registry.h"
#include "tests/zureduv/zureduv_fixture.h"

namespace zureduv_test {
namespace {

struct Counts {
    std::size_t windows, timers, registry, pictures;
    bool operator==(const Counts&) const = default;
};

std::size_t descendants(Window w) {
    std::size_t n = 0;
    for (Window child : platform::win_children(w)) n += 1 + descendants(child);
    return n;
}

// The timers running now: every id up to a fresh one that still has a period.
std::size_t running_timers(Window w) {
    const int newest = platform::timer_Set(w, 100000);
    platform::timer_Kill(newest);
    std::size_t n = 0;
    for (int id = 1; id < newest; ++id) {
        try {
            platform::timer_Period(id);
            ++n;
        } catch (const pagedb::RunError&) {
        }
    }
    return n;
}

class NothingGrowsTest : public ZureduvFixture {};

TEST_F(NothingGrowsTest, AThousandRepaintsLeaveWhatTheFirstMade) {
    save(halves(80, 60, kBlue, kGreen), "grande.bmp");
    save(halves(120, 20, kRed, kYellow), "striscia.bmp");
    write_page("vivace.pag", {"sfondo([colore(16777214,0,0,200,150)],[])",
                              R"(immagini_assolute([immagine("grande.bmp","finestra","",60,10,100,30),)"
                              R"(immagine("striscia.bmp","sinistra_destra","",10,40,90,60)]))",
                              "timer_pagina(15000,10,100,60,140,5,6,255,3)"});
    const Window w = main_window("vivace.pag");
    const auto counts = [&] {
        return Counts{descendants(w), running_timers(w), count(pagedb::database_stato(), "struttura_unica"),
                      count(pagedb::database_pagina(), "pittura")};
    };
    const auto repaint = [&] {
        platform::win_SendEvent(w, platform::ev_update(platform::win_GetClientRect(w)));
        platform::flush_events();
    };
    repaint();
    const Counts first = counts();
    EXPECT_GE(first.windows, 2u) << "the banner and the picture window";
    EXPECT_GE(first.timers, 1u);
    EXPECT_GE(first.pictures, 1u);
    for (int n = 1; n < 1000; ++n) repaint();
    const Counts last = counts();
    EXPECT_EQ(last.windows, first.windows);
    EXPECT_EQ(last.timers, first.timers);
    EXPECT_EQ(last.registry, first.registry);
    EXPECT_EQ(last.pictures, first.pictures);
}

}  // namespace
}  // namespace zureduv_test
