// Page sequences made by right drags: each drag writes the next numbered page with the object at
// its new place, the page timer and the single hot spot to the next page, and leaves the page it
// was made from as it was.
#include <gtest/gtest.h>

#include "editing/next_page_area.h"
#include "editing/page_sequence.h"
#include "tests/editing/editing_fixture.h"

namespace editing_test {
namespace {

class PageSequence : public EditingFixture {
protected:
    void SetUp() override {
        EditingFixture::SetUp();
        shell::set_single(pagedb::database_stato(), shell::str_fact("crea_pagine_con_up", "vero"));
        shell::set_single(pagedb::database_stato(),
                          pagedb::Term::compound("ritardo_per_up", {pagedb::Term::integer(2000)}));
    }

    // The tree (100, 100, 180, 180) grabbed with the right button and dropped `dx` to the right.
    void right_drag(int dx) {
        press(140, 140, platform::mb_Right);
        move(140 + dx / 2, 140);
        move(140 + dx, 140);
        release(140 + dx, 140, platform::mb_Right);
    }

    // What a page of the sequence holds: the tree moved, the page timer and one hot spot.
    static std::string sequence_page(int dx) {
        Objects o;
        o.tree.rect = {100 + dx, 100, 180 + dx, 180};
        o.spot = {{-10, -10, -1, -1}, "<pag.successiva>", "crea pagina con up"};
        o.timer = {2000, {-100, -100, -80, -80}, {-5, -5}, 64, 3};
        return page_text(o);
    }
};

TEST_F(PageSequence, ThreeRightDragsMakeThreeNumberedPages) {
    const std::string first = write_page("volo_1.pag", page_text(objects));
    open_page(first, "");
    for (int step = 1; step <= 3; ++step) {
        right_drag(10);
        const std::string name = "volo_" + std::to_string(step + 1) + ".pag";
        EXPECT_EQ(platform::win_GetText(page), "C:\\Corsi\\" + name);
        EXPECT_EQ(text_of(name), sequence_page(10 * step)) << name;
    }
    EXPECT_EQ(text_of("volo_1.pag"), page_text(objects));
    EXPECT_EQ(pagedb::database_stato().count("scia"), 3u);
    EXPECT_EQ(state_string("crea_pagine_con_up"), "vero");
}

TEST_F(PageSequence, APageWithoutANumberedNameIsRefusedWithANote) {
    const std::string before = page_text(objects);
    for (const char* name : {"volo.pag", "volo_a.pag", "volo_.pag"}) {
        SCOPED_TRACE(name);
        open_page(write_page(name, before), "");
        answer_note();
        right_drag(10);
        EXPECT_EQ(platform::win_GetText(page), std::string("C:\\Corsi\\") + name);
        EXPECT_EQ(text_of(name), before);
        ASSERT_FALSE(modals->log().empty());
        EXPECT_EQ(modals->log().back().kind, platform::ModalKind::note);
        EXPECT_EQ(snapshot_count(), 0u);
    }
}

TEST_F(PageSequence, AnExistingNextPageIsReplacedOnlyWhenTheAuthorAgrees) {
    const std::string kept = page_commands_test::kBackground + "\n";
    write_page("volo_2.pag", kept);
    open_page(write_page("volo_1.pag", page_text(objects)), "");
    modals->push(platform::answer_button(1));
    right_drag(10);
    EXPECT_EQ(text_of("volo_2.pag"), kept);
    EXPECT_EQ(platform::win_GetText(page), "C:\\Corsi\\volo_1.pag");
    modals->push(platform::answer_button(0));
    right_drag(10);
    EXPECT_EQ(text_of("volo_2.pag"), sequence_page(10));
    EXPECT_EQ(text_of("volo_1.pag"), page_text(objects));
}

TEST_F(PageSequence, AnObjectThatCannotMoveLeavesThePageDatabaseAsItWas) {
    objects.spot.link = "colore 255";
    open_page(write_page("volo_1.pag", page_text(objects)), "");
    // The hot spots and the timer, which a page of the sequence replaces.
    auto replaced_facts = [] {
        std::string text;
        for (const char* kind : {"coordinate", "timer_pagina"})
            for (const pagedb::Term& f : pagedb::database_pagina().all(pagedb::Pattern::any(kind)))
                text += pagedb::term_to_string(f) + "\n";
        return text;
    };
    const std::string before = replaced_facts();
    press(430, 130, platform::mb_Right);
    move(440, 130);
    release(440, 130, platform::mb_Right);
    EXPECT_EQ(replaced_facts(), before);
    EXPECT_EQ(platform::win_GetText(page), "C:\\Corsi\\volo_1.pag");
}

TEST_F(PageSequence, TheNextNameComesFromTheLastUnderscoreOfTheFileName) {
    const struct {
        const char* file;
        std::optional<std::string> next;
    } cases[] = {
        {"C:\\Corsi\\volo_3.pag", "C:\\Corsi\\volo_4.pag"},
        {"C:\\corso_a\\volo_3.pag", "C:\\corso_a\\volo_4.pag"},
        {"C:\\Corsi\\a_b_09.pag", "C:\\Corsi\\a_b_10.pag"},
        {"volo_3", "volo_4"},
        {"C:\\corso_a\\volo.pag", std::nullopt},
        {"C:\\Corsi\\volo_3a.pag", std::nullopt},
        {"C:\\Corsi\\volo_-3.pag", std::nullopt},
        {"C:\\Corsi\\volo_2147483647.pag", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(editing::pagina_seguente(c.file), c.next) << c.file;
}

}  // namespace
}  // namespace editing_test
