// The automatic navigation bar on a reader page: its pixels and registry entry, the pressed look
// on a press inside a slot, the link run on a release, and the presses it leaves to later clauses.
#include <gtest/gtest.h>

#include "media/navigation_bar.h"
#include "platform/gui/draw.h"
#include "render/loading_steps.h"
#include "render/registry.h"
#include "shell/mode_switch.h"
#include "tests/media/media_fixture.h"

namespace media_test {
namespace {

// This is 128 in each of the three channels, so the value is the same whichever end red is stored
// at.
constexpr platform::Colour kGrey = 8421504;
// Inside the forward and back arrows of the bar (10, 460, 100, 480), and between them.
constexpr platform::Pnt kInForward{18, 469}, kInBack{44, 469}, kBetween{32, 469};

// Two logs tell the outcomes apart: actions holds the links the bar ran, and passed_on the presses
// and releases that no earlier clause took.
class BarTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        // The service table outlives the test, and the replacement below captures this, so
        // TearDown has to put the old function back or a later test could call into a destroyed
        // fixture.
        saved_action = shell::mode_switch_services().azione_ipertestuale;
        shell::mode_switch_services().azione_ipertestuale = [this](Window, const std::string& action) {
            actions.push_back(action);
            return true;
        };
    }
    void TearDown() override {
        shell::mode_switch_services().azione_ipertestuale = saved_action;
        MediaFixture::TearDown();
    }

    // A 640 x 480 reader window whose page holds the bar of `kind` (the generator's bar of a
    // 640 x 480 page), drawn; a clause after the page window's own logs what reaches it.
    Window bar_page(const std::string& kind) {
        pagedb::AutomaticTollbar bar{"#C:\\Corsi\\p1.pag", "#C:\\Corsi\\p3.pag", {10, 460, 100, 480}, "trasparente", 1, 0, 0, kind};
        pagedb::database_pagina().add_end(pagedb::to_term(bar));
        platform::Handler h = shell::win_finestra_principale_eh();
        // Clauses are tried in order and this one comes last, so it sees an event only if the page
        // window's own clauses left it. It returns false, so the logging itself takes nothing.
        h.add_clause([this](Window, const platform::Event& e) {
            if (e.kind == platform::e_mousedown || e.kind == platform::e_mouseup) passed_on.push_back(e.kind);
            return false;
        });
        const Window w = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 640, 480}, "C:\\Corsi\\p2.pag", 0, {}, {1}, h));
        platform::win_Clear(w, kWhite);
        render::carica_il_toolbar(w);
        return w;
    }
    void send(Window w, platform::EventKind kind, platform::Pnt p) {
        platform::win_SendEvent(w, platform::ev_mouse(kind, p, 0));
    }

    std::function<bool(Window, const std::string&)> saved_action;
    std::vector<std::string> actions;
    std::vector<platform::EventKind> passed_on;
};

TEST_F(BarTest, TheBarIsRegisteredAndDrawnWithItsBevelAndArrows) {
    // An arrow that the kind lacks is expected as white, the page colour, since the bar is
    // transparent; only the arrows present are black.
    const struct {
        std::string kind;
        platform::Colour forward, back;
    } cases[] = {{"avanti", kBlack, kWhite}, {"indietro", kWhite, kBlack}, {"avanti-indietro", kBlack, kBlack}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Without this the bar and the registry entry of the previous kind would still be there,
        // and the lookup below could find the old entry.
        pagedb::clear_all_databases();
        const Window w = bar_page(c.kind);
        EXPECT_EQ(platform::win_GetPixel(w, kInForward), c.forward);
        EXPECT_EQ(platform::win_GetPixel(w, kInBack), c.back);
        // The corners of the worked example's arrows (of the back arrow's lower corner, the pixel
        // above it: the layer's aliased outline leaves that one corner pixel out), and the pixels
        // just past their tips.
        for (platform::Pnt p : {platform::Pnt{16, 466}, {16, 473}, {23, 469}})
            EXPECT_EQ(platform::win_GetPixel(w, p), c.forward) << p.x << "," << p.y;
        for (platform::Pnt p : {platform::Pnt{46, 466}, {46, 472}, {39, 469}})
            EXPECT_EQ(platform::win_GetPixel(w, p), c.back) << p.x << "," << p.y;
        EXPECT_EQ(platform::win_GetPixel(w, {25, 469}), kWhite);
        EXPECT_EQ(platform::win_GetPixel(w, {37, 469}), kWhite);
        EXPECT_EQ(platform::win_GetPixel(w, kBetween), kWhite) << "a transparent bar shows the page";
        EXPECT_EQ(platform::win_GetPixel(w, {11, 470}), kWhite) << "lit left edge";
        EXPECT_EQ(platform::win_GetPixel(w, {60, 478}), kGrey) << "shaded bottom edge";
        EXPECT_EQ(platform::win_GetPixel(w, {60, 460}), kBlack) << "frame in the line colour";
        auto entry = pagedb::database_stato().first(Pattern::any("struttura_unica"));
        ASSERT_TRUE(entry);
        EXPECT_EQ(pagedb::term_to_string(*entry),
                  pagedb::term_to_string(render::entry_fact({w, "toolbar-automatico", "", "", "", {10, 460, 100, 480}, {}})));
    }
}

TEST_F(BarTest, TheArrowsOfTheWorkedExample) {
    // The numbers fit one rule: the base corners lie 5 below the top and 5 above the bottom, at
    // 466 and 473, and the tip lies as far from the base as these are apart. Forward has its base
    // at 11 + 5 = 16 and its tip at 16 + 7 = 23. Back has its base at 11 + 35 = 46 and its tip at
    // 46 - 7 = 39. The middle, (461 + 478) / 2, is cut to 469.
    const auto forward = media::ricava_rct("avanti", {11, 461, 98, 478});
    const auto back = media::ricava_rct("indietro", {11, 461, 98, 478});
    ASSERT_TRUE(forward && back);
    EXPECT_EQ(forward->arrow, (std::array<platform::Pnt, 3>{{{16, 466}, {16, 473}, {23, 469}}}));
    EXPECT_EQ(back->arrow, (std::array<platform::Pnt, 3>{{{46, 466}, {46, 473}, {39, 469}}}));
    // The slots are given for the bar's outer rectangle. They lie one pixel in from its top and
    // bottom, each is 20 wide, and x 32 stays free between them.
    EXPECT_EQ(media::ricava_rct("avanti", {10, 460, 100, 480})->slot, (platform::Rct{11, 461, 31, 479}));
    EXPECT_EQ(media::ricava_rct("indietro", {10, 460, 100, 480})->slot, (platform::Rct{33, 461, 53, 479}));
    // A slot belongs to one direction, so the combined kind gives nothing and a caller has to ask
    // for each direction by itself.
    EXPECT_FALSE(media::ricava_rct("avanti-indietro", {10, 460, 100, 480}));
    // A bar lower than 10 pixels: m lies above t + 5.
    EXPECT_EQ(media::ricava_rct("avanti", {0, 0, 90, 6})->arrow[2], (platform::Pnt{1, 3}));
}

TEST_F(BarTest, AnUnknownKindFramesTheBarWithoutArrowsAndFails) {
    pagedb::AutomaticTollbar bar{"", "", {10, 460, 100, 480}, "trasparente", 1, 0, 0, "su"};
    const Window w = keep(platform::win_Create(platform::w_TopLevel, {0, 0, 640, 480}, "C:\\Corsi\\p.pag", 0, {}, {1}, {}));
    platform::win_Clear(w, kWhite);
    // False reports that no arrow could be placed, not that nothing happened: the frame is drawn
    // and the entry registered all the same.
    EXPECT_FALSE(media::disegna_il_tollbar_atomatico(w, bar));
    EXPECT_EQ(platform::win_GetPixel(w, kInForward), kWhite);
    EXPECT_EQ(platform::win_GetPixel(w, {60, 460}), kBlack);
    EXPECT_TRUE(pagedb::database_stato().contains(Pattern::any("struttura_unica")));
}

TEST_F(BarTest, APressInsideASlotShowsItPressedAndAnyOtherPressGoesOn) {
    // The forward slot runs from x 11 to 31 and the back slot from 33 to 53. The corner 11,479
    // still counts as inside, and x 32 belongs to neither. With one direction only, the place of
    // the other slot is plain page.
    const struct {
        std::string kind;
        platform::Pnt at;
        int pressed_left;  // the left edge of the slot drawn pressed; 0 when none
    } cases[] = {
        {"avanti-indietro", {20, 470}, 11},  {"avanti-indietro", {40, 470}, 33}, {"avanti-indietro", {11, 479}, 11},
        {"avanti-indietro", {32, 470}, 0},   {"avanti-indietro", {70, 470}, 0},  {"avanti-indietro", {200, 100}, 0},
        {"indietro", {20, 470}, 0},          {"indietro", {40, 470}, 33},        {"avanti", {40, 470}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind + " " + std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        pagedb::clear_all_databases();
        set_mode("zureduv");
        passed_on.clear();
        const Window w = bar_page(c.kind);
        const platform::Colour before11 = platform::win_GetPixel(w, {11, 470});
        send(w, platform::e_mousedown, c.at);
        if (c.pressed_left) {
            // An unpressed slot is lit white here, so grey at its left edge means that the bevel
            // has been turned round.
            EXPECT_EQ(platform::win_GetPixel(w, {c.pressed_left, 470}), kGrey) << "the pressed look's shaded left edge";
            EXPECT_TRUE(passed_on.empty());
        } else {
            EXPECT_EQ(platform::win_GetPixel(w, {11, 470}), before11);
            EXPECT_EQ(platform::win_GetPixel(w, {33, 470}), kWhite);
            EXPECT_EQ(passed_on, std::vector{platform::e_mousedown}) << "the drag-and-drop pick-up gets the press";
        }
        EXPECT_TRUE(actions.empty()) << "a press runs no link";
    }
}

TEST_F(BarTest, AReleaseInsideASlotRunsItsLinkAndEveryReleaseIsTaken) {
    const struct {
        std::string kind;
        platform::Pnt at;
        std::string link;
    } cases[] = {
        {"avanti-indietro", {20, 470}, "#C:\\Corsi\\p3.pag"}, {"avanti-indietro", {11, 479}, "#C:\\Corsi\\p3.pag"},
        {"avanti-indietro", {40, 470}, "#C:\\Corsi\\p1.pag"}, {"avanti-indietro", {53, 461}, "#C:\\Corsi\\p1.pag"},
        {"avanti-indietro", {70, 470}, ""},                   {"indietro", {20, 470}, ""},
        {"indietro", {40, 470}, "#C:\\Corsi\\p1.pag"},        {"avanti", {40, 470}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind + " " + std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        pagedb::clear_all_databases();
        set_mode("zureduv");
        passed_on.clear();
        actions.clear();
        const Window w = bar_page(c.kind);
        // No press comes first: the link depends on where the button is released, not on an
        // earlier press in the same slot.
        send(w, platform::e_mouseup, c.at);
        EXPECT_EQ(actions, c.link.empty() ? std::vector<std::string>{} : std::vector{c.link});
        // Even the release at x 70, which runs no link, is taken, whereas a press at the same
        // place goes on.
        EXPECT_TRUE(passed_on.empty()) << "the bar's page takes every left release";
    }
    // In author mode the bar leaves the mouse alone.
    set_mode("voduru");
    actions.clear();
    passed_on.clear();
    // The window is built as an argument, after the mode has changed, so the bar is both drawn and
    // clicked in author mode.
    send(bar_page("avanti"), platform::e_mouseup, {20, 470});
    EXPECT_TRUE(actions.empty());
}

}  // namespace
}  // namespace media_test
