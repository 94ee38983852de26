// Page links that open a page in a new window: the kind of window, its title and rectangle, what
// each form stops or resets on the window it runs on, and the links that do not apply.
#include <gtest/gtest.h>

#include "reader/link_rectangle.h"
#include "reader/new_window_links.h"
#include "platform/gui/window_registry.h"
#include "shell/facts.h"
#include "shell/window_teardown.h"
#include "tests/reader/reader_fixture.h"

namespace reader_test {
namespace {

using render_test::kBlue;
using render_test::kRed;

// Checks links that open a page in a child window of the window they run on. The fixture opens w
// on a red page and keeps a blue page as the link target, so one pixel tells which page a window
// shows. Each link goes through azione_ipertestuale on w; the tests then look at the children of
// w, at the facts the link left in the page and state databases, and at the recorded media
// commands. Events are flushed before children or pixels are examined in the tests that loop over
// several links.
class NewWindowLinksTest : public ReaderFixture {
protected:
    // The pages are written before w is opened, since w opens on pag1.pag.
    void SetUp() override {
        ReaderFixture::SetUp();
        reader::install_new_window_links();
        shell::install_teardown(shell::services());
        page("pag1.pag", kRed);
        page("Dett1.pag", kBlue);
        w = page_window_of("C:\\Corsi\\pag1.pag", {}, 400, 300);
    }
    // The child windows of w, oldest first.
    std::vector<Window> children() const { return platform::win_children(w); }
    static std::string state_text(const char* kind) { return fact_text(pagedb::database_stato(), kind); }
    Window w;
};

TEST_F(NewWindowLinksTest, EachFormOpensItsWindowAtItsRectangle) {
    struct Case {
        const char* action;
        const char* title;
        const char* record;  // the fact that records the new window
        bool closes_media;
    };
    // The first character picks the form. '*' and '+' give a lower-case title while '&' and the
    // bare path keep the case as written; only '&' records its window under finestra_move; '+' and
    // the bare path also close all media.
    for (const Case& c : {Case{"*C:\\Corsi\\Dett1.pag 10 20 300 200", "c:\\corsi\\dett1.pag", "finestra_per_tabella", false},
                          Case{"+C:\\Corsi\\Dett1.pag 10 20 300 200", "c:\\corsi\\dett1.pag", "finestra_per_tabella", true},
                          Case{"&C:\\Corsi\\Dett1.pag 10 20 300 200", "C:\\Corsi\\Dett1.pag", "finestra_move", false},
                          Case{"C:\\Corsi\\Dett1.pag 10 20 300 200", "C:\\Corsi\\Dett1.pag", "finestra_per_tabella", true}}) {
        SCOPED_TRACE(c.action);
        // children() returns its own vector, so destroying windows does not disturb the loop.
        for (Window child : children()) platform::win_Destroy(child);
        // A record left by the case before would otherwise be there for first() to find below.
        pagedb::database_pagina().remove_all("finestra_per_tabella");
        platform::win_SendEvent(w, platform::ev_update(platform::win_GetClientRect(w)));
        // Cleared just before the link runs, so commands recorded while the old child closed or w
        // was updated do not count.
        media.clear();
        ASSERT_TRUE(reader::azione_ipertestuale(w, c.action));
        platform::flush_events();
        const auto made = children();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(title(made[0]), c.title);
        // The last two numbers are the right and bottom edges, not a size: 300 - 10 gives a width
        // of 290.
        EXPECT_EQ(platform::win_GetClientRect(made[0]).right, 290);
        const auto record = pagedb::database_pagina().first(Pattern::any(c.record));
        ASSERT_TRUE(record);
        EXPECT_EQ(shell::window_of(record->args()[0]), made[0]);
        EXPECT_EQ(platform::win_GetPixel(made[0], {3, 3}), kBlue) << "the new window shows its page";
        EXPECT_EQ(std::find(media.begin(), media.end(), "mciSendStringA(close all)") != media.end(), c.closes_media);
    }
}

TEST_F(NewWindowLinksTest, ANewPopUpReplacesTheOldOne) {
    ASSERT_TRUE(reader::azione_ipertestuale(w, "*C:\\Corsi\\Dett1.pag 10 10 100 100"));
    // The handle is kept so that the second link can be seen to have destroyed this very window,
    // not merely to have left one child.
    const Window first = children().at(0);
    shell::set_single(pagedb::database_stato(), shell::str_fact("prima_volta_per_rtf", "falso"));
    ASSERT_TRUE(reader::azione_ipertestuale(w, "*C:\\Corsi\\Dett1.pag 50 50 200 200"));
    EXPECT_FALSE(platform::win_Exists(first));
    EXPECT_EQ(children().size(), 1u);
    EXPECT_EQ(state_text("prima_volta_per_controlli"), "prima_volta_per_controlli(\"vero\")");
}

// A link whose page is missing or whose rectangle does not read opens nothing; the action still
// ends as a success.
TEST_F(NewWindowLinksTest, LinksThatDoNotReadOpenNothing) {
    // The faults are a rectangle left out, three numbers only, text after the fourth number, a
    // negative second number and a page file that does not exist.
    for (const char* action : {"*C:\\Corsi\\Dett1.pag", "*C:\\Corsi\\Dett1.pag 10 10 300", "*C:\\Corsi\\Dett1.pag 10 10 300 200 x",
                               "*C:\\Corsi\\manca.pag 10 10 300 200", "+C:\\Corsi\\Dett1.pag 10 -10 300 200",
                               "&C:\\Corsi\\Dett1.pag", "C:\\Corsi\\Dett1.pag", "C:\\Corsi\\manca.pag 1 1 50 50"}) {
        SCOPED_TRACE(action);
        EXPECT_TRUE(reader::azione_ipertestuale(w, action));
        // Pending events run first, so a window that opened late would be counted too.
        platform::flush_events();
        EXPECT_TRUE(children().empty());
    }
    // A bare path without a rectangle must not turn into a move of w itself to that page.
    EXPECT_EQ(title(w), "C:\\Corsi\\pag1.pag");
}

TEST_F(NewWindowLinksTest, TheRectangleOfALink) {
    struct Case {
        const char* text;
        std::optional<platform::Rct> rect;
    };
    // Spaces around the numbers are skipped and the fourth may be negative, but a negative second
    // number is refused. So are a missing or fifth number, a trailing character, and 9999999999,
    // which does not fit a 32-bit int.
    for (const Case& c : {Case{"10 20 300 200", platform::Rct{10, 20, 300, 200}}, Case{" 1 2 3  -4 ", platform::Rct{1, 2, 3, -4}},
                          Case{"1 2 3", std::nullopt}, Case{"1 2 3 4 5", std::nullopt}, Case{"1 -2 3 4", std::nullopt},
                          Case{"1 2 3 9999999999", std::nullopt}, Case{"1 2 3 4;", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(reader::dammi_il_rettangolo(c.text), c.rect);
    }
}

}  // namespace
}  // namespace reader_test
