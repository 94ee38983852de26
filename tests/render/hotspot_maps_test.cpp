// Hot-spot maps: page spots registered by kind and outlined in author mode only, panorama and
// sub-window spots recorded newest first, nothing registered in a marking mode.
#include <gtest/gtest.h>

#include "render/hotspot_maps.h"
#include "tests/render/render_fixture.h"

namespace render_test {
namespace {

// Loads small spot lists into a page window and checks both the facts they leave and the pixels
// they draw. SetUp clears the page to white, so that an outline, or its absence, can be read pixel
// by pixel. Page spots become struttura_unica entries in database_stato, while panorama spots go
// to database_pagina as coordinate_virtuali and sub-window spots to database_stato as
// coordinate_immagini_intere.
class HotspotMapTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        w = page_window();
        platform::win_Clear(w, 0xFFFFFF);
    }
    static pagedb::Coord spot(const std::string& first) { return {{20, 30, 120, 90}, first, "seconda"}; }
    Window w;
};

TEST_F(HotspotMapTest, FirstWordColoreGivesAColourSpot) {
    struct Case {
        const char* first;
        const char* kind;
    } cases[] = {
        {"colore 255", "coordinate colore"}, {"COLORE 16777215", "coordinate colore"},
        {"Colore", "coordinate colore"},     {"colorex 255", "coordinate"},
        {"", "coordinate"},                  {"pagina2.pag", "coordinate"},
    };
    for (const Case& c : cases) {
        // Without this, entries of earlier cases would stay beside the new one, and the lookup
        // below could not be tied to the current case.
        pagedb::database_stato().remove_all("struttura_unica");
        ASSERT_TRUE(render::carica_coordinate_mappe(w, {spot(c.first)}));
        auto entry = pagedb::database_stato().first(Pattern::any("struttura_unica"));
        ASSERT_TRUE(entry);
        // The word colore is matched whole and in any case, so colorex 255 stays an ordinary spot.
        // The first text is stored unchanged, with the word and number still in it.
        EXPECT_EQ(*entry, render::entry_fact({w, c.kind, c.first, "seconda", kPageFile, {20, 30, 120, 90}, {}}))
            << c.first;
    }
}

TEST_F(HotspotMapTest, AuthorModeOutlinesInDottedRedAndReaderModeDrawsNothing) {
    ASSERT_TRUE(render::carica_coordinate_mappe(w, {spot("a")}));
    int red = 0, white = 0;
    // Walks the 100 pixels of the top edge, y = 30, and adds each to one of the two counters; a
    // solid line would leave the white one at 0.
    for (int x = 20; x < 120; ++x) (platform::win_GetPixel(w, {x, 30}) == 255u ? red : white)++;
    EXPECT_GT(red, 20);
    EXPECT_GT(white, 20) << "the outline is dotted";
    EXPECT_EQ(platform::win_GetPixel(w, {70, 60}), 0xFFFFFFu) << "hollow inside";

    set_mode("zureduv");
    platform::win_Clear(w, 0xFFFFFF);
    ASSERT_TRUE(render::carica_coordinate_mappe(w, {spot("a")}));
    for (int x = 20; x < 120; ++x) ASSERT_EQ(platform::win_GetPixel(w, {x, 30}), 0xFFFFFFu);
    // Reader mode draws nothing but still registers. The same spot loaded twice gives two entries,
    // so equal spots are not merged.
    EXPECT_EQ(facts(pagedb::database_stato(), "struttura_unica").size(), 2u);
}

TEST_F(HotspotMapTest, MarkingModeFailsAtTheFirstSpotAndRegistersNothing) {
    set_mode("marcatura sottofinestra");
    EXPECT_FALSE(render::carica_coordinate_mappe(w, {spot("a"), spot("b")}));
    EXPECT_TRUE(facts(pagedb::database_stato(), "struttura_unica").empty());
    EXPECT_TRUE(render::carica_coordinate_mappe(w, {})) << "an empty map succeeds in any mode";
}

TEST_F(HotspotMapTest, PanoramaAndSubWindowSpotsAreFoundNewestFirst) {
    const std::vector<pagedb::CoordVr> vr{{{0, 0, 1, 1}, "A"}, {{0, 0, 2, 2}, "B"}, {{0, 0, 3, 3}, "C"}};
    const std::vector<pagedb::CoordFiglia> figlia{{{1, 2, 3, 4}, "link1", "inset"}, {{5, 6, 7, 8}, "link2", "niente"}};
    ASSERT_TRUE(render::carica_coordinate_mappe_VR(w, vr));
    ASSERT_TRUE(render::carica_coordinate_mappe_figlia(w, figlia));
    std::string order;
    // Argument 2 is the spot's text; loading A, B, C and reading C, B, A shows that each new fact
    // goes in front.
    for (const Term& f : facts(pagedb::database_pagina(), "coordinate_virtuali")) order += f.args()[2].as_string();
    EXPECT_EQ(order, "CBA");
    const auto spots = facts(pagedb::database_stato(), "coordinate_immagini_intere");
    ASSERT_EQ(spots.size(), 2u);
    // The fact does not keep the order of the spot's fields: the look (niente) comes before the
    // rectangle and the link (link2) comes last, after an empty text.
    EXPECT_EQ(spots[0], Term::compound("coordinate_immagini_intere",
                                       {shell::window_term(w), Term::string("niente"), render::rct_term({5, 6, 7, 8}),
                                        Term::string(""), Term::string("link2")}));
    for (int x = 0; x < 10; ++x) EXPECT_EQ(platform::win_GetPixel(w, {x, x}), 0xFFFFFFu) << "nothing drawn";
}

}  // namespace
}  // namespace render_test
