// A page window shows its new page on an erased client area: where the new page paints nothing (a
// white first background, which the reader leaves unpainted, or a background that leaves the
// window's edges bare) the window is white as a window just made, whatever road brought the page,
// and nothing of the page before stays.
#include <gtest/gtest.h>

#include <functional>

#include "platform/gui/window.h"
#include "shell/text_case.h"
#include "tests/zureduv/zureduv_fixture.h"
#include "zureduv/action_interpreter.h"

namespace zureduv_test {
namespace {

constexpr platform::Colour kWhite = 16777215;

class PageChangePaintTest : public ZureduvFixture {
protected:
    void SetUp() override {
        ZureduvFixture::SetUp();
        // The page before: blue all over.
        page("pagina_1.pag", kBlue);
        // White only: the reader paints nothing of its background.
        page("pagina_2.pag", kWhite);
        // A green background that leaves a bare edge of 20 pixels all round.
        write_page("bordo.pag", {"sfondo([colore(" + std::to_string(kGreen) + ",20,20,180,130)],[])"});
    }
    static void key(Window w, int code) {
        platform::win_SendEvent(w, platform::ev_key(platform::e_keydown, code));
        platform::flush_events();
    }
    // How many pixels of the window are not `c`.
    static int not_of(Window w, platform::Colour c) {
        const platform::Rct r = platform::win_GetClientRect(w);
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += pixel(w, x, y) != c;
        return n;
    }
};

TEST_F(PageChangePaintTest, APageThatPaintsNothingShowsTheWindowsBackgroundByEveryRoad) {
    struct Road {
        const char* name;
        std::function<void(Window)> go;
    };
    const Road roads[] = {
        {"F4",
         [this](Window w) {
             modals->push(platform::answer_text("C:\\Corsi\\pagina_2.pag"));
             key(w, F(4));
         }},
        {"a '#' link", [](Window w) { zureduv::azione_ipertestuale(w, "#C:\\Corsi\\pagina_2.pag"); }},
        {"a '-' link", [](Window w) { zureduv::azione_ipertestuale(w, "-C:\\Corsi\\pagina_2.pag"); }},
        {"the next page", [](Window w) { zureduv::azione_ipertestuale(w, "<pag.successiva>"); }},
    };
    const Window w = main_window("pagina_1.pag");
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        zureduv::azione_ipertestuale(w, "#C:\\Corsi\\pagina_1.pag");
        platform::flush_events();
        ASSERT_EQ(not_of(w, kBlue), 0) << "the page before is blue all over";
        road.go(w);
        platform::flush_events();
        ASSERT_EQ(shell::lower_case(title(w)), "c:\\corsi\\pagina_2.pag");
        EXPECT_EQ(not_of(w, kWhite), 0) << "pixels of the page before stayed";
    }
}

// A background that leaves the window's edges bare: the edges are white, the background green.
TEST_F(PageChangePaintTest, BareEdgesOfTheNewPageShowTheWindowsBackground) {
    const Window w = main_window("pagina_1.pag");
    zureduv::azione_ipertestuale(w, "#C:\\Corsi\\bordo.pag");
    platform::flush_events();
    EXPECT_FALSE(has_colour(w, platform::win_GetClientRect(w), kBlue));
    EXPECT_EQ(pixel(w, 5, 5), kWhite);
    EXPECT_EQ(pixel(w, 195, 145), kWhite);
    EXPECT_EQ(pixel(w, 100, 75), kGreen);
}

}  // namespace
}  // namespace zureduv_test
