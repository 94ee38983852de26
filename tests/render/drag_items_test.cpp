// Drag-and-drop items: their working records in author and reader mode (the reader's target zone
// centred on the target point), the author's registry entries, where each item is painted, the
// drawing order, and what a missing picture or a marking mode leaves.
#include <gtest/gtest.h>

#include "platform/gui/picture.h"
#include "render/drag_items.h"
#include "render/registry.h"
#include "shell/handles.h"
#include "tests/render/picture_page_fixture.h"

namespace render_test {
namespace {

using pagedb::Pattern;
using pagedb::Term;
using platform::Rct;

// Runs crea_drag on saved bitmaps and compares three results: the azione_drop facts, the registry
// entries and the painted pixels. The red picture has odd dimensions (101 x 51) and the blue one
// even dimensions (20 x 20), which makes the rounding of a centred zone visible. Facts come back
// newest first, so the last item of a list is the first record. The mode has to be set before
// crea_drag, since it decides the target rectangle and whether anything is recorded.
class DragItemsTest : public PicturePageTest {
protected:
    void SetUp() override {
        PicturePageTest::SetUp();
        w = page_window(320, 200);
        red = save(halves(101, 51, kRed, kRed), "rossa.bmp");
        blue = save(halves(20, 20, kBlue, kBlue), "blu.bmp");
    }
    struct Record {
        Rct start;
        std::string path, page;
        Rct target;
        std::string state;
    };
    // Argument 0 is skipped; arguments 1 to 5 give the start, picture path, page, target and
    // state.
    static std::vector<Record> records() {
        std::vector<Record> out;
        for (const Term& f : pagedb::database_pagina().all(Pattern::any("azione_drop"))) {
            const auto& a = f.args();
            out.push_back({render::rct_of(a[1]), a[2].as_string(), a[3].as_string(), render::rct_of(a[4]),
                           a[5].as_string()});
        }
        return out;
    }
    Window w;
    std::string red, blue;
};

TEST_F(DragItemsTest, AuthorModeRecordsRegistersAndPaintsAtTheStart) {
    ASSERT_TRUE(render::crea_drag(w, {{10, 20, red, "p.pag", 200, 100}}));
    const auto r = records();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].start, (Rct{10, 20, 111, 71}));
    // In author mode the target point is the top-left corner and the picture gives the size:
    // 200+101 = 301 and 100+51 = 151.
    EXPECT_EQ(r[0].target, (Rct{200, 100, 301, 151}));
    EXPECT_EQ(r[0].state, "non selezionato");
    EXPECT_EQ(registry(), (std::vector<std::string>{"trascinamento|p.pag||" + red + "|10,20,111,71"}));
    auto entry = pagedb::database_stato().first(Pattern::any("struttura_unica"));
    std::vector<std::string> numbers;
    for (const Term& t : entry->args()[6].items()) numbers.push_back(t.as_string());
    // The entry keeps the two points the item was given, start then target, and not the rectangles
    // worked out from them.
    EXPECT_EQ(numbers, (std::vector<std::string>{"10", "20", "200", "100"}));
    EXPECT_EQ(pixel(w, 10, 20), kRed);
    EXPECT_EQ(pixel(w, 110, 70), kRed);
    // Right and bottom are exclusive: a start at x = 10 with width 101 paints up to x = 110.
    EXPECT_EQ(pixel(w, 111, 70), kGrey);
}

TEST_F(DragItemsTest, ReaderZoneIsCentredOnTheTargetPointAndSolvedItemsSitThere) {
    set_mode("zureduv");
    // Half of each dimension is cut to a whole number and applied on both sides: 101/2 = 50 gives
    // 200-50 = 150 to 200+50 = 250, and 51/2 = 25 gives 75 to 125.
    const Rct start{10, 20, 111, 71}, zone{150, 75, 250, 125};
    // This fact marks the red item as solved before the page is built. It carries the same start,
    // path, page and zone that crea_drag works out for the item.
    pagedb::database_stato().add_front(Term::compound(
        "selezionato_si", {render::rct_term(start), Term::string(red), Term::string("p.pag"), render::rct_term(zone)}));
    ASSERT_TRUE(render::crea_drag(w, {{10, 20, red, "p.pag", 200, 100}, {10, 150, blue, "q.pag", 300, 150}}));
    const auto r = records();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].target, zone) << "one pixel smaller than the picture in each odd dimension";
    EXPECT_EQ(r[1].state, "selezionato");
    // Even dimensions lose nothing: 300-10 = 290 to 300+10 = 310, a full 20 pixels.
    EXPECT_EQ(r[0].target, (Rct{290, 140, 310, 160}));
    EXPECT_EQ(r[0].state, "non selezionato");
    EXPECT_TRUE(registry().empty());
    EXPECT_EQ(pixel(w, 160, 80), kRed) << "the solved item at its zone";
    EXPECT_EQ(pixel(w, 15, 25), kGrey);
    EXPECT_EQ(pixel(w, 15, 155), kBlue) << "the other at its start";
    auto saved = pagedb::database_stato().all(Pattern::any("tutto_pic1"));
    // One tutto_pic1 fact is left after two items were painted, and it belongs to the red item,
    // the first of the list and so the last painted.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(render::rct_of(saved[0].args()[1]), start) << "the last painted item's start";
    EXPECT_EQ(platform::pict_GetSize(shell::picture_of(saved[0].args()[0])).width, 0);
}

TEST_F(DragItemsTest, TheFirstItemOfTheListEndsOnTop) {
    // The red picture covers (0, 0) to (101, 51) and thus the whole blue one, so blue at (15, 15)
    // shows that the list is painted from its end to its start.
    ASSERT_TRUE(render::crea_drag(w, {{10, 10, blue, "", 0, 0}, {0, 0, red, "", 0, 0}}));
    EXPECT_EQ(pixel(w, 15, 15), kBlue);
    EXPECT_EQ(pixel(w, 5, 5), kRed);
}

TEST_F(DragItemsTest, AMissingPictureStopsTheRecordingAndPaintsNothing) {
    // Recording follows the list and stops at the second item, so the blue item stays recorded and
    // registered while the third is not reached. Painting needs the whole list to succeed, which
    // is why even the blue item is absent from the page.
    EXPECT_FALSE(render::crea_drag(w, {{10, 10, blue, "", 0, 0}, {0, 0, "C:\\Corsi\\nessuna.bmp", "", 0, 0},
                                       {50, 50, red, "", 0, 0}}));
    EXPECT_EQ(records().size(), 1u);
    EXPECT_EQ(registry().size(), 1u);
    EXPECT_EQ(pixel(w, 15, 15), kGrey);
}

TEST_F(DragItemsTest, MarkingModesRecordNothing) {
    set_mode("marcatura sottofinestra");
    EXPECT_FALSE(render::crea_drag(w, {{10, 10, blue, "", 0, 0}}));
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(pixel(w, 15, 15), kGrey);
}

TEST_F(DragItemsTest, UnknownStateIsNotPainted) {
    platform::BitmapHandle bitmap;
    platform::L_LoadBitmap(blue, bitmap);
    const platform::Hdc dc = platform::GetDC(w);
    // The state is compared with its exact case, so the capital S makes it unknown. The start at
    // (5, 5) staying grey shows that an unknown state does not fall back to the unsolved position.
    EXPECT_FALSE(render::disegna_punto_giusto(dc, bitmap, {0, 0, 20, 20}, {0, 0, 20, 20}, {50, 50, 70, 70}, "Selezionato"));
    EXPECT_TRUE(render::disegna_punto_giusto(dc, bitmap, {0, 0, 20, 20}, {0, 0, 20, 20}, {50, 50, 70, 70}, "selezionato"));
    EXPECT_EQ(pixel(w, 5, 5), kGrey);
    EXPECT_EQ(pixel(w, 55, 55), kBlue);
}

}  // namespace
}  // namespace render_test
