// The click-driven page series in the reader: presses and arrow keys step it while its window
// shows its pages; once the window shows another page, by whatever road, the series is forgotten
// and a press that no object of the page takes does nothing.
#include <gtest/gtest.h>

#include <functional>

#include "platform/gui/window.h"
#include "tests/zureduv/zureduv_fixture.h"
#include "zureduv/action_interpreter.h"

namespace zureduv_test {
namespace {

class PageSeriesTest : public ZureduvFixture {
protected:
    void SetUp() override {
        ZureduvFixture::SetUp();
        page("serie.pag", kGreen, {R"(stream_pagine_key("",["C:\\Corsi\\s1.pag","C:\\Corsi\\s2.pag","C:\\Corsi\\s3.pag"]))"});
        for (const char* name : {"s1.pag", "s2.pag", "s3.pag"}) page(name, kYellow);
        page("altra.pag", kBlue);
        page("indice.pag", kRed);
    }
    static void key(Window w, int code) {
        platform::win_SendEvent(w, platform::ev_key(platform::e_keydown, code));
        platform::flush_events();
    }
    static std::size_t series_facts() {
        auto& page = pagedb::database_pagina();
        return count(page, "nomi_pagine_stream_key") + count(page, "numero_per_stream_di_pagine_key");
    }
};

TEST_F(PageSeriesTest, PressesAndArrowsStepTheSeriesWhileItsPagesAreShown) {
    const Window w = main_window("serie.pag");
    EXPECT_EQ(title(w), "C:\\Corsi\\s1.pag");
    click(w, {150, 120});
    EXPECT_EQ(title(w), "C:\\Corsi\\s2.pag");
    key(w, platform::k_Right);
    EXPECT_EQ(title(w), "C:\\Corsi\\s3.pag");
    key(w, platform::k_Left);
    EXPECT_EQ(title(w), "C:\\Corsi\\s2.pag");
    EXPECT_EQ(pixel(w, 5, 5), kYellow);
}

// Each road off the series' pages ends the series: the page shown then takes no press or arrow
// key as a series step, and the series starts from its first page when its page is opened again.
TEST_F(PageSeriesTest, LeavingTheSeriesByAnyRoadForgetsIt) {
    struct Road {
        const char* name;
        std::function<void(Window)> leave;
        const char* shown;
    };
    const Road roads[] = {
        {"F4",
         [this](Window w) {
             modals->push(platform::answer_text("C:\\Corsi\\altra.pag"));
             key(w, F(4));
         },
         "C:\\Corsi\\altra.pag"},
        {"a page link", [](Window w) { zureduv::azione_ipertestuale(w, "#C:\\Corsi\\indice.pag"); },
         "C:\\Corsi\\indice.pag"},
    };
    const Window w = main_window("indice.pag");
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        zureduv::azione_ipertestuale(w, "#C:\\Corsi\\serie.pag");
        ASSERT_EQ(title(w), "C:\\Corsi\\s1.pag") << "the series starts from its first page";
        click(w, {150, 120});
        ASSERT_EQ(title(w), "C:\\Corsi\\s2.pag");
        road.leave(w);
        ASSERT_EQ(title(w), road.shown);
        EXPECT_EQ(series_facts(), 0u) << "the series' pages and position are forgotten";
        click(w, {150, 120});
        key(w, platform::k_Right);
        EXPECT_EQ(title(w), road.shown) << "a press on empty space and an arrow key step nothing";
        EXPECT_NE(pixel(w, 5, 5), kYellow);
    }
}

}  // namespace
}  // namespace zureduv_test
