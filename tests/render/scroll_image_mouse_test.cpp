// The reader's pointer over a picture sub-window: a spot's look drawn on entering (at the scroll
// position), the picture painted again once the pointer has left the recorded spot, a click that
// runs the newest spot's link, and a window left usable when no link could run.
#include <gtest/gtest.h>

#include "platform/gui/scroll.h"
#include "render/picture_record.h"
#include "render/scroll_image_window.h"
#include "shell/mode_switch.h"
#include "tests/render/render_fixture.h"

namespace render_test {
namespace {

using platform::Pnt;
using platform::Rct;

constexpr const char* kSottoFile = "C:\\Corsi\\sotto.bmp";

class ScrollImageMouseTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        set_mode("zureduv");
        page = page_window();
        render::metti_pittura({kSottoFile, 1, picture(100, 200), {10, 10, 110, 70}, {0, 0, 100, 60}, 100, 200});
        render::win_scroll_img_Create(page, {10, 10, 110, 70}, kSottoFile, "verticale");
        w = shell::window_of(pagedb::database_pagina().first(Pattern::any("finestra_figlia_img"))->args()[0]);
        platform::win_SendEvent(w, platform::ev_update(platform::win_GetClientRect(w)));
        kept_link_action = shell::mode_switch_services().azione_ipertestuale;
        shell::mode_switch_services().azione_ipertestuale = [this](Window on, const std::string& link) {
            links.push_back(link);
            EXPECT_EQ(on, page);
            return link.rfind("buono", 0) == 0;
        };
    }
    // The tests after these find the link action they had before (the program's own).
    void TearDown() override {
        shell::mode_switch_services().azione_ipertestuale = kept_link_action;
        RenderFixture::TearDown();
    }
    decltype(shell::mode_switch_services().azione_ipertestuale) kept_link_action;
    // A spot of the window in picture coordinates, added at the front (it is tried first).
    void spot(const Rct& r, const char* look, const char* link) {
        pagedb::database_stato().add_front(Term::compound(
            "coordinate_immagini_intere",
            {shell::window_term(w), Term::string(look), render::rct_term(r), Term::string(""), Term::string(link)}));
    }
    void move(Pnt p) { platform::win_SendEvent(w, platform::ev_mouse(platform::e_mousemove, p, platform::mb_Left)); }
    bool click(Pnt p) { return platform::win_SendEvent(w, platform::ev_mouse(platform::e_mouseup, p, platform::mb_Left)); }
    static std::string flag() { return first_string(pagedb::database_stato(), "prima_volta_delle_immagini"); }
    bool shows_picture(Pnt p) {
        return platform::win_GetPixel(w, p) == colour_at(p.x, p.y + platform::win_GetScrollPos(w, platform::sb_Vert));
    }

    Window page, w;
    std::vector<std::string> links;
};

TEST_F(ScrollImageMouseTest, EnteringASpotDrawsItsLookAtTheScrollPosition) {
    platform::win_SetScrollPos(w, platform::sb_Vert, 40);
    platform::win_SendEvent(w, platform::ev_update(platform::win_GetClientRect(w)));
    spot({10, 50, 60, 90}, "inset", "buono.pag");
    ASSERT_TRUE(shows_picture({10, 10}));
    move({10, 10});
    EXPECT_EQ(flag(), "seconda volta");
    EXPECT_FALSE(shows_picture({10, 10})) << "the frame's corner at rct(10, 10, 60, 50)";
    EXPECT_TRUE(shows_picture({30, 30})) << "inside the frame";
    EXPECT_TRUE(shows_picture({5, 5}));
}

TEST_F(ScrollImageMouseTest, NothingLookStillSetsTheFlag) {
    spot({0, 0, 50, 50}, "niente", "x");
    move({10, 10});
    EXPECT_EQ(flag(), "seconda volta");
    EXPECT_TRUE(shows_picture({0, 0}));
}

TEST_F(ScrollImageMouseTest, LeavingTheRecordedSpotPaintsThePictureAgain) {
    spot({0, 0, 40, 40}, "inset", "x");
    move({10, 10});  // look drawn, no spot recorded yet
    ASSERT_FALSE(shows_picture({0, 0}));
    move({70, 50});  // outside: nothing recorded, so the look stays
    EXPECT_FALSE(shows_picture({0, 0}));
    EXPECT_EQ(flag(), "seconda volta");
    move({20, 20});  // inside again: recorded
    EXPECT_EQ(facts(pagedb::database_stato(), "coordinate_immagini_intere_visitate").size(), 1u);
    move({70, 50});  // left it: the picture is painted over the look
    EXPECT_TRUE(shows_picture({0, 0}));
    EXPECT_EQ(flag(), "prima volta");
}

TEST_F(ScrollImageMouseTest, ClickRunsTheNewestSpotsLinkAndDisablesTheWindow) {
    spot({0, 0, 50, 50}, "niente", "buono vecchio");
    spot({0, 0, 50, 50}, "niente", "buono nuovo");
    EXPECT_TRUE(click({25, 25}));
    EXPECT_EQ(links, (std::vector<std::string>{"buono nuovo"}));
    EXPECT_FALSE(platform::win_IsEnabled(w));
}

TEST_F(ScrollImageMouseTest, AFailingLinkTriesTheNextAndLeavesTheWindowEnabled) {
    spot({0, 0, 50, 50}, "niente", "buono vecchio");
    spot({0, 0, 50, 50}, "niente", "rotto");
    EXPECT_TRUE(click({5, 5}));
    EXPECT_EQ(links, (std::vector<std::string>{"rotto", "buono vecchio"}));
    links.clear();
    pagedb::database_stato().remove_all("coordinate_immagini_intere");
    platform::win_SetState(w, {platform::wsf_Enabled});
    spot({0, 0, 50, 50}, "niente", "rotto");
    EXPECT_FALSE(click({5, 5}));
    EXPECT_EQ(links, (std::vector<std::string>{"rotto"}));
    EXPECT_TRUE(platform::win_IsEnabled(w)) << "no link ran: the window stays usable";
    EXPECT_FALSE(click({80, 55})) << "no spot under the pointer";
}

TEST_F(ScrollImageMouseTest, AuthorModeForwardsInsteadAndSpotsGoWithTheWindow) {
    spot({0, 0, 50, 50}, "inset", "buono");
    set_mode("voduru");
    click({5, 5});
    EXPECT_TRUE(links.empty());
    platform::win_Destroy(w);
    EXPECT_TRUE(facts(pagedb::database_stato(), "coordinate_immagini_intere").empty());
}

}  // namespace
}  // namespace render_test
