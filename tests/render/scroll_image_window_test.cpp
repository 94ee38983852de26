// Scroll-image windows: scroll ranges from the picture size, 10-pixel line steps refused past
// the ends, painting from the picture record at the scroll position, and the window's hot-spot
// map read from the page file without touching the page database.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "pagedb/page_names.h"
#include "pagedb/state_resets.h"
#include "pagedb/term_text.h"
#include "platform/gui/scroll.h"
#include "platform/gui/window_registry.h"
#include "render/picture_record.h"
#include "render/scroll_image_window.h"
#include "tests/render/render_fixture.h"

namespace render_test {
namespace {

using platform::Rct;

// Checks the picture sub-windows of a page through their window state, their pixels and the facts
// they leave in the page and state databases. Tests get a new page window from SetUp; make stores
// a picture record and then creates the sub-window over kPlace, which finds its picture by the
// file name in its title. Scroll events are sent straight to that window. As a pixel's colour
// gives its place in the picture, one read pixel tells which scroll position was painted.
constexpr const char* kImmagineFile = "C:\\Corsi\\immagine.bmp";
// 100 by 60 pixels in page coordinates, with right and bottom exclusive: x = 109 is the window's
// last column and x = 110 is the page again.
const Rct kPlace{10, 10, 110, 70};

class ScrollImageTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // The parent of the sub-windows; its title is the page file that the map test writes.
        page = page_window();
    }
    // The window over kPlace showing a picture of width x height.
    Window make(int width, int height, const std::string& mode = "due") {
        // The create call gets a file name but no picture and no size, so the record must be in
        // place before it. Repeated calls use the same file and number 1, and the looping tests
        // rely on the latest size being the one found.
        render::metti_pittura({kImmagineFile, 1, picture(width, height), kPlace, {0, 0, 100, 60}, width, height});
        // A refused mode gives an empty Window, which tests as false.
        if (!render::win_scroll_img_Create(page, kPlace, kImmagineFile, mode)) return {};
        // Creation reports only success, so the handle is taken from the fact it recorded. The
        // newest fact comes first, which keeps this right while older sub-windows are still open.
        return shell::window_of(pagedb::database_pagina().first(Pattern::any("finestra_figlia_img"))->args()[0]);
    }
    // Sends a bar event directly to the window, so position and pixels can be checked as soon as
    // it returns.
    static void scroll(Window w, platform::EventKind kind, int code) {
        platform::Event e;
        e.kind = kind;
        e.scroll_code = code;
        platform::win_SendEvent(w, e);
    }
    // The client area a window over kPlace has without bars (the border taken off).
    platform::Rct client() {
        // A 1 x 1 picture is smaller than the client area, so neither bar shows and the full inner
        // area is measured. The probe is destroyed again so that it does not stay over kPlace.
        const Window probe = make(1, 1);
        const platform::Rct c = platform::win_GetClientRect(probe);
        platform::win_Destroy(probe);
        return c;
    }
    Window page;
};

TEST_F(ScrollImageTest, RangesComeFromThePictureSizeInWholeLines) {
    struct Case {
        // Ranges are measured against the client area without bars and cut to whole lines of 10:
        // 35 extra columns give 30. In the first case both bars show and take room, yet the ranges
        // stay 30 and 20. A picture smaller than the window gives 0, not a negative range.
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
        EXPECT_EQ(platform::win_GetText(w), kImmagineFile);
        platform::win_Destroy(w);
    }
}

// The window covers exactly its page rectangle: the border and the bars that show take room from
// the client area, and the page around the rectangle keeps its pixels.
TEST_F(ScrollImageTest, WindowCoversExactlyItsRectangle) {
    const platform::Rct area = client();
    // The border takes one pixel on each side, so 100 x 60 leaves 98 x 58.
    EXPECT_EQ(area, (Rct{0, 0, kPlace.width() - 2, kPlace.height() - 2}));
    struct Case {
        // Against the bare 98 x 58 area, 50 x 40 fits, 400 x 40 needs only the horizontal bar, 50
        // x 300 only the vertical one, and 400 x 300 both.
        int width, height;
        bool hbar, vbar;
    } cases[] = {{50, 40, false, false}, {400, 40, true, false}, {50, 300, false, true}, {400, 300, true, true}};
    for (const Case& c : cases) {
        // White cannot be mistaken for the picture, whose blue part is 128 throughout.
        platform::win_Clear(page, 0xFFFFFF);
        const Window w = make(c.width, c.height);
        EXPECT_EQ(platform::win_GetOuterRect(w), kPlace);
        const platform::Rct shown = platform::win_GetClientRect(w);
        // A vertical bar narrows the client area and a horizontal one lowers it, 16 pixels each:
        // 98 becomes 82 and 58 becomes 42.
        EXPECT_EQ(shown.right, area.right - (c.vbar ? 16 : 0)) << c.width;
        EXPECT_EQ(shown.bottom, area.bottom - (c.hbar ? 16 : 0)) << c.height;
        // Pending paints must be done before the grab, or the image could show the state before
        // the sub-window was drawn.
        platform::flush_events();
        // Grabbing the page's canvas takes in its child widgets too, so the page and the
        // sub-window are checked in one image.
        const QImage screen = platform::win_rec(page).canvas->grab().toImage();
        // One point just outside each side, and one diagonally off the bottom-right corner.
        for (platform::Pnt p : {platform::Pnt{kPlace.left - 1, 40}, platform::Pnt{kPlace.right, 40},
                                platform::Pnt{50, kPlace.top - 1}, platform::Pnt{50, kPlace.bottom},
                                platform::Pnt{kPlace.right, kPlace.bottom}})
            EXPECT_EQ(screen.pixel(p.x, p.y), qRgb(255, 255, 255)) << c.width << " " << p.x << "," << p.y;
        EXPECT_NE(screen.pixel(kPlace.right - 1, kPlace.bottom - 1), qRgb(255, 255, 255)) << "the window's own corner";
        platform::win_Destroy(w);
    }
}

// The records own their pictures: every way the page drops them frees the pictures too.
TEST_F(ScrollImageTest, DroppedPictureRecordsFreeTheirPictures) {
    const std::pair<const char*, std::function<void()>> droppers[] = {
        {"distruggi_figure", [] { pagedb::distruggi_figure(); }},
        {"cancella_tutto_bene", [] { pagedb::cancella_tutto_bene(); }},
        {"rimetti_tutto1", [this] { pagedb::rimetti_tutto1(shell::window_term(page)); }},
    };
    for (const auto& [name, drop] : droppers) {
        // The control: no record holds this picture, so a drop that freed more than the records'
        // own pictures would show here.
        const platform::Picture kept = picture(20, 20);
        render::metti_pittura({kImmagineFile, 1, picture(20, 20), kPlace, {0, 0, 100, 60}, 20, 20});
        render::metti_pittura({kImmagineFile, 2, picture(20, 20), kPlace, {0, 0, 100, 60}, 20, 20});
        // The facts are copied out before the drop, because their picture handles are needed
        // afterwards to ask whether the pictures still exist.
        const auto records = facts(pagedb::database_pagina(), "pittura");
        drop();
        EXPECT_TRUE(facts(pagedb::database_pagina(), "pittura").empty()) << name;
        for (const Term& record : records) EXPECT_FALSE(platform::pict_Exists(shell::picture_of(record.args()[2]))) << name;
        EXPECT_TRUE(platform::pict_Exists(kept)) << name << ": a picture no record holds stays";
        // No record owns this picture, so the test frees it itself.
        platform::pict_Destroy(kept);
    }
}

TEST_F(ScrollImageTest, OnlyTheFiveModesMakeAWindow) {
    // The windows stay open, so each accepted mode leaves one fact to count.
    for (const char* mode : {"panorama", "niente", "due", "orizzontale", "verticale"}) EXPECT_TRUE(make(50, 40, mode));
    EXPECT_EQ(facts(pagedb::database_pagina(), "finestra_figlia_img").size(), 5u);
    // The mode must match exactly: a capital letter, an unknown word and an empty string are
    // refused, and the unchanged count below shows that a refusal records nothing.
    for (const char* mode : {"Panorama", "finestra", ""})
        EXPECT_FALSE(render::win_scroll_img_Create(page, kPlace, kImmagineFile, mode));
    EXPECT_EQ(facts(pagedb::database_pagina(), "finestra_figlia_img").size(), 5u);
}

TEST_F(ScrollImageTest, LineStepsMoveByTenPaintTheNewViewAndResetTheLookFlag) {
    const platform::Rct area = client();
    const Window w = make(area.right + 35, area.bottom + 20);
    // The steps run in order on one window, so h and v are running positions, with ranges of 30
    // and 20. A step to the right or a refused step leaves the flag alone; a step left, up or down
    // that moves resets it.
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
        // Set again before each step, so that "seconda volta" afterwards means this step did not
        // touch it.
        shell::set_single(pagedb::database_stato(), shell::str_fact("prima_volta_delle_immagini", "seconda volta"));
        scroll(w, s.kind, s.code);
        EXPECT_EQ(platform::win_GetScrollPos(w, platform::sb_Horz), s.h);
        EXPECT_EQ(platform::win_GetScrollPos(w, platform::sb_Vert), s.v);
        EXPECT_EQ(first_string(pagedb::database_stato(), "prima_volta_delle_immagini"), s.flag);
        // Both bars show, so the view is 82 x 42. At the far end, position 30, 20, its last pixel
        // (81, 41) shows picture pixel (111, 61).
        const platform::Rct shown = platform::win_GetClientRect(w);  // less the bars
        for (platform::Pnt p : {platform::Pnt{0, 0}, platform::Pnt{shown.right - 1, shown.bottom - 1}, platform::Pnt{42, 17}})
            EXPECT_EQ(platform::win_GetPixel(w, p), colour_at(p.x + s.h, p.y + s.v)) << p.x << "," << p.y;
    }
}

TEST_F(ScrollImageTest, WindowWithoutARecordStaysBlank) {
    // 37 columns wider than the bare client area, so the horizontal range is 30 and the line step
    // below is accepted.
    const Window w = make(135, 80);
    platform::win_Clear(w, 0xFFFFFF);
    // The title is the key to the picture record. With a name no record has, the repaint after the
    // scroll finds nothing to draw and the white stays.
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
    // The same two facts now stand in the page file and in the database, so a map read that loaded
    // the file into the page database would leave two of each.
    pagedb::load_text(pagedb::database_pagina(), figlia + "\n" + vr + "\n");  // as the page load left them
    // The mode decides which map is taken: "niente" turns coordinate_figlia into spots in the
    // state database, "panorama" turns coordinate_vr into spots in the page database. One spot of
    // each kind shows that neither window took the other's map.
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
    // No page file is written in this test. Creation succeeds all the same, and only the direct
    // call for the map below reports failure.
    const Window w = make(135, 80, "niente");
    ASSERT_TRUE(w);
    EXPECT_FALSE(render::carica_le_coordinate_figlia(w, kImmagineFile));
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
    // Disabled by hand first, so finding them enabled at the end is the work of attiva_img_scroll.
    for (Window w : {first, second}) platform::win_SetState(w, {platform::wsf_Disabled});

    render::attiva_img_scroll();
    EXPECT_TRUE(platform::win_IsEnabled(first));
    EXPECT_TRUE(platform::win_IsEnabled(second));
}

}  // namespace
}  // namespace render_test
