// Marking hot spots in a scrolled scroll-image window: selecting a spot in picture coordinates,
// a band that becomes a spot whose corners are put in order, reopening a spot, and the red
// frames of a window's spots in the marking modes.
#include <gtest/gtest.h>

#include "pagedb/state_resets.h"
#include "platform/gui/scroll.h"
#include "render/hotspot_maps.h"
#include "render/hotspot_marking.h"
#include "render/picture_record.h"
#include "render/scroll_image_window.h"
#include "tests/render/render_fixture.h"

namespace render_test {
namespace {

using platform::Pnt;
using platform::Rct;

// Sends mouse events to a scrolled scroll-image window and checks what they select, which dialog
// they ask for and what is framed. Spots are stored in picture coordinates while events and pixels
// use window coordinates, so with the scroll at (30, 20) a window point (x, y) means picture point
// (x+30, y+20). SetUp records the picture, creates the window, swaps the dialog for a recorder,
// scrolls, and loads one sub-window spot. The mode set by each test decides which kind of spot the
// mouse finds.
constexpr const char* kImage = "C:\\Corsi\\immagine.bmp";
constexpr platform::Colour kRed = 255, kBlue = 16711680;
const Rct kSpot{35, 25, 60, 50};  // picture coordinates; at (5, 5, 30, 30) once scrolled by (30, 20)

class MarkingTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        page = page_window();
        pagedb::rimetti_tutto1(shell::window_term(page));  // the page window's defaults: no insertion mode
        render::metti_pittura({kImage, 1, picture(135, 80), {10, 10, 110, 70}, {0, 0, 100, 60}, 135, 80});
        render::win_scroll_img_Create(page, {10, 10, 110, 70}, kImage, "due");
        w = shell::window_of(pagedb::database_pagina().first(Pattern::any("finestra_figlia_img"))->args()[0]);
        saved = render::dlg_coordinate_Create();
        // The dialog is reached through a replaceable function. The recorder notes the link and
        // look it would open with, and whether its parent is the page window and not the
        // scroll-image window.
        render::dlg_coordinate_Create() = [this](Window parent, const std::string& link, const std::string& look) {
            dialogs.push_back((parent == page ? "page " : "? ") + link + " " + look);
        };
        scroll_to_30_20();
        render::carica_coordinate_mappe_figlia(w, {{{35, 25, 60, 50}, "vai.pag", "inset"}});
    }
    void TearDown() override {
        // The recorder points into this fixture, so the kept function must be restored before the
        // fixture goes away.
        render::dlg_coordinate_Create() = saved;
        RenderFixture::TearDown();
    }
    void scroll_to_30_20() {
        platform::Event e;
        e.scroll_code = platform::sc_LineDown;
        // Each line step moves the picture by 10 pixels, so three horizontal and two vertical
        // steps give (30, 20). The inner loop counts down its own copy of the pair's number.
        for (auto [kind, times] : {std::pair{platform::e_hscroll, 3}, std::pair{platform::e_vscroll, 2}})
            for (e.kind = kind; times-- > 0;) platform::win_SendEvent(w, e);
    }
    void mouse(platform::EventKind kind, Pnt p) { platform::win_SendEvent(w, platform::ev_mouse(kind, p, 0)); }
    static std::string state_of(const char* kind) { return first_string(pagedb::database_stato(), kind); }
    static Rct rettangolo() {
        auto fact = pagedb::database_pagina().first(Pattern::any("rettangolo_per_voduru"));
        // The impossible rectangle makes a comparison fail plainly when no rectangle was stored.
        return fact ? render::rct_of(fact->args()[0]) : Rct{-1, -1, -1, -1};
    }
    static Term selection() {
        auto fact = pagedb::database_stato().first(Pattern::any("struttura_unica_sel"));
        // An empty entry stands in for a missing selection, so the tests can index its arguments
        // and fail on the values.
        return fact ? *fact : render::entry_fact({}, "struttura_unica_sel");
    }

    Window page, w;
    render::DialogoCoordinate saved;
    std::vector<std::string> dialogs;
};

TEST_F(MarkingTest, PressOnASpotSelectsItInPictureCoordinatesAndFramesItBlue) {
    set_mode("marcatura sottofinestra");
    // Window point (10, 10) is picture point (40, 30), inside the spot.
    mouse(platform::e_mousedown, {10, 10});
    const Term sel = selection();
    EXPECT_EQ(sel.args()[1].as_string(), "coordinate figlia");
    EXPECT_EQ(sel.args()[3].as_string(), "vai.pag");
    EXPECT_EQ(sel.args()[4].as_string(), "inset");
    EXPECT_EQ(render::rct_of(sel.args()[5]), kSpot);
    EXPECT_EQ(platform::win_GetPixel(w, {5, 5}), kBlue);
    // The frame's last pixel is 29 because the right and bottom edges at 30 are exclusive when
    // drawn.
    EXPECT_EQ(platform::win_GetPixel(w, {29, 29}), kBlue);
    EXPECT_EQ(platform::win_GetPixel(w, {15, 15}), colour_at(45, 35)) << "hollow frame";
    mouse(platform::e_mouseup, {10, 10});
    EXPECT_TRUE(dialogs.empty()) << "a release after a selection opens nothing";
}

TEST_F(MarkingTest, EveryEdgeOfASpotBelongsToIt) {
    set_mode("marcatura sottofinestra");
    struct Case {
        Pnt at;  // window point
        // The hit test includes the right and bottom edges, unlike the drawn frame: (30, 30) is
        // picture point (60, 50), the spot's far corner, and hits, while x = 31 gives 61 and x = 4
        // gives 34, both outside 35 to 60.
        bool hits;
    } cases[] = {{{5, 5}, true}, {{30, 30}, true}, {{30, 5}, true}, {{31, 30}, false}, {{4, 10}, false}};
    for (const Case& c : cases) {
        pagedb::database_stato().remove_all("struttura_unica_sel");
        mouse(platform::e_mousedown, c.at);
        EXPECT_EQ(pagedb::database_stato().contains(Pattern::any("struttura_unica_sel")), c.hits) << c.at.x;
        // The release ends each press, so that a band begun by a miss is not carried into the next
        // case.
        mouse(platform::e_mouseup, c.at);
    }
}

TEST_F(MarkingTest, ReleasedBandOpensTheDialogWithCornersInOrder) {
    set_mode("marcatura panorama");
    struct Case {
        // The three drags join the same two corners in different directions. The last goes from
        // picture point (100, 60) to (80, 75), so left and right have to be exchanged while top
        // and bottom stay, giving 80, 60, 100, 75.
        Pnt press, release;
    } cases[] = {{{50, 40}, {70, 55}}, {{70, 55}, {50, 40}}, {{70, 40}, {50, 55}}};
    for (const Case& c : cases) {
        dialogs.clear();
        mouse(platform::e_mousedown, c.press);
        mouse(platform::e_mousemove, {60, 45});
        mouse(platform::e_mouseup, c.release);
        EXPECT_EQ(rettangolo(), (Rct{80, 60, 100, 75})) << c.press.x << "," << c.press.y;
        EXPECT_EQ(state_of("avi_condizione"), "nuovo");
        EXPECT_EQ(dialogs, std::vector<std::string>{"page nessuna niente"});
        // Window point (60, 40) lies on the top edge of the released band, so seeing the picture's
        // own colour at (90, 60) there proves that the band is gone.
        EXPECT_EQ(platform::win_GetPixel(w, {60, 40}), colour_at(90, 60)) << "the band is erased";
    }
}

TEST_F(MarkingTest, DoubleClickReopensTheSpotForUpdate) {
    set_mode("marcatura sottofinestra");
    mouse(platform::e_mousedbl, {20, 20});
    // The state aggiorna marks an existing spot, against nuovo for a new band, and the dialog gets
    // the spot's own link and look instead of nessuna and niente.
    EXPECT_EQ(state_of("avi_condizione"), "aggiorna");
    EXPECT_EQ(rettangolo(), kSpot);
    EXPECT_EQ(selection().args()[1].as_string(), "coordinate figlia");
    EXPECT_EQ(dialogs, std::vector<std::string>{"page vai.pag inset"});

    dialogs.clear();
    // This is picture point (120, 70), outside the only spot.
    mouse(platform::e_mousedbl, {90, 50});
    EXPECT_TRUE(dialogs.empty()) << "beside every spot nothing happens";
}

TEST_F(MarkingTest, PanoramaSpotsOfEveryWindowAreHitButOnlyTheWindowsOwnAreFramed) {
    set_mode("marcatura panorama");
    // This spot has the same rectangle as the sub-window spot from SetUp, so the kind coordinate
    // VR in the selection shows that panorama mode looks at panorama spots.
    render::carica_coordinate_mappe_VR(page, {{{35, 25, 60, 50}, "<storia>"}});
    render::carica_coordinate_mappe_VR(w, {{{80, 60, 100, 75}, "<indice>"}});
    mouse(platform::e_mousedbl, {10, 10});
    EXPECT_EQ(selection().args()[1].as_string(), "coordinate VR");
    EXPECT_EQ(dialogs, std::vector<std::string>{"page <storia> niente"});

    platform::win_SendEvent(w, platform::ev_update(platform::win_GetClientRect(w)));
    // The window's own spot starts at picture point (80, 60), which is (50, 40) on screen. The
    // page's spot would start at (5, 5).
    EXPECT_EQ(platform::win_GetPixel(w, {50, 40}), kRed) << "own spot framed";
    EXPECT_EQ(platform::win_GetPixel(w, {5, 5}), colour_at(35, 25)) << "the page window's spot is not";
}

TEST_F(MarkingTest, SubWindowFramesOnlyInItsMarkingMode) {
    struct Case {
        const char* mode;
        bool framed;
    } cases[] = {{"marcatura sottofinestra", true}, {"voduru", false}, {"zureduv", false}};
    // All modes use the same window, and the framed case comes first, so the later updates must
    // also paint the picture over the red left there.
    for (const Case& c : cases) {
        set_mode(c.mode);
        platform::win_SendEvent(w, platform::ev_update(platform::win_GetClientRect(w)));
        EXPECT_EQ(platform::win_GetPixel(w, {5, 5}) == kRed, c.framed) << c.mode;
    }
}

}  // namespace
}  // namespace render_test
