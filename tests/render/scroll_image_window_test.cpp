// Scroll-image windows: scroll ranges from the picture size, 10-pixel line steps refused past
// the ends, painting from the picture record at the scroll position, and the window's hot-spot
// map read from the page file without touching the page database.
#include <gtest/gtest.h>

#include "pagedb/term_text.h"
#include "platform/gui/scroll.h"
#include "render/picture_record.h"
#include "render/scroll_image_window.h"
#include "tests/render/render_fixture.h"

namespace render_test {
namespace {

using platform::Rct;

constexpr const char* kImage = "C:\\Corsi\\immagine.bmp";
const Rct kPlace{10, 10, 110, 70};  // a client area of 100 x 60

class ScrollImageTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        page = page_window();
    }
    // The window over kPlace showing a picture of width x height.
    Window make(int width, int height, const std::string& mode = "due") {
        render::metti_pittura({kImage, 1, picture(width, height), kPlace, {0, 0, 100, 60}, width, height});
        if (!render::win_scroll_img_Create(page, kPlace, kImage, mode)) return {};
        return shell::window_of(pagedb::database_pagina().first(Pattern::any("finestra_figlia_img"))->args()[0]);
    }
    static void scroll(Window w, platform::EventKind kind, int code) {
        platform::Event e;
        e.kind = kind;
        e.scroll_code = code;
        platform::win_SendEvent(w, e);
    }
    // The client area a window over kPlace has (the border and the room of the bars taken off).
    platform::Rct client() {
        const Window probe = make(1, 1);
        const platform::Rct c = platform::win_GetClientRect(probe);
        platform::win_Destroy(probe);
        return c;
    }
    Window page;
};

TEST_F(ScrollImageTest, RangesComeFromThePictureSizeInWholeLines) {
    struct Case {
        int wider, taller;  // than the client area
        int hmax, vmax;
    } cases[] = {
        {35, 20, 30, 20},  // 35 wider: the last 5 columns are never shown
        {5, 9, 0, 0},      // less than a line more: no bar
        {-50, -20, 0, 0},  // smaller than the window
        {0, 140, 0, 140},
    };
    const platform::Rct area = client();
    for (const Case& c : cases) {
        const Window w = make(area.right + c.wider, area.bottom + c.taller);
        EXPECT_EQ(platform::win_GetScrollRange(w, platform::sb_Horz).max, c.hmax) << c.wider;
        EXPECT_EQ(platform::win_GetScrollRange(w, platform::sb_Vert).max, c.vmax) << c.taller;
        EXPECT_EQ(platform::win_ScrollBarShown(w, platform::sb_Horz), c.hmax > 0);
        EXPECT_EQ(platform::win_ScrollBarShown(w, platform::sb_Vert), c.vmax > 0);
        EXPECT_EQ(platform::win_GetText(w), kImage);
        platform::win_Destroy(w);
    }
}

TEST_F(ScrollImageTest, OnlyTheFiveModesMakeAWindow) {
    for (const char* mode : {"panorama", "niente", "due", "orizzontale", "verticale"}) EXPECT_TRUE(make(50, 40, mode));
    EXPECT_EQ(facts(pagedb::database_pagina(), "finestra_figlia_img").size(), 5u);
    for (const char* mode : {"Panorama", "finestra", ""})
        EXPECT_FALSE(render::win_scroll_img_Create(page, kPlace, kImage, mode));
    EXPECT_EQ(facts(pagedb::database_pagina(), "finestra_figlia_img").size(), 5u);
}

TEST_F(ScrollImageTest, LineStepsMoveByTenPaintTheNewViewAndResetTheLookFlag) {
    const platform::Rct area = client();
    const Window w = make(area.right + 35, area.bottom + 20);
    struct Step {
        platform::EventKind kind;
        int code;
        int h, v;
        const char* flag;  // after the step, the flag having been "seconda volta" before it
    } steps[] = {
        {platform::e_hscroll, platform::sc_LineDown, 10, 0, "seconda volta"},  // right keeps the flag
        {platform::e_hscroll, platform::sc_LineDown, 20, 0, "seconda volta"},
        {platform::e_hscroll, platform::sc_LineDown, 30, 0, "seconda volta"},
        {platform::e_hscroll, platform::sc_LineDown, 30, 0, "seconda volta"},  // refused at the end
        {platform::e_hscroll, platform::sc_LineUp, 20, 0, "prima volta"},
        {platform::e_vscroll, platform::sc_LineDown, 20, 10, "prima volta"},
        {platform::e_vscroll, platform::sc_LineDown, 20, 20, "prima volta"},
        {platform::e_vscroll, platform::sc_LineDown, 20, 20, "seconda volta"},  // refused
        {platform::e_vscroll, platform::sc_LineUp, 20, 10, "prima volta"},
        {platform::e_vscroll, platform::sc_PageDown, 20, 10, "seconda volta"},  // not a line step
        {platform::e_hscroll, platform::sc_ThumbTrack, 20, 10, "seconda volta"},
    };
    for (const Step& s : steps) {
        shell::set_single(pagedb::database_stato(), shell::str_fact("prima_volta_delle_immagini", "seconda volta"));
        scroll(w, s.kind, s.code);
        EXPECT_EQ(platform::win_GetScrollPos(w, platform::sb_Horz), s.h);
        EXPECT_EQ(platform::win_GetScrollPos(w, platform::sb_Vert), s.v);
        EXPECT_EQ(first_string(pagedb::database_stato(), "prima_volta_delle_immagini"), s.flag);
        for (platform::Pnt p : {platform::Pnt{0, 0}, platform::Pnt{area.right - 1, area.bottom - 1}, platform::Pnt{42, 17}})
            EXPECT_EQ(platform::win_GetPixel(w, p), colour_at(p.x + s.h, p.y + s.v)) << p.x << "," << p.y;
    }
}

TEST_F(ScrollImageTest, WindowWithoutARecordStaysBlank) {
    const Window w = make(135, 80);
    platform::win_Clear(w, 0xFFFFFF);
    platform::win_SetText(w, "C:\\Corsi\\altra.bmp");
    scroll(w, platform::e_hscroll, platform::sc_LineDown);
    EXPECT_EQ(platform::win_GetPixel(w, {5, 5}), 0xFFFFFFu);
}

TEST_F(ScrollImageTest, MapsAreReadWithoutDoublingThePageFacts) {
    const std::string figlia = pagedb::term_to_string(
        pagedb::list_fact("coordinate_figlia", std::vector<pagedb::CoordFiglia>{{{1, 2, 3, 4}, "vai.pag", "inset"}}));
    const std::string vr = pagedb::term_to_string(
        pagedb::list_fact("coordinate_vr", std::vector<pagedb::CoordVr>{{{5, 6, 7, 8}, "<storia>"}}));
    write_page("pagina.pag", {figlia, vr});
    pagedb::load_text(pagedb::database_pagina(), figlia + "\n" + vr + "\n");  // as the page load left them
    const Window sub = make(50, 40, "niente");
    const Window panorama = make(50, 40, "panorama");
    EXPECT_EQ(facts(pagedb::database_pagina(), "coordinate_figlia").size(), 1u);
    EXPECT_EQ(facts(pagedb::database_pagina(), "coordinate_vr").size(), 1u);
    auto spots = facts(pagedb::database_stato(), "coordinate_immagini_intere");
    ASSERT_EQ(spots.size(), 1u);
    EXPECT_EQ(spots[0].args()[0], shell::window_term(sub));
    auto vr_spots = facts(pagedb::database_pagina(), "coordinate_virtuali");
    ASSERT_EQ(vr_spots.size(), 1u);
    EXPECT_EQ(vr_spots[0].args()[0], shell::window_term(panorama));
}

TEST_F(ScrollImageTest, MissingPageFileLeavesAWorkingWindowWithoutSpots) {
    const Window w = make(135, 80, "niente");
    ASSERT_TRUE(w);
    EXPECT_FALSE(render::carica_le_coordinate_figlia(w, kImage));
    EXPECT_TRUE(facts(pagedb::database_stato(), "coordinate_immagini_intere").empty());
    scroll(w, platform::e_hscroll, platform::sc_LineDown);
    EXPECT_EQ(platform::win_GetScrollPos(w, platform::sb_Horz), 10);
}

// Back in author mode every recorded sub-window is enabled again; a record whose window is gone
// does not stop the others.
TEST_F(ScrollImageTest, EnablingTheSubWindowsSkipsAWindowThatIsGone) {
    const Window first = make(135, 80);
    const Window second = make(135, 80, "niente");
    const Window gone = make(135, 80);
    platform::win_Destroy(gone);
    for (Window w : {first, second}) platform::win_SetState(w, {platform::wsf_Disabled});

    render::attiva_img_scroll();
    EXPECT_TRUE(platform::win_IsEnabled(first));
    EXPECT_TRUE(platform::win_IsEnabled(second));
}

}  // namespace
}  // namespace render_test
