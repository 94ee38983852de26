// The reader's page controls and the hypertext keywords: two answer fields on one page, each
// checked only against its own answer; tables drawn again on every build; the four hypertext
// keywords leaving the page as it was.
#include <gtest/gtest.h>

#include "platform/gui/window.h"
#include "platform/gui/window_registry.h"
#include "tests/platform/control_input.h"
#include "tests/zureduv/zureduv_fixture.h"
#include "zureduv/action_interpreter.h"

namespace zureduv_test {
namespace {

// Opens reader pages in a window and checks what typed answers, repeated update events and keyword
// actions do to them. A test sets up its pages first, opens one through main_window, then acts on
// it and compares titles, recorded facts or child windows. Form controls are found by where they
// stand, so the coordinates a test asks for must match the rectangles in its page text.
class PageControlsTest : public ZureduvFixture {
protected:
    // The form control of the window at the page rectangle's top-left corner.
    static Window control_at(Window w, int left, int top) {
        for (Window c : platform::win_children(w)) {
            // The child's own corner (0,0) is mapped into w's coordinates, so the match is exact:
            // a control one pixel off is not found.
            const auto at = platform::win_MapPoints(c, w, {{0, 0}});
            if (at.size() == 1 && at[0].x == left && at[0].y == top) return c;
        }
        // An empty Window means no control stands there; the caller asserts on it before typing.
        return {};
    }
};

TEST_F(PageControlsTest, TwoAnswerFieldsEachCheckOnlyTheirOwnAnswer) {
    for (const char* name : {"giusta_a.pag", "sbagliata_a.pag", "giusta_b.pag", "sbagliata_b.pag"}) page(name);
    // Each control holds its expected answer, then the page for a right answer and the page for a
    // wrong one, joined by "=". The fields' tops, 10 and 60, are what the cases use to pick one.
    page("quiz.pag", 16777214,
         {R"(controlli_pagina([controllo("edit","Roma","#C:\\Corsi\\giusta_a.pag=#C:\\Corsi\\sbagliata_a.pag",10,10,110,30,[]),)"
          R"(controllo("edit","Parigi","#C:\\Corsi\\giusta_b.pag=#C:\\Corsi\\sbagliata_b.pag",10,60,110,80,[])]))"});
    const struct {
        int top;  // the field
        const char* typed;
        const char* leads_to;
    } cases[] = {
        {10, "roma", "giusta_a.pag"},   {10, "Parigi", "sbagliata_a.pag"}, {10, "ROMA ", "sbagliata_a.pag"},
        {60, "PARIGI", "giusta_b.pag"}, {60, "Roma", "sbagliata_b.pag"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in the field at " + std::to_string(c.top));
        // An answer moves the window to another page, so each case opens the quiz afresh.
        const Window w = main_window("quiz.pag");
        const Window field = control_at(w, 10, c.top);
        ASSERT_TRUE(field);
        EXPECT_EQ(platform::win_GetText(field), "") << "the expected answer is never shown";
        control_input::answer(field, c.typed);
        platform::flush_events();
        EXPECT_EQ(title(w), std::string("C:\\Corsi\\") + c.leads_to);
        platform::win_Destroy(w);
        // Removed after the window is destroyed, so that the next case starts without a record of
        // it.
        pagedb::database_finestre_prime().remove_all("finestra_prima_a");
    }
}

TEST_F(PageControlsTest, TablesAreDrawnAgainOnEveryBuild) {
    page("frutta.pag");
    page("tabella.pag", 16777214, {R"(tabelle([tabella(10,10,190,140,["Frutta;frutta.pag"])]))"});
    const Window w = main_window("tabella.pag");
    const auto entries = [] {
        std::size_t n = 0;
        for (const Term& e : pagedb::database_stato().all(Pattern::any("struttura_unica")))
            n += e.args()[1].as_string() == "tabelle";
        return n;
    };
    // Without at least one entry, the comparisons below would hold trivially as 0 == 0.
    ASSERT_GE(entries(), 1u);
    const std::size_t first = entries();
    // Two rounds expose entries that pile up: starting from 1, a build that only added would give
    // 2, then 3.
    for (int build = 0; build < 2; ++build) {
        platform::win_SendEvent(w, platform::ev_update(platform::win_GetClientRect(w)));
        platform::flush_events();
        EXPECT_EQ(entries(), first) << "each build draws and registers the table once";
    }
}

TEST_F(PageControlsTest, TheHypertextKeywordsLeaveThePageAsItWas) {
    page("pag.pag");
    const Window w = main_window("pag.pag");
    // Taken before the first keyword, so a change made by one keyword also shows in the passes
    // after it.
    const std::string page_facts = content_text();
    for (const char* action : {"<indice ipertesto>", "<avanti ipertesto>", "<indietro ipertesto>", "<cerca ipertesto>"}) {
        SCOPED_TRACE(action);
        EXPECT_TRUE(zureduv::azione_ipertestuale(w, action));
        EXPECT_EQ(title(w), "C:\\Corsi\\pag.pag");
        EXPECT_EQ(content_text(), page_facts);
        EXPECT_TRUE(notes().empty());
        EXPECT_TRUE(platform::win_children(w).empty());
    }
}

}  // namespace
}  // namespace zureduv_test
