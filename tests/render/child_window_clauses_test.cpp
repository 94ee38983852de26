// What scroll-image windows and banners hand to their page window: in author mode every mouse
// event arrives at the same page position as a plain left-button event; menu commands go on.
#include <gtest/gtest.h>

#include "render/banners.h"
#include "render/picture_record.h"
#include "render/scroll_image_window.h"
#include "tests/render/render_fixture.h"

namespace render_test {
namespace {

using platform::Event;

// Puts child windows over one recorded picture, sends them events and reads what reached the page
// from the received list. SetUp stores the page window and records the picture; each helper then
// creates its child and finds the handle in the fact the creation leaves, in database_pagina for
// the scroll-image window and in database_stato for the banner. The pressed flag
// premuto_per_trascina outlasts a single event, so the mouse cases depend on their order.
class ChildWindowTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        page = page_window();
        render::metti_pittura({"C:\\Corsi\\a.bmp", 1, picture(200, 200), {20, 30, 120, 90}, {0, 0, 100, 60}, 200, 200});
    }
    Window scroll_window() {
        render::win_scroll_img_Create(page, {20, 30, 120, 90}, "C:\\Corsi\\a.bmp", "due");
        return shell::window_of(pagedb::database_pagina().first(Pattern::any("finestra_figlia_img"))->args()[0]);
    }
    Window banner() {
        render::win_scorri_Create(page, {20, 30, 120, 90}, "C:\\Corsi\\a.bmp");
        return shell::window_of(pagedb::database_stato().first(Pattern::any("finestra_scorrimento"))->args()[0]);
    }
    // Walks back from the newest event, so a later event of another kind does not hide the wanted
    // one; a default Event stands for none.
    Event last_received(platform::EventKind kind) const {
        for (auto it = received.rbegin(); it != received.rend(); ++it)
            if (it->kind == kind) return *it;
        return Event{};
    }
    static std::string premuto() { return first_string(pagedb::database_pagina(), "premuto_per_trascina"); }

    Window page;
};

TEST_F(ChildWindowTest, AuthorMouseEventsReachThePageAsPlainLeftButtonEvents) {
    struct Case {
        platform::EventKind kind;
        const char* premuto;  // after the event
        int buttons;
    } cases[] = {
        {platform::e_mousedown, "vero", 0},
        {platform::e_mousemove, "vero", 1},
        {platform::e_mouseup, "falso", 0},
        {platform::e_mousedbl, "falso", 0},
    };
    // Both stand at (20, 30); the scroll-image window's client area starts inside its border.
    const std::pair<Window, platform::Pnt> children[] = {{scroll_window(), {26, 38}}, {banner(), {25, 37}}};
    for (const auto& [child, at] : children) {
        // The order matters: the press sets the flag to vero, the move that follows reports
        // buttons 1, and the release sets the flag back to falso.
        for (const Case& c : cases) {
            received.clear();
            // Sent with the right button and Shift, so that a left button and shift 0 at the page
            // prove a rewrite. In the scroll-image window (5, 7) becomes (20+1+5, 30+1+7) = (26,
            // 38); the banner adds no border and gives (25, 37).
            platform::win_SendEvent(child, platform::ev_mouse(c.kind, {5, 7}, platform::mb_Right, platform::ss_Shift));
            const Event got = last_received(c.kind);
            ASSERT_EQ(got.kind, c.kind);
            EXPECT_EQ(got.point, at);
            EXPECT_EQ(got.button, platform::mb_Left);
            EXPECT_EQ(got.shift, 0);
            EXPECT_EQ(got.buttons, c.buttons);
            EXPECT_EQ(premuto(), c.premuto);
        }
    }
}

TEST_F(ChildWindowTest, ReaderModeKeepsMouseEventsAndMenuCommandsGoToThePage) {
    set_mode("zureduv");
    for (Window child : {scroll_window(), banner()}) {
        received.clear();
        platform::win_SendEvent(child, platform::ev_mouse(platform::e_mousedown, {5, 7}, platform::mb_Left));
        platform::win_SendEvent(child, platform::ev_menu(10612));
        // Exactly one event may arrive: the press sent first stays in the child, and the menu
        // command is the one received.
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].command, 10612);
    }
}

}  // namespace
}  // namespace render_test
