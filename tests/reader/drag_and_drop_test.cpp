// The drag-and-drop exercise driven with mouse events through the page window's handler: pick-up,
// a moving copy over the background it saves and puts back, and the drop on the target or
// elsewhere.
#include <gtest/gtest.h>

#include "platform/gui/app.h"
#include "render/registry.h"
#include "shell/facts.h"
#include "tests/reader/reader_fixture.h"

namespace reader_test {
namespace {

using render_test::kBlue;
using render_test::kGreen;
using render_test::kRed;
using render_test::kWhite;

using platform::Rct;

// Plays drags against one page window whose page holds a single draggable picture, and judges them
// by pixels and by two facts of the page database: mouse tells whether the picture is held, and
// the sixth argument of azione_drop gives the item's state. SetUp goes from picture to page to
// window, since the page names the picture's file and the window opens the page. Presses, moves
// and releases all go through mouse(), and the queue is flushed before the pixels of a page
// redrawn after a drop are read.
constexpr Colour kPage = 16777214;

class DragAndDropTest : public ReaderFixture {
protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        keep(platform::task_Create({9, 4}, {}, 0, "Pelagrin"));
        apple = save(halves(30, 20, kRed, kRed), "mela.bmp");
        // The item at (20, 20, 50, 40); its target zone centred on (150, 100): (135, 90, 165, 110).
        page("esercizio.pag", kPage, {"drag([drop(20,20,\"C:\\\\Corsi\\\\mela.bmp\",\"giusto\",150,100)])"});
        w = page_window_of("C:\\Corsi\\esercizio.pag");
    }
    void mouse(platform::EventKind kind, platform::Pnt p, int button = platform::mb_Left) {
        platform::win_SendEvent(w, platform::ev_mouse(kind, p, button));
    }
    static std::string held() {
        auto f = pagedb::database_pagina().first(Pattern::any("mouse"));
        return f ? f->args()[0].as_string() : "<none>";
    }
    static std::string item_state() {
        auto f = pagedb::database_pagina().first(Pattern::any("azione_drop"));
        return f ? f->args()[5].as_string() : "<none>";
    }
    std::string apple;
    Window w;
};

TEST_F(DragAndDropTest, TheHeldItemsCopyMovesOverTheBackgroundAndADropOnTheTargetPlacesIt) {
    ASSERT_EQ(pixel(w, 25, 25), kRed);
    mouse(platform::e_mousedown, {25, 25});
    EXPECT_EQ(held(), "premuto");
    EXPECT_EQ(title(platform::vpi_GetTaskWin()), apple);
    // The press at (25, 25) was 5 right of and 5 below the item's corner, and the copy keeps that
    // grip: 100 - 5 = 95 and 60 - 5 = 55, then 30 by 20 pixels on.
    mouse(platform::e_mousemove, {100, 60});  // the copy at (95, 55, 125, 75)
    EXPECT_EQ(pixel(w, 95, 55), kRed);
    EXPECT_EQ(pixel(w, 124, 74), kRed);
    EXPECT_EQ(pixel(w, 25, 25), kRed) << "the item stays at its place meanwhile";
    // The copy is now at (105, 65, 135, 85), which no longer covers (95, 55).
    mouse(platform::e_mousemove, {110, 70});  // the background of the step before is put back
    EXPECT_EQ(pixel(w, 95, 55), kPage);
    EXPECT_EQ(pixel(w, 105, 65), kRed);
    mouse(platform::e_mouseup, {150, 100});
    EXPECT_EQ(held(), "non premuto");
    EXPECT_EQ(item_state(), "selezionato");
    // The facts change at the release itself, but the repaint waits in the event queue, so pixels
    // are read only after this.
    platform::flush_events();
    EXPECT_EQ(pixel(w, 140, 95), kRed) << "the rebuilt page shows the item on its target";
    EXPECT_EQ(pixel(w, 25, 25), kPage);
    EXPECT_EQ(pixel(w, 105, 65), kPage);
    mouse(platform::e_mousedown, {140, 95});
    EXPECT_EQ(held(), "non premuto") << "a placed item is not picked up again";
}

TEST_F(DragAndDropTest, ADropElsewhereSendsTheItemBack) {
    mouse(platform::e_mousedown, {25, 25});
    mouse(platform::e_mousemove, {80, 120});
    mouse(platform::e_mouseup, {80, 120});
    EXPECT_EQ(held(), "non premuto");
    EXPECT_EQ(item_state(), "non selezionato");
    platform::flush_events();
    EXPECT_EQ(pixel(w, 25, 25), kRed);
    // At its last step the copy covered (75, 115, 105, 135), so the page colour here proves that
    // it was taken away.
    EXPECT_EQ(pixel(w, 80, 120), kPage);
}

TEST_F(DragAndDropTest, OnlyALeftPressOnAnItemApartFromItsTargetPicksItUp) {
    mouse(platform::e_mousedown, {25, 25}, platform::mb_Right);
    EXPECT_NE(held(), "premuto");
    mouse(platform::e_mousedown, {60, 60});
    EXPECT_NE(held(), "premuto");
    // An item whose place touches its target zone.
    auto record = pagedb::database_pagina().first(Pattern::any("azione_drop"));
    auto args = record->args();
    // The new target's corner (50, 40) is the item's own bottom right corner: sharing that one
    // point is enough to refuse the pick-up.
    args[4] = render::rct_term({50, 40, 80, 60});
    pagedb::database_pagina().remove_all("azione_drop");
    pagedb::database_pagina().add_front(Term::compound("azione_drop", args));
    mouse(platform::e_mousedown, {25, 25});
    EXPECT_NE(held(), "premuto");
}

}  // namespace
}  // namespace reader_test
