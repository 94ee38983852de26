// A small window that draws its page from its update event, as a page window does, checked by
// its pixels. On a desktop the same calls show the window.
#include <gtest/gtest.h>

#include "gui_fixture.h"
#include "platform/gui/draw.h"
#include "platform/gui/font.h"

using namespace platform;

namespace {

constexpr Colour kSky = 0xD98881;  // vpi_ComposeRGB(129, 136, 217)

// The demo's handler: a background, a framed button with its caption, and a red mark where the
// mouse was pressed.
Handler demo_handler() {
    Handler h;
    h.add_clause([](Window w, const Event& e) {
        if (e.kind != e_update) return false;
        win_SetDrawMode(w, dm_CopyPen);
        win_Clear(w, kSky);
        win_SetPen(w, {2, ps_Solid, 0});
        win_SetBrush(w, {pat_Solid, 0xFFFFFF});
        draw_RoundRect(w, {20, 20, 140, 60}, 10, 10);
        win_SetFont(w, font_Create(ff_Times, fs_Bold, 12));
        win_SetForeColor(w, 0);
        draw_TextInRect(w, {20, 20, 140, 60}, "Avanti", -1, dt_Center | dt_VCenter);
        return true;
    });
    h.add_clause([](Window w, const Event& e) {
        if (e.kind != e_mousedown || e.button != mb_Left) return false;
        win_SetPen(w, {1, ps_Solid, 255});
        win_SetBrush(w, {pat_Solid, 255});
        draw_Rect(w, {e.point.x - 5, e.point.y - 5, e.point.x + 5, e.point.y + 5});
        return true;
    });
    return h;
}

}  // namespace

TEST_F(GuiTest, DemoWindowDrawsItsPageAndKeepsWhatHandlersDraw) {
    const Window w = make(win_Create(w_TopLevel, {0, 0, 200, 120}, "demo", 0, {}, {9, 4}, demo_handler()));
    flush_events();
    EXPECT_EQ(win_GetPixel(w, {5, 5}), kSky);
    EXPECT_EQ(win_GetPixel(w, {20, 40}), 0u) << "the button's frame";
    int caption = 0;
    for (int y = 22; y < 58; ++y)
        for (int x = 22; x < 138; ++x) caption += win_GetPixel(w, {x, y}) != 0xFFFFFF;
    EXPECT_GT(caption, 30);

    win_SendEvent(w, ev_mouse(e_mousedown, {170, 90}, mb_Left));
    EXPECT_EQ(win_GetPixel(w, {170, 90}), 255u) << "drawn outside an update and kept";
    win_SendEvent(w, ev_mouse(e_mousedown, {100, 100}, mb_Right));
    EXPECT_EQ(win_GetPixel(w, {100, 100}), kSky);

    win_Invalidate(w);
    flush_events();
    EXPECT_EQ(win_GetPixel(w, {170, 90}), kSky) << "the next update draws the page again";
}
