// Selecting, moving and resizing objects of every kind with the mouse: the page file afterwards
// differs from the one before only in the edited object's place, and each edit leaves one undo
// snapshot that Ctrl+Z writes back.
#include <gtest/gtest.h>

#include "platform/gui/menu.h"
#include "editing/selection_state.h"
#include "platform/gui/picture.h"
#include "shell/page_saving.h"
#include "tests/editing/editing_fixture.h"

namespace editing_test {
namespace {

using Moving = EditingFixture;

TEST_F(Moving, EveryKindMovesToTheFrameAndNothingElseChanges) {
    const std::string before = page_text(Objects{});
    const auto registered = [] { return pagedb::database_stato().count("struttura_unica"); };
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.kind);
        start_over();
        ASSERT_EQ(text_of("pagina.pag"), before);
        drag(c.inside, {c.inside.x + 5, c.inside.y + 7});
        const std::size_t entries = registered();  // the moved page's, once each
        Objects expected;
        c.moved(expected, 5, 7);
        EXPECT_EQ(text_of("pagina.pag"), page_text(expected));
        ASSERT_EQ(snapshot_count(), 1u);
        EXPECT_FALSE(pagedb::database_stato().contains(pagedb::Pattern::any("struttura_unica_sel")));
        command(shell::kCmdRipristina);
        platform::flush_events();
        EXPECT_EQ(text_of("pagina.pag"), before);
        // The registry holds the restored page's entries alone: none of the moved page is left
        // where a click would select a frame of nothing.
        EXPECT_EQ(registered(), entries);
        EXPECT_FALSE(pagedb::database_stato().contains(pagedb::Pattern::any("struttura_unica_sel")));
    }
}

// The drawing code registers a picture by the name the file search found; the record keeps its own.
TEST_F(Moving, APictureFoundElsewhereMovesAndKeepsItsOwnName) {
    make_file("c/Corsi/clipart/foto.bmp", "x");
    objects.image.file = "foto.bmp";
    write_page("pagina.pag", page_text(objects));
    repaint();
    drag({30, 30}, {35, 37});
    shift(objects.image.rect, 5, 7);
    EXPECT_EQ(text_of("pagina.pag"), page_text(objects));
}

TEST_F(Moving, EachHandleResizesFromTheOppositeCorner) {
    struct HandleCase {
        const char* name;
        platform::Pnt handle;  // inside the handle square
        platform::Pnt release;
        pagedb::Rct expected;
    };
    // The tree stands at (100, 100, 180, 180).
    const std::vector<HandleCase> cases = {
        {"bottom-right", {183, 183}, {200, 210}, {100, 100, 200, 210}},
        {"top-left", {97, 97}, {90, 95}, {90, 95, 180, 180}},
        {"top-right", {183, 97}, {190, 80}, {100, 80, 190, 180}},
        {"bottom-left", {97, 183}, {120, 200}, {120, 100, 180, 200}},
        {"bottom-right past the fixed corner", {183, 183}, {50, 60}, {50, 60, 100, 100}},
    };
    for (const HandleCase& c : cases) {
        SCOPED_TRACE(c.name);
        start_over();
        press(140, 140);
        release(140, 140);
        drag(c.handle, c.release);
        Objects expected;
        expected.tree.rect = c.expected;
        EXPECT_EQ(text_of("pagina.pag"), page_text(expected));
        EXPECT_EQ(snapshot_count(), 1u);
        EXPECT_EQ(editing::tipo_operazione(), "");
    }
}

TEST_F(Moving, SelectingMarksTheObjectAndEnablesTheEditItems) {
    press(140, 140);
    EXPECT_EQ(platform::cursor_Get(page), 10817);
    release(140, 140);
    EXPECT_EQ(platform::cursor_Get(page), 1);
    const auto sel = pagedb::database_stato().first(pagedb::Pattern::any("struttura_unica_sel"));
    ASSERT_TRUE(sel);
    EXPECT_EQ(sel->args()[1].as_string(), "albero");
    EXPECT_EQ(rct_fact(pagedb::database_stato(), "zona_selezionata"), (Rct{100, 100, 180, 180}));
    // Frame 2 pixels out on the left and top, 1 on the right and bottom; black 6 x 6 handles.
    EXPECT_EQ(platform::win_GetPixel(page, {98, 140}), 0u);
    EXPECT_EQ(platform::win_GetPixel(page, {181, 140}), 0u);
    for (platform::Pnt p : {platform::Pnt{96, 96}, platform::Pnt{184, 184}, platform::Pnt{96, 184}, platform::Pnt{184, 96}})
        EXPECT_EQ(platform::win_GetPixel(page, p), 0u);
    for (int item : {10613, 10614, 10617}) EXPECT_TRUE(platform::menu_IsEnabled(page, item)) << item;
    // A press on empty page greys them again and puts the area under the marking back.
    press(600, 400);
    release(600, 400);
    for (int item : {10613, 10614, 10617}) EXPECT_FALSE(platform::menu_IsEnabled(page, item)) << item;
    EXPECT_EQ(platform::win_GetPixel(page, {98, 140}), 0xFFFFFFu);
    EXPECT_EQ(platform::win_GetPixel(page, {184, 184}), 0xFFFFFFu);
}

TEST_F(Moving, TheNewestObjectUnderThePointerIsSelected) {
    // A second picture over the first one: drawn later, so higher in the registry.
    objects.image.rect = {10, 10, 60, 60};
    pagedb::Immagine over{"C:\\Corsi\\sopra.bmp", "stira", "1000 1 1", {40, 40, 90, 90}};
    std::string text = page_text(objects);
    const std::string first = pagedb::term_to_string(pagedb::to_term(objects.image));
    text.replace(text.find(first), first.size(), first + "," + pagedb::term_to_string(pagedb::to_term(over)));
    write_page("pagina.pag", text);
    repaint();
    press(50, 50);
    const auto sel = pagedb::database_stato().first(pagedb::Pattern::any("struttura_unica_sel"));
    ASSERT_TRUE(sel);
    EXPECT_EQ(render::rct_of(sel->args()[5]), (Rct{40, 40, 90, 90}));
}

TEST_F(Moving, TheFrameFollowsThePointerWithoutRebuildingThePage) {
    int updates = 0;
    auto& group = shell::page_clauses(2);
    group.insert(group.begin(), [&](Window, const platform::Event& e) {
        if (e.kind == platform::e_update) ++updates;
        return false;
    });
    press(140, 140);
    const Rct first{110, 120, 190, 200};
    const QImage under_first = area(first);
    move(150, 160);
    // The inverted frame of the tree's size, grabbed where it was pressed: white under it is black.
    EXPECT_EQ(platform::win_GetPixel(page, {110, 199}), 0u);
    EXPECT_EQ(rct_fact(pagedb::database_pagina(), "vecchie_coordinate"), first);
    move(300, 300);
    EXPECT_EQ(area(first), under_first);
    EXPECT_EQ(platform::win_GetPixel(page, {260, 339}), 0u);
    EXPECT_EQ(updates, 0);
    release(300, 300);
    EXPECT_EQ(updates, 1);
    group.erase(group.begin());
}

TEST_F(Moving, AClickWithoutMovingKeepsTheSelectionAndSavesNothing) {
    press(140, 140);
    release(140, 140);
    EXPECT_EQ(snapshot_count(), 0u);
    EXPECT_TRUE(pagedb::database_stato().contains(pagedb::Pattern::any("struttura_unica_sel")));
}

// A kind that cannot move leaves the registry and the selection and takes its frame away.
TEST_F(Moving, AnObjectThatCannotMoveKeepsTheRegistryAndErasesTheFrame) {
    objects.spot.link = "colore 255";
    write_page("pagina.pag", page_text(objects));
    repaint();
    const auto entries = registry();
    press(430, 130);
    const QImage marked = area({0, 0, 640, 480});
    move(440, 140);
    release(440, 140);
    EXPECT_EQ(registry(), entries);
    EXPECT_EQ(snapshot_count(), 0u);
    EXPECT_EQ(text_of("pagina.pag"), page_text(objects));
    EXPECT_EQ(area({0, 0, 640, 480}), marked);
}

}  // namespace
}  // namespace editing_test
