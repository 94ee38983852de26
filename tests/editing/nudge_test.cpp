// Nudging the selected object with the arrow keys: each press moves it one pixel, is one saved
// edit with its undo snapshot, keeps the object selected so the next press moves it again, and
// shows the new rectangle on the help line.
#include <gtest/gtest.h>

#include <limits>

#include "editing/selection_state.h"
#include "shell/page_saving.h"
#include "tests/editing/editing_fixture.h"

namespace editing_test {
namespace {

class Nudge : public EditingFixture {
protected:
    bool key(int code, int shift = 0) {
        return platform::win_SendEvent(page, platform::ev_key(platform::e_keydown, code, shift));
    }
};

TEST_F(Nudge, EveryKindMovesOnePixelPerPressAndEachPressIsOneUndo) {
    const std::string before = page_text(Objects{});
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.kind);
        start_over();
        select_at(c.inside);
        EXPECT_TRUE(key(platform::k_Right));
        Objects right;
        c.moved(right, 1, 0);
        EXPECT_EQ(text_of("pagina.pag"), page_text(right));
        // Still selected at its new place: the next press moves it on, Ctrl and Shift alike.
        EXPECT_TRUE(key(platform::k_Down, 3));
        Objects down;
        c.moved(down, 1, 1);
        EXPECT_EQ(text_of("pagina.pag"), page_text(down));
        EXPECT_TRUE(key(platform::k_Up));
        EXPECT_TRUE(key(platform::k_Left));
        EXPECT_EQ(text_of("pagina.pag"), before);
        EXPECT_EQ(snapshot_count(), 4u);
        for (int i = 0; i < 3; ++i) {
            command(shell::kCmdRipristina);
            platform::flush_events();
        }
        EXPECT_EQ(text_of("pagina.pag"), page_text(right));
    }
}

TEST_F(Nudge, TheMovedObjectIsSelectedAtItsNewPlaceWithoutAMarking) {
    // The tree stands at (100, 100, 180, 180).
    select_at({140, 140});
    key(platform::k_Left);
    const auto selected = editing::selezione(page);
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->rect, (Rct{99, 100, 179, 180}));
    EXPECT_FALSE(pagedb::database_stato().contains(pagedb::Pattern::any("zona_selezionata")));
}

TEST_F(Nudge, NothingMovesWithoutASelectionInAuthorModeOrForAKindThatCannotMove) {
    const std::string before = page_text(objects);
    key(platform::k_Right);
    select_at({30, 30});
    page_commands_test::PageCommands::set_mode("zureduv");
    key(platform::k_Right);
    EXPECT_EQ(text_of("pagina.pag"), before);
    page_commands_test::PageCommands::set_mode("voduru");
    objects.spot.link = "colore 255";
    write_page("pagina.pag", page_text(objects));
    repaint();
    select_at({430, 130});
    key(platform::k_Right);
    EXPECT_EQ(text_of("pagina.pag"), page_text(objects));
    EXPECT_EQ(snapshot_count(), 0u);
}

// An edge at the end of the coordinate range cannot move past it: the key is refused like any bad
// rectangle, and the object stays where it is, selectable and movable the other way.
TEST_F(Nudge, AnEdgeAtTheEndOfTheRangeIsNotMovedPastIt) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        const char* name;
        pagedb::Rct rect;  // of the drawing, which is selected at (430, 30)
        int refused;
        int allowed;
        pagedb::Rct after;
    };
    const Case cases[] = {
        {"right edge", {400, 10, kMax, 60}, platform::k_Right, platform::k_Left, {399, 10, kMax - 1, 60}},
        {"bottom edge", {400, 10, 460, kMax}, platform::k_Down, platform::k_Up, {400, 9, 460, kMax - 1}},
        {"left edge", {kMin, 10, 460, 60}, platform::k_Left, platform::k_Right, {kMin + 1, 10, 461, 60}},
        {"top edge", {400, kMin, 460, 60}, platform::k_Up, platform::k_Down, {400, kMin + 1, 460, 61}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Objects o;
        o.drawing.rect = c.rect;
        write_page("pagina.pag", page_text(o));
        pagedb::database_ripristino().clear();
        repaint();
        select_at({430, 30});
        ASSERT_TRUE(editing::selezione(page));
        key(c.refused);
        EXPECT_EQ(text_of("pagina.pag"), page_text(o));
        EXPECT_EQ(snapshot_count(), 0u);
        key(c.allowed);
        o.drawing.rect = c.after;
        EXPECT_EQ(text_of("pagina.pag"), page_text(o));
        platform::flush_events();
        select_at({430, 30});
        const auto selected = editing::selezione(page);
        ASSERT_TRUE(selected);
        EXPECT_EQ(selected->rect, rect_of(c.after));
    }
}

}  // namespace
}  // namespace editing_test
